#include "design/gb50010_2002/wall_compression.h"

#include "design/guards.h"

#include <algorithm>
#include <cmath>

namespace daimo::gb50010_2002::wall {
using design::quotient;

namespace {
constexpr double kN = 1000.0; // N per kN; also N·mm per kN·m over mm
} // namespace

double additionalEccentricity(double h) {
    return std::max(h / eaDivisor, eaFloor);
}

std::optional<double> initialEccentricity(double m, double n) {
    return quotient(kN * m, n);
}

std::optional<Bounded> zeta1(double fc, double area, double n) {
    const auto raw = quotient(zeta1Factor * fc * area, n * kN);
    if (!raw) return std::nullopt;
    return Bounded{*raw, *raw > 1 ? 1 : *raw};
}

Bounded zeta2(double l0h) {
    const double raw = zeta2Base - zeta2Slope * l0h;
    return Bounded{raw, l0h < zeta2Stocky ? 1 : raw};
}

std::optional<double> etaDivisor(double ei, double h0) {
    return quotient(etaFactor * ei, h0);
}

std::optional<double> eta(double l0h, double zeta1, double zeta2, double divisor) {
    const double value = 1 + l0h * l0h * zeta1 * zeta2 / divisor;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double radiusOfGyration(double h) {
    return gyrationFactor * h;
}

bool etaIsOne(double l0i) {
    return l0i < etaStocky;
}

double eccentricityToTension(double eta, double ei, double h, double a) {
    return eta * ei + h / 2 - a;
}

double eccentricityToCompression(double eta, double ei, double h, double a) {
    return eta * ei - h / 2 + a;
}

double symmetricCompressionZone(double n, double alpha1, double fc, double b) {
    return n * kN / (alpha1 * fc * b);
}

std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double fy, double a) {
    return quotient(n * kN * e - alpha1 * fc * b * x * (h0 - x / 2), fy * (h0 - a));
}

std::optional<double> compressionBarSteel(double n, double es, double fy, double h0, double a) {
    return quotient(n * kN * es, fy * (h0 - a));
}

std::optional<double> smallEccentricTerm(double n, double e, double alpha1, double fc, double b,
                                         double h0, double beta1, double xib, double a) {
    return quotient(n * kN * e - smallEccentric * alpha1 * fc * b * h0 * h0,
                    (beta1 - xib) * (h0 - a));
}

std::optional<double> smallEccentricXi(double n, double xib, double alpha1, double fc, double b,
                                       double h0, double term) {
    const auto q = quotient(n * kN - xib * alpha1 * fc * b * h0, term + alpha1 * fc * b * h0);
    if (!q) return std::nullopt;
    return *q + xib;
}

std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double fy, double a) {
    return quotient(n * kN * e - xi * (1 - blockArm * xi) * alpha1 * fc * b * h0 * h0,
                    fy * (h0 - a));
}

} // namespace daimo::gb50010_2002::wall
