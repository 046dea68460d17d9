#pragma once
// GB 55008-2021 2.0.2: the least concrete grade of a structural member.

namespace daimo::gb55008_2021 {

constexpr double minReinforcedGrade = 25; // 2.0.2: reinforced concrete members at least C25

} // namespace daimo::gb55008_2021
