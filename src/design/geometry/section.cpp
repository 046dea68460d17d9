#include "design/geometry/section.h"

namespace daimo::geometry {

double teeArea(double b, double h, double bf, double hf) {
    return b * h + (bf - b) * hf;
}

} // namespace daimo::geometry
