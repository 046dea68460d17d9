#include "design/gb50038/dynamic.h"

namespace daimo::gb50038 {

std::optional<double> concreteGammaD(double grade) {
    if (!(grade >= 15.0 && grade <= 80.0)) return std::nullopt;
    return grade <= 55.0 ? gammaDConcrete : gammaDConcreteHigh;
}

std::optional<double> steelGammaD(std::string_view grade) {
    if (grade == "HPB235") return gammaDHpb235;
    if (grade == "HRB335") return gammaDHrb335;
    if (grade == "HRB400") return gammaDHrb400;
    return std::nullopt;
}

double dynamicStrength(double gammaD, double f) {
    return gammaD * f;
}

double wartimeEffect(double permanent, double blast) {
    return gammaG * permanent + gammaQ * blast;
}

} // namespace daimo::gb50038
