#include "design/gb50010_2010/detailing.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

double flexuralMinimumRatio(double ft, double fy) {
    return std::max(0.20, 45 * ft / fy);
}

double slabMinimumRatio(double ft, double fy) {
    return fy >= 435 ? std::max(0.15, 45 * ft / fy) : flexuralMinimumRatio(ft, fy);
}

double stirrupMinimumRatio(double ft, double fyv) {
    return 0.24 * ft / fyv;
}

} // namespace daimo::gb50010_2010
