#include "design/gb50010_2010/eccentric.h"

#include "design/gb50010_2010/materials.h"
#include "design/guards.h"

#include <algorithm>
#include <cmath>

namespace daimo::gb50010_2010 {
using design::quotient;

double barModulus(double fy) {
    const auto hpb300 = steelTable("HPB300");
    const auto hrb400 = steelTable("HRB400");
    return fy == hpb300->fy ? hpb300->es : hrb400->es;
}

double barCompressiveStrength(double fy) {
    const auto hrb500 = steelTable("HRB500");
    return fy == hrb500->fy ? hrb500->fyc : fy;
}

double accidentalEccentricity(double h) {
    return std::max(eaMin, h / eaDivisor);
}

double radiusOfGyration(double h) {
    return h / std::sqrt(12.0);
}

std::optional<double> axialRatio(double n, double fc, double area) {
    return quotient(1000 * n, fc * area);
}

double slendernessLimit(double m1OverM2) {
    return slendernessBase - slendernessSlope * m1OverM2;
}

bool memberSecondOrder(double m1OverM2, double axialRatio, double lcOverI) {
    return m1OverM2 > secondOrderRatioLimit || axialRatio > secondOrderRatioLimit ||
           lcOverI > slendernessLimit(m1OverM2);
}

double momentGradientFactor(double m1OverM2) {
    return std::max(cmBase, cmBase + cmSlope * m1OverM2);
}

std::optional<double> curvatureFactor(double fc, double area, double n) {
    return quotient(zetaCFactor * fc * area, 1000 * n);
}

std::optional<double> momentMagnifier(double lc, double h, double h0, double m2, double n,
                                      double ea, double zetaC) {
    const auto e2 = quotient(1000 * m2, n);
    if (!e2) return std::nullopt;
    const auto term = quotient(etaNsFactor * (*e2 + ea), h0);
    if (!term) return std::nullopt;
    const auto slender = quotient(lc, h);
    if (!slender) return std::nullopt;
    const auto rise = quotient(*slender * *slender * zetaC, *term);
    if (!rise) return std::nullopt;
    return 1 + *rise;
}

double boundedMagnification(double cmEtaNs) {
    return std::max(1.0, cmEtaNs);
}

std::optional<double> symmetricCompressionDepth(double n, double alpha1, double fc, double b) {
    return quotient(1000 * n, alpha1 * fc * b);
}

double eccentricity(double ei, double h, double a) {
    return ei + h / 2 - a;
}

std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double a, double fyc) {
    return quotient(1000 * n * e - alpha1 * fc * b * x * (h0 - x / 2), fyc * (h0 - a));
}

double compressionSteelEccentricity(double ei, double h, double a) {
    return ei - h / 2 + a;
}

std::optional<double> shallowZoneSteel(double n, double esPrime, double h0, double a, double fy) {
    return quotient(1000 * n * esPrime, fy * (h0 - a));
}

SmallXi smallEccentricXi(double n, double e, double alpha1, double fc, double b, double h0,
                         double beta1, double xib, double a) {
    const double lever = (beta1 - xib) * (h0 - a);
    if (lever == 0) return {0, SmallXiFailure::ZeroLever};
    const double section = alpha1 * fc * b * h0;
    const auto q = quotient(1000 * n - xib * section,
                            (1000 * n * e - smallXiFactor * section * h0) / lever + section);
    if (!q) return {0, SmallXiFailure::NoQuotient};
    return {*q + xib, SmallXiFailure::None};
}

std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double a, double fyc) {
    return quotient(1000 * n * e - xi * (1 - 0.5 * xi) * alpha1 * fc * b * h0 * h0, fyc * (h0 - a));
}

double minTotalRatio(double fy, double grade) {
    const double base = fy >= 410 ? 0.005 : fy >= 360 ? 0.0055 : 0.006;
    return grade >= 60 ? base + highStrengthExtraRatio : base;
}

std::optional<double> shearSpanRatio(double m, double v, double h0) {
    return quotient(m, 0.001 * v * h0);
}

double boundedShearSpan(double lambda) {
    return std::clamp(lambda, shearSpanMin, shearSpanMax);
}

double shearAxialForce(double n, double fc, double area) {
    return std::min(n, shearAxialCap * fc * area / 1000);
}

std::optional<double> shearStirrups(double v, double ft, double b, double h0, double lambda,
                                    double n, double s, double fyv) {
    return quotient(s * (1000 * v - shearConcreteFactor * ft * b * h0 / (lambda + 1) -
                         shearAxialFactor * 1000 * n),
                    fyv * h0);
}

double shearSectionLimit(double betac, double fc, double b, double h0) {
    return shearSectionFactor * betac * fc * b * h0 / 1000;
}

} // namespace daimo::gb50010_2010
