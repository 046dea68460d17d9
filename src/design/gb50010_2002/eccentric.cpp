#include "design/gb50010_2002/eccentric.h"

#include "design/guards.h"

#include <cmath>

namespace daimo::gb50010_2002 {
using design::quotient;

double accidentalEccentricity(double h) {
    return h / eaDivisor < eaMin ? eaMin : h / eaDivisor;
}

std::optional<double> symmetricCompressionDepth(double n, double alpha1, double fc, double b) {
    return quotient(1000 * n, alpha1 * fc * b);
}

double zeta1(double fc, double b, double h, double n) {
    return zeta1Factor * fc * b * h / (1000 * n);
}

double zeta2(double lo, double h) {
    return zeta2Base - zeta2Slope * lo / h;
}

std::optional<double> eta(double lo, double h, double h0, double ei, double zeta1, double zeta2) {
    const auto term = quotient(etaFactor * ei, h0);
    if (!term) return std::nullopt;
    const double value = 1 + zeta1 * zeta2 * (lo / h) * (lo / h) / *term;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double radiusOfGyration(double b, double h) {
    return std::sqrt((b * h * h * h / 12) / (b * h));
}

double eccentricity(double eta, double ei, double h, double a) {
    return eta * ei + h / 2 - a;
}

std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double a, double fy) {
    return quotient(1000 * n * e - alpha1 * fc * b * x * (h0 - x / 2), fy * (h0 - a));
}

SmallXi smallEccentricXi(double n, double e, double alpha1, double fc, double b, double h0,
                         double beta1, double xib, double a) {
    const double lever = (beta1 - xib) * (h0 - a);
    if (lever == 0) return {0, SmallXiFailure::ZeroLever};
    const double block = alpha1 * fc * b * h0;
    const auto q = quotient(1000 * n - xib * block,
                            (1000 * n * e - smallXiFactor * block * h0) / lever + block);
    if (!q) return {0, SmallXiFailure::NoQuotient};
    return {*q + xib, SmallXiFailure::None};
}

std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double a, double fy) {
    return quotient(1000 * n * e - xi * (1 - 0.5 * xi) * alpha1 * fc * b * h0 * h0, fy * (h0 - a));
}

std::optional<double> shearSpanRatio(double m, double v, double h0) {
    return quotient(m, 0.001 * v * h0);
}

double boundedShearSpan(double lambda) {
    return lambda < shearSpanMin ? shearSpanMin : lambda > shearSpanMax ? shearSpanMax : lambda;
}

double shearAxialForce(double n, double fc, double area) {
    const double cap = shearAxialCap * fc * area / 1000;
    return n > cap ? cap : n;
}

std::optional<double> shearStirrups(double v, double ft, double b, double h0, double lambda,
                                    double n, double s, double fyv) {
    return quotient(s * (1000 * v - shearConcreteFactor * ft * b * h0 / (lambda + 1) -
                         shearAxialFactor * 1000 * n),
                    fyv * h0);
}

} // namespace daimo::gb50010_2002
