#include "design/gb55008_2021/wall_reinforcement.h"

#include "design/guards.h"

#include <algorithm>

namespace daimo::gb55008_2021 {

double flexuralMinimumRatio(double ft, double fy) {
    const double byStrength =
        design::divide(minimumRatioFactor * ft, fy, design::Undefined::ZeroFy);
    return std::max(minimumRatioFloor, byStrength);
}

} // namespace daimo::gb55008_2021
