#include "design/gb50007_2002/underlying.h"

#include <cmath>

namespace daimo::gb50007_2002 {
namespace {

// Held in single precision, as the table's interpolated angles are; only angles of 0° to 30°
// come here.
double inFloat(double x) {
    return static_cast<double>(static_cast<float>(x));
}

} // namespace

double spreadAngle(double E, double D) {
    const int column = D <= 3 ? 0 : D <= 5 ? 1 : D <= 10 ? 2 : 3;
    if (E < 0.25) return 0;
    if (E == 0.25) {
        switch (column) {
        case 0:
            return 6;
        case 1:
            return 6 + (D - 3) * 4 / 2;
        case 2:
            return 10 + (D - 5) * 10 / 5;
        default:
            return 20;
        }
    }
    if (E < 0.5) {
        const double t3 = inFloat(6 + (E - 0.25) * 17 / 0.25);
        const double t5 = inFloat(10 + (E - 0.25) * 15 / 0.25);
        switch (column) {
        case 0:
            return t3;
        case 1:
            return 6 + (D - 3) * inFloat(t3 - 6) / 2;
        case 2:
            return 10 + (D - 5) * inFloat(t5 - 10) / 5;
        default:
            return inFloat(20 + (E - 0.25) * 10 / 0.25);
        }
    }
    switch (column) {
    case 0:
        return 23;
    case 1:
        return 23 + (D - 3) * 2 / 2;
    case 2:
        return 25 + (D - 5) * 5 / 5;
    default:
        return 30;
    }
}

double spreadTangent(double theta) {
    return std::tan(3.141592654 * theta / 180);
}

double overburden(double depth, double gamma) {
    return 0.001 * depth * gamma;
}

std::optional<double> underlyingPressure(double pk, double pc, double b, double l, double z,
                                         double tanTheta) {
    const double load = (pk - pc) * b * l;
    const double area = (l + 2 * z * tanTheta) * (b + 2 * z * tanTheta);
    if (area == 0.0 || !std::isfinite(load) || !std::isfinite(area)) return std::nullopt;
    const double pz = load / area;
    if (!std::isfinite(pz)) return std::nullopt;
    return pz;
}

bool underlyingCheck(double pzPlusPcz, double faz) {
    return pzPlusPcz <= faz;
}

} // namespace daimo::gb50007_2002
