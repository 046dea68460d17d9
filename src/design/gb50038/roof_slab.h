#pragma once
// GB 50038-2005 for the roof slab of an air-defence basement: the minimum steel ratio; the
// strengths under blast loading and the wartime combination are those of dynamic.h.
#include "design/gb50038/dynamic.h"

namespace daimo::gb50038 {

// 4.11.7: ρmin of a member in bending, %: 0.25 below C40, 0.30 below C60, 0.35 from C60.
double minimumBendingRatio(double grade);

} // namespace daimo::gb50038
