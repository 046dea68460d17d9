#include "design/gb50007_2002/buoyancy.h"

#include <algorithm>
#include <cmath>

namespace daimo::gb50007_2002 {

double waterPressure(double bottom, double water) {
    return waterWeight * std::fabs(bottom - water);
}

double overhangSoilPressure(double gamma, double depth, double head) {
    return gamma * depth - waterWeight * std::min(head, depth);
}

bool floatationResisted(double ratio) {
    return ratio > antiFloatRatio;
}

} // namespace daimo::gb50007_2002
