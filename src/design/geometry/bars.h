#pragma once
// Areas of round bars, the same in every code edition.

namespace daimo::geometry {

constexpr double pi = 3.14159; // as the reports print it, not full precision

// Area of n bars of diameter d, π·n·d²/4 with π = 3.14159, mm².
double barsArea(double n, double d);

} // namespace daimo::geometry
