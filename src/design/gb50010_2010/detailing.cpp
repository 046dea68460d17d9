#include "design/gb50010_2010/detailing.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

double flexuralMinimumRatio(double ft, double fy) {
    return std::max(minFlexuralRatio, flexuralRatioFactor * ft / fy);
}

double slabMinimumRatio(double ft, double fy) {
    return fy >= 435 ? std::max(minSlabRatio, flexuralRatioFactor * ft / fy)
                     : flexuralMinimumRatio(ft, fy);
}

double stirrupMinimumRatio(double ft, double fyv) {
    return stirrupRatioFactor * ft / fyv;
}

} // namespace daimo::gb50010_2010
