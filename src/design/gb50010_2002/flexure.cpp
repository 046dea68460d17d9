#include "design/gb50010_2002/flexure.h"

#include "design/guards.h"

#include <cmath>

namespace daimo::gb50010_2002 {

using namespace design;

double limitCompressionRatio(double beta1, double fy, double grade, double es) {
    requireFinite({beta1, fy, grade, es});
    double epsCu = epsCu0 - (grade - epsCuGrade) * epsCuSlope;
    if (grade <= epsCuGrade) epsCu = epsCu0;
    if (es == 0.0) refuse(Undefined::ZeroEs);
    const double ratio = divide(fy, finite(es * epsCu), Undefined::ZeroStrain);
    return divide(beta1, 1.0 + ratio, Undefined::ZeroXiDenominator);
}

std::optional<double> compressionDepth(double h0, double q, RootRule rule) {
    const double d = h0 * h0 - q;
    switch (rule) {
    case RootRule::Positive:
        if (!(d > 0)) return std::nullopt;
        break;
    case RootRule::NonNegative:
        if (!(d >= 0)) return std::nullopt;
        break;
    case RootRule::Checked:
        if (!(d >= 0) || !std::isfinite(d)) return std::nullopt;
        break;
    }
    return h0 - std::sqrt(d);
}

std::optional<double> compressionDepth(double m, double alpha1, double fc, double b, double h0) {
    return compressionDepth(h0, momentTerm(m, alpha1, fc, b), RootRule::Positive);
}

double momentTerm(double m, double alpha1, double fc, double b) {
    return 2 * m / (alpha1 * fc * b);
}

std::optional<FlexureResult> rectFlexure(double m, double ho, double fc, double alpha1, double b,
                                         double fy) {
    requireFinite({m, ho, fc, alpha1, b, fy});
    if (fc == 0.0) refuse(Undefined::ZeroFc);
    if (alpha1 == 0.0) refuse(Undefined::ZeroAlpha1);
    if (b == 0.0) refuse(Undefined::ZeroWidth);
    const double block = finite(alpha1 * fc * b);
    const double q = divide(2.0 * m * 1000000.0, block, Undefined::ZeroBlock);
    finite(ho * ho - q);
    const auto x = compressionDepth(ho, q, RootRule::NonNegative);
    if (!x) return std::nullopt;
    const double as = divide(block * finite(*x), fy, Undefined::ZeroFy);
    return FlexureResult{*x, as};
}

} // namespace daimo::gb50010_2002
