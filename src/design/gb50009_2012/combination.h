#pragma once
// GB 50009-2012 3.2.10: the quasi-permanent combination of the serviceability checks, and the
// quasi-permanent factor of a ground surcharge.

namespace daimo::gb50009_2012 {

// 5.1.1 (table 5.1.1, the usual value for a ground or storage surcharge of a basement wall that
// is not stated otherwise): ψq = 0.5.
constexpr double surchargePsiQ = 0.5;

// 3.2.10-1: Sq = SGk + ψq·SQk, one permanent and one variable effect.
double quasiPermanentCombination(double permanent, double variable, double psiQ);

} // namespace daimo::gb50009_2012
