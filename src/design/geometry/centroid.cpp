#include "design/geometry/centroid.h"

#include "design/guards.h"

#include <cmath>

namespace daimo::geometry {
using design::quotient;

FirstMoments lSection(double x1, double x2, double y1, double y2) {
    const double a1 = x1 * (y1 + y2), a2 = x2 * y1;
    return {a1 + a2, a1 * x1 / 2 + a2 * (x1 + x2 / 2), a1 * (y1 + y2) / 2 + a2 * y1 / 2};
}

FirstMoments tSection(double x1, double x2, double y1, double y2, double y3) {
    const double a1 = x1 * (y1 + y2 + y3), a2 = x2 * y2;
    return {a1 + a2, a1 * x1 / 2 + a2 * (x1 + x2 / 2),
            a1 * (y1 + y2 + y3) / 2 + a2 * (y1 + y2 / 2)};
}

FirstMoments crossSection(double x1, double x2, double x3, double y1, double y2, double y3) {
    const double a1 = x1 * y2, a2 = x2 * (y1 + y2 + y3), a3 = x3 * y2;
    return {a1 + a2 + a3, a1 * x1 / 2 + a2 * (x1 + x2 / 2) + a3 * (x1 + x2 + x3 / 2),
            a1 * (y1 + y2 / 2) + a2 * (y1 + y2 + y3) / 2 + a3 * (y1 + y2 / 2)};
}

FirstMoments zSection(double x1, double x2, double x3, double y1, double y2, double y3) {
    const double a1 = x1 * y3, a2 = x2 * (y1 + y2 + y3), a3 = x3 * y1;
    return {a1 + a2 + a3, a1 * x1 / 2 + a2 * (x1 + x2 / 2) + a3 * (x1 + x2 + x3 / 2),
            a1 * (y1 + y2 + y3 / 2) + a2 * (y1 + y2 + y3) / 2 + a3 * y1 / 2};
}

std::optional<Point> centroid(const FirstMoments& s) {
    const auto xc = quotient(s.sy, s.area);
    const auto yc = quotient(s.sx, s.area);
    if (!xc || !yc) return std::nullopt;
    return Point{*xc, *yc};
}

} // namespace daimo::geometry
