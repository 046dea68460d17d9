#pragma once
// The metre strip of wall or slab that the wall and slab pages design, whatever the code edition.

namespace daimo::common {

constexpr double stripWidth = 1000.0; // b of a metre of wall or slab, mm

} // namespace daimo::common
