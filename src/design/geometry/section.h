#pragma once
// Areas of beam sections, the same in every code edition; lengths in mm.

namespace daimo::geometry {

// A rectangle b·h with a flange bf′·hf′ over it: b·h + (bf′ − b)·hf′, mm².
double teeArea(double b, double h, double bf, double hf);

} // namespace daimo::geometry
