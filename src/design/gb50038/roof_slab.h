#pragma once
// GB 50038-2005 for the roof slab of an air-defence basement: design strengths under blast
// loading, the load combination with the equivalent static load, the minimum steel ratio.

namespace daimo::gb50038 {

// 4.10.2-1: q = 1.2·g + 1.0·qe.
constexpr double deadLoadFactor = 1.2;
constexpr double blastLoadFactor = 1.0;

// 4.2.3: a design strength under blast loading, fd = γd·f, N/mm²; γd the material's factor.
double dynamicStrength(double gammad, double f);

// 4.10.2-1: q = 1.2·g + 1.0·qe, kN/m²; g the dead load, qe the equivalent static load.
double blastLoadCombination(double g, double qe);

// 4.11.7: ρmin of a member in bending, %: 0.25 below C40, 0.30 below C60, 0.35 from C60.
double minimumBendingRatio(double grade);

} // namespace daimo::gb50038
