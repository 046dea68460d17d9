#include "design/gb50010_2010/flexure.h"

#include <cmath>

namespace daimo::gb50010_2010 {

std::optional<double> compressionDepth(double m, double alpha1, double fc, double b, double h0) {
    const double block = alpha1 * fc * b;
    if (block == 0) return std::nullopt;
    const double d = h0 * h0 - 2 * m / block;
    if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
    return h0 - std::sqrt(d);
}

double blockDepth(double as, double fy, double alpha1, double fc, double b) {
    return fy * as / (alpha1 * fc * b);
}

double blockMoment(double alpha1, double fc, double b, double x, double h0) {
    return alpha1 * fc * b * x * (h0 - x / 2);
}

double tensionSteel(double alpha1, double fc, double b, double x, double fy) {
    return alpha1 * fc * b * x / fy;
}

double compressionBarsMoment(double fyc, double asc, double h0, double ascCover) {
    return fyc * asc * (h0 - ascCover);
}

double doublyTensionSteel(double alpha1, double fc, double b, double x, double fyc, double asc,
                          double fy) {
    return (alpha1 * fc * b * x + fyc * asc) / fy;
}

double steelAboutCompressionBars(double m, double fy, double h0, double ascCover) {
    return m / (fy * (h0 - ascCover));
}

double flangeMoment(double alpha1, double fc, double w, double hf, double h0) {
    return alpha1 * fc * w * hf * (h0 - hf / 2);
}

double teeSteel(double alpha1, double fc, double b, double x, double bf, double hf, double fy) {
    return alpha1 * fc * (b * x + (bf - b) * hf) / fy;
}

bool withinBalancedDepth(double x, double xib, double h0) {
    return !(x > xib * h0);
}

} // namespace daimo::gb50010_2010
