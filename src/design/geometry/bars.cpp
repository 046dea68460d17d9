#include "design/geometry/bars.h"

namespace daimo::geometry {

double barsArea(double n, double d) {
    return pi * n * d * d / 4;
}

} // namespace daimo::geometry
