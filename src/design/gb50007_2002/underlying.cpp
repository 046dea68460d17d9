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
    if (E < 0.25) return 0;
    // The angle of one Es1/Es2 row at z/b: 0.25 and 0.5 as tabulated, between them interpolated.
    const auto row = [E](double at025, double at050) {
        return E < 0.5 ? inFloat(at025 + (E - 0.25) * (at050 - at025) / 0.25) : at050;
    };
    const double t3 = row(6, 23), t5 = row(10, 25), t10 = row(20, 30);
    if (D <= 3) return t3;
    if (D <= 5) return t3 + (D - 3) * (t5 - t3) / 2;
    if (D <= 10) return t5 + (D - 5) * (t10 - t5) / 5;
    return t10;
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
