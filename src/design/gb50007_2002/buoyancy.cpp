#include "design/gb50007_2002/buoyancy.h"

#include <cmath>

namespace daimo::gb50007_2002 {

double waterPressure(double bottom, double water) {
    return waterWeight * std::fabs(bottom - water);
}

bool floatationResisted(double ratio) {
    return ratio > antiFloatRatio;
}

} // namespace daimo::gb50007_2002
