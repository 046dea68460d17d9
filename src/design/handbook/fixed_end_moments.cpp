#include "design/handbook/fixed_end_moments.h"

#include "design/guards.h"

#include <cmath>

namespace daimo::handbook {
using design::quotient;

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
