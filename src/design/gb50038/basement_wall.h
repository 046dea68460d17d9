#pragma once
// GB 50038: the side wall of an air-defence basement under the equivalent static load of the
// blast, checked for strength only with the dynamic material strengths.
#include "design/gb50038/dynamic.h"

#include <optional>

namespace daimo::gb50038 {

// 4.2.3: γd of the bars told by their fy, N/mm²; nothing for a steel other than HRB335, HRB400.
std::optional<double> steelAdjustment(double fy);

// The combination of the wall: characteristic static moment plus the moment of the equivalent
// static load, both with factor 1.0, kN·m.
double combinedMoment(double mk, double mq);

} // namespace daimo::gb50038
