#include "design/gb50010_2002/bar_spacing.h"

#include <cmath>

namespace daimo::gb50010_2002 {

double topBarSpacing(double d) {
    return beamTopSpacingFactor * d < beamTopMinSpacing ? beamTopMinSpacing
                                                        : beamTopSpacingFactor * d;
}

double bottomBarSpacing(double d) {
    return d < beamBottomMinSpacing ? beamBottomMinSpacing : d;
}

std::optional<double> barsInWidth(double b, double c, double d, double s) {
    const double room = b + s - 2 * c, pitch = d + s;
    if (pitch == 0.0 || !std::isfinite(room) || !std::isfinite(pitch)) return std::nullopt;
    const double n = room / pitch;
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

} // namespace daimo::gb50010_2002
