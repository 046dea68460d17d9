#include "design/gb50038/roof_slab.h"

namespace daimo::gb50038 {

double minimumBendingRatio(double grade) {
    return grade < 40 ? 0.25 : grade < 60 ? 0.30 : 0.35;
}

} // namespace daimo::gb50038
