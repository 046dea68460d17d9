#include "design/gb50007_2011/foundation.h"

namespace daimo::gb50007_2011 {

bool floatationResisted(double ratio) {
    return ratio >= antiFloatRatio;
}

} // namespace daimo::gb50007_2011
