#include "design/gb50010_2002/detailing.h"

#include "design/guards.h"

#include <algorithm>

namespace daimo::gb50010_2002 {

using namespace design;

double barAreaPerMetre(double d, double s) {
    requireFinite({d, s});
    return divide(d * d * pi * stripWidth / 4.0, s, Undefined::ZeroSpacing);
}

double reinforcementRatio(double as, double ho) {
    requireFinite({as, ho});
    return divide(0.1 * as, ho, Undefined::ZeroDepth);
}

double flexuralMinimumRatio(double ft, double fy) {
    return std::max(0.2, 45 * ft / fy);
}

} // namespace daimo::gb50010_2002
