#include "design/gb50038/basement_wall.h"

namespace daimo::gb50038 {

std::optional<double> steelAdjustment(double fy) {
    if (fy == 300) return gammaDHrb335;
    if (fy == 360) return gammaDHrb400;
    return std::nullopt;
}

double combinedMoment(double mk, double mq) {
    return mk + mq;
}

} // namespace daimo::gb50038
