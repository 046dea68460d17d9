#pragma once
// Steel areas and ratios of a metre strip of wall or slab.
#include "design/common/strip.h"
#include "design/geometry/bars.h"

namespace daimo::gb50010_2002 {

using common::stripWidth; // b of a metre of wall or slab, mm
using geometry::pi;       // the π of the reports, with the bar areas

// As = π·d²/4 × 1000/s, mm² per metre; d and s in mm.
double barAreaPerMetre(double d, double s);

// ρ = As/(b·h0) of a 1000 mm strip, in percent: 0.1·As/h0.
double reinforcementRatio(double as, double ho);

// 9.5.1: minimum ratio of the tension steel of a member in bending, As/(b·h), %:
// max(0.2, 45·ft/fy) whatever the steel; ft and fy in N/mm².
double flexuralMinimumRatio(double ft, double fy);

} // namespace daimo::gb50010_2002
