#pragma once
// GB 50010-2010 (2015 edition) 8.5.1 and 9.2.9 with GB 55008-2021 4.4.6: minimum ratios of
// flexural members.

namespace daimo::gb50010_2010 {

constexpr double minFlexuralRatio = 0.20;   // 8.5.1: 0.20 % of b·h at least
constexpr double flexuralRatioFactor = 45;  // 8.5.1: and 45·ft/fy %
constexpr double minSlabRatio = 0.15;       // 8.5.1 note 2: 0.15 % for slabs with 500 MPa bars
constexpr double stirrupRatioFactor = 0.24; // 9.2.9-3: ρsv ≥ 0.24·ft/fyv

// 8.5.1 table 8.5.1, GB 55008-2021 4.4.6: tension bars of a member in bending,
// ρmin = max(0.20, 45·ft/fy) % of b·h (a compression flange not counted); ft, fy in N/mm².
double flexuralMinimumRatio(double ft, double fy);

// 8.5.1 note 2 as GB 55008-2021 4.4.6 narrows it: a slab in bending with 500 MPa bars
// (fy ≥ 435) may take max(0.15, 45·ft/fy) %; other bars as flexuralMinimumRatio.
double slabMinimumRatio(double ft, double fy);

// 9.2.9-3 (with 6.3.7): where V > αcv·ft·b·h0 the stirrup ratio Asv/(b·s) ≥ 0.24·ft/fyv, fraction.
double stirrupMinimumRatio(double ft, double fyv);

} // namespace daimo::gb50010_2010
