#include "design/gb50010_2010/shear.h"

#include "design/gb50010_2010/materials.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

double sectionCoefficient(double hwb) {
    if (hwb <= 4) return limitLow;
    if (hwb >= 6) return limitHigh;
    return limitLow - (limitLow - limitHigh) * (hwb - 4) / 2;
}

double sectionLimit(double c, double betac, double fc, double b, double h0) {
    return c * betac * fc * b * h0;
}

double alphaCvConcentrated(double lambda) {
    return 1.75 / (std::clamp(lambda, 1.5, 3.0) + 1);
}

double stirrupStrength(double fyv) {
    return std::min(fyv, transverseFyCap);
}

double concreteShear(double alphaCv, double ft, double b, double h0) {
    return alphaCv * ft * b * h0;
}

double stirrupArea(double v, double alphaCv, double ft, double b, double h0, double fyv, double s) {
    return s * (v - concreteShear(alphaCv, ft, b, h0)) / (fyv * h0);
}

} // namespace daimo::gb50010_2010
