#pragma once
// Fixed-end moments of a single span and the moment distribution of continuous walls, as the
// static calculation handbook tabulates them. q in kN/m, L in m, a load factor γ in front:
// every moment is γ·q·L²/k, multiplied in that order.
#include <optional>

namespace daimo::handbook {

// Both ends fixed, uniform q: M = γ·q·L²/12 at either end.
double uniformFixed(double gamma, double q, double l);

// Far end hinged, uniform q: M = γ·q·L²/8 at the fixed end.
double uniformPropped(double gamma, double q, double l);

// Both ends fixed, triangular load rising to q: M = γ·q·L²/30 at the end of zero load.
double triangleFixedLow(double gamma, double q, double l);

// Both ends fixed, triangular load rising to q: M = γ·q·L²/20 at the end of the peak q.
double triangleFixedHigh(double gamma, double q, double l);

// Far end hinged, triangular load peaking at the fixed end: M = γ·q·L²/15 there.
double trianglePropped(double gamma, double q, double l);

// Far end hinged, trapezoid from qa at the hinge to qb at the fixed end:
// M = γ·(7·qa + 8·qb)·L²/120 there (the uniform qa·L²/8 plus the triangle (qb − qa)·L²/15).
double trapezoidPropped(double gamma, double qa, double qb, double l);

// Rotational stiffness of a member end by its far end: 4i with the far end fixed, 3i hinged.
constexpr double farFixed = 4.0;
constexpr double farHinged = 3.0;

// Line stiffness i = E·I/L of a metre strip with E taken as 1 and I = 1000·d³/12, d in mm,
// scaled to 0.001·d³/(12·L) in the unit of L the page tabulates. Nothing when L = 0 or a term
// or the result is not finite.
std::optional<double> lineStiffness(double d, double l);

// Distribution factor μ = S/(S + S′) of a member end of stiffness S beside the other S′ at the
// joint. Nothing when the sum is 0 or a term is not finite.
std::optional<double> distributionFactor(double s, double other);

} // namespace daimo::handbook
