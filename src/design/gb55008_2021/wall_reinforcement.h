#pragma once
// GB 55008-2021 4.4.6 (with GB 50010-2010 8.5.1): the minimum tension steel of a wall strip in
// bending.

namespace daimo::gb55008_2021 {

// The terms as the reports print them; the value is that of GB 50010-2010 8.5.1.
constexpr double minimumRatioFloor = 0.20; // 4.4.6: 0.20 %
constexpr double minimumRatioFactor = 45;  // 4.4.6: 45·ft/fy %

// 4.4.6: ρmin of the tension steel of a member in bending, As/(b·h), %: max(0.20, 45·ft/fy);
// ft and fy in N/mm², fy not 0.
double flexuralMinimumRatio(double ft, double fy);

} // namespace daimo::gb55008_2021
