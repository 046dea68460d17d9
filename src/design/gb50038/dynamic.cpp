#include "design/gb50038/dynamic.h"

namespace daimo::gb50038 {

std::optional<double> concreteGammaD(double grade) {
    if (!(grade >= 15.0 && grade <= 80.0)) return std::nullopt;
    return grade <= 55.0 ? 1.5 : 1.4;
}

std::optional<double> steelGammaD(std::string_view grade) {
    if (grade == "HPB235") return 1.5;
    if (grade == "HRB335") return 1.35;
    if (grade == "HRB400") return 1.2;
    return std::nullopt;
}

double dynamicStrength(double gammaD, double f) {
    return gammaD * f;
}

double wartimeEffect(double permanent, double blast) {
    return gammaG * permanent + gammaQ * blast;
}

} // namespace daimo::gb50038
