#include "design/gb50010_2002/punching.h"

#include <cmath>

namespace daimo::gb50010_2002 {

double punchingShapeRatio(double ratio) {
    if (ratio < betaSMin) return betaSMin;
    if (ratio > betaSMax) return betaSMax;
    return ratio;
}

double punchingEta1(double betas) {
    return eta1Base + eta1Shape / betas;
}

double punchingEta2(double alphas, double h0, double um) {
    return eta2Base + alphas * h0 / (4 * um);
}

double punchingDepthFactor(double h) {
    if (h > betaHReducedDepth) return betaHReduced;
    if (h < betaHFullDepth) return 1.0;
    return 1 - (1 - betaHReduced) * (h - betaHFullDepth) / (betaHReducedDepth - betaHFullDepth);
}

double punchingPerimeter(double a, double b, double h0) {
    return 2 * ((a + h0) + (b + h0));
}

double punchingCapacity(double betah, double ft, double eta, double um, double h0) {
    return punchingFactor * betah * ft * eta * um * h0;
}

double localBearingBase(double a, double b) {
    return 3 * b * (2 * b + a);
}

BearingRatio localBearingRatio(double ab, double al) {
    if (al == 0.0 || !std::isfinite(ab) || !std::isfinite(al))
        return {0, BearingRatioFault::Quotient};
    const double quotient = ab / al;
    if (!std::isfinite(quotient)) return {0, BearingRatioFault::Quotient};
    if (!(quotient >= 0.0)) return {0, BearingRatioFault::Root};
    return {std::sqrt(quotient), std::nullopt};
}

double localBearingCapacity(double betac, double betal, double fc, double al) {
    return bearingFactor * betac * betal * fc * al;
}

} // namespace daimo::gb50010_2002
