#include "design/handbook/fixed_end_moments.h"

#include <cmath>

namespace daimo::handbook {
namespace {

// a/b where b ≠ 0 and a, b and the quotient are finite.
std::optional<double> quotient(double a, double b) {
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    const double r = a / b;
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

} // namespace

double uniformFixed(double gamma, double q, double l) {
    return gamma * q * l * l / 12;
}

double uniformPropped(double gamma, double q, double l) {
    return gamma * q * l * l / 8;
}

double triangleFixedLow(double gamma, double q, double l) {
    return gamma * q * l * l / 30;
}

double triangleFixedHigh(double gamma, double q, double l) {
    return gamma * q * l * l / 20;
}

double trianglePropped(double gamma, double q, double l) {
    return gamma * q * l * l / 15;
}

double trapezoidPropped(double gamma, double qa, double qb, double l) {
    return gamma * (7 * qa + 8 * qb) * l * l / 120;
}

std::optional<double> lineStiffness(double d, double l) {
    return quotient(0.001 * d * d * d, 12 * l);
}

std::optional<double> distributionFactor(double s, double other) {
    return quotient(s, s + other);
}

} // namespace daimo::handbook
