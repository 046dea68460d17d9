#pragma once
// GB 50010-2002 9.2.1, 10.3.1: clear spacings of longitudinal bars and the bars that fit a width.
#include <optional>

namespace daimo::gb50010_2002 {

constexpr double beamTopMinSpacing = 30;     // 9.2.1: top bars at least 30 mm clear
constexpr double beamTopSpacingFactor = 1.5; // 9.2.1: and at least 1.5d
constexpr double beamBottomMinSpacing = 25;  // 9.2.1: bottom bars at least 25 mm and d clear
constexpr double columnMinSpacing = 50;      // 10.3.1: column bars at least 50 mm clear

// 9.2.1: clear spacing of a beam's top bars, max(30, 1.5d), mm; d in mm.
double topBarSpacing(double d);

// 9.2.1: clear spacing of a beam's bottom bars, max(25, d), mm; d in mm.
double bottomBarSpacing(double d);

// Bars of diameter d at clear spacing s in a width b with cover c: n = (b + s − 2c)/(d + s),
// before rounding down, all in mm. Nothing for d + s = 0 or a value that is not finite.
std::optional<double> barsInWidth(double b, double c, double d, double s);

} // namespace daimo::gb50010_2002
