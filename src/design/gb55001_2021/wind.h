#pragma once
// GB 55001-2021 4.6.5: the wind load amplification factor of the main structure.

namespace daimo::gb55001_2021 {

constexpr double minMainWindFactor = 1.2; // 4.6.5: βz of the main structure at least 1.2

// 4.6.5: βz as the main structure takes it, no less than 1.2.
double mainStructureWindFactor(double betaz);

} // namespace daimo::gb55001_2021
