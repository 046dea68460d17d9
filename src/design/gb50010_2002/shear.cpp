#include "design/gb50010_2002/shear.h"

namespace daimo::gb50010_2002 {

Slender slenderness(double ratio) {
    if (ratio <= 4) return Slender::Low;
    if (ratio >= 6) return Slender::High;
    return Slender::Between;
}

double interpolatedLimit(double ratio) {
    return limitLow - 0.025 * (ratio - 4);
}

double sectionLimit(double c, double betac, double fc, double b, double h0) {
    return c * betac * fc * b * h0;
}

double stirrupArea(double v, double ft, double b, double h0, double fyv, double s) {
    return s * (v - concreteShear * ft * b * h0) / (stirrupShear * fyv * h0);
}

} // namespace daimo::gb50010_2002
