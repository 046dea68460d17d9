#pragma once
// GB 50038: the side wall of an air-defence basement under the equivalent static load of the
// blast, checked for strength only with the dynamic material strengths.
#include <optional>

namespace daimo::gb50038 {

// 4.2.3 (table 4.2.3): strength adjustment γd of concrete up to C55 under the equivalent
// static load.
constexpr double gammaDConcrete = 1.5;
// 4.2.3 (table 4.2.3): γd of HRB335 (fy = 300 N/mm²) and HRB400 (fy = 360 N/mm²) bars.
constexpr double gammaDHrb335 = 1.35;
constexpr double gammaDHrb400 = 1.2;

// 4.2.3: fcd = γd·fc, fyd = γd·fy, N/mm².
double dynamicStrength(double gammaD, double f);

// 4.2.3: γd of the bars told by their fy, N/mm²; nothing for a steel other than HRB335, HRB400.
std::optional<double> steelAdjustment(double fy);

// The combination of the wall: characteristic static moment plus the moment of the equivalent
// static load, both with factor 1.0, kN·m.
double combinedMoment(double mk, double mq);

} // namespace daimo::gb50038
