#include "design/gb50010_2002/cover.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace daimo::gb50010_2002 {
namespace {

// Slabs and walls, beams, columns; rows 一, 二a, 二b, 三; grade bands; 0 marks "at least C25".
constexpr std::array<std::array<std::array<double, 3>, 4>, 3> coverTable{{
    {{{20, 15, 15}, {0, 20, 20}, {0, 25, 20}, {0, 30, 25}}},
    {{{30, 25, 25}, {0, 30, 30}, {0, 35, 30}, {0, 40, 35}}},
    {{{30, 30, 30}, {0, 30, 30}, {0, 35, 30}, {0, 40, 35}}},
}};

} // namespace

Cover minimumCover(CoverMember member, Environment cls, double grade) {
    const std::size_t band = grade <= 20 ? 0 : grade <= 45 ? 1 : 2;
    const double c =
        coverTable.at(static_cast<std::size_t>(member)).at(static_cast<std::size_t>(cls)).at(band);
    if (c == 0) return {std::nullopt, true};
    return {c};
}

double foundationCover(bool blinding) {
    return blinding ? 40.0 : 70.0;
}

} // namespace daimo::gb50010_2002
