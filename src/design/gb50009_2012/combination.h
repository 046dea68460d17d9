#pragma once
// GB 50009-2012 3.2.10: the quasi-permanent combination of the serviceability checks, and the
// quasi-permanent factor of a ground surcharge.

namespace daimo::gb50009_2012 {

// ψq of a ground surcharge on a basement wall, the usual value of the live loads of table 5.1.1
// (GB 55001-2021 table 4.2.2) where the use is not stated: 0.5.
constexpr double surchargePsiQ = 0.5;

// Terms (准永久值): the quasi-permanent value ψq·Qk is a part of the characteristic value Qk.
constexpr bool isQuasiPermanentFactor(double psiQ) {
    return psiQ >= 0 && psiQ <= 1;
}

// 3.2.10-1: Sq = SGk + ψq·SQk, one permanent and one variable effect.
double quasiPermanentCombination(double permanent, double variable, double psiQ);

} // namespace daimo::gb50009_2012
