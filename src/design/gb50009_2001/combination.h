#pragma once
// GB 50009-2001 3.2: partial factors of the basic combination for the ultimate limit state.

namespace daimo::gb50009_2001 {

// 3.2.5 item 1: γG of permanent loads where the combination is governed by variable loads
// (3.2.3-1).
constexpr double gammaG = 1.2;
// 3.2.5 item 1: γG where the combination is governed by permanent loads (3.2.3-2).
constexpr double gammaGPermanent = 1.35;

// 3.2.3 inverted: characteristic effect Sk = S/γG of a design effect of permanent loads alone.
double characteristicEffect(double s, double gamma);

} // namespace daimo::gb50009_2001
