#pragma once
// GB 50010-2002 9.2.1 and 9.5.1: minimum concrete cover of the longitudinal bars and the
// minimum ratio of a member in bending.
#include <optional>

namespace daimo::gb50010_2002 {

// Table 3.4.1 environment classes 一, 二a, 二b, 三.
enum class Environment { I, IIa, IIb, III };
enum class CoverMember { SlabWall, Beam, Column };

struct Cover {
    std::optional<double> c; // mm
    bool needsC25 = false;   // the table gives no cover below C25 in this class
};

// Table 9.2.1 by grade band ≤ C20, C25…C45 and ≥ C50, grades between 45 and 50 taken with the
// band above 45, mm.
Cover minimumCover(CoverMember member, Environment cls, double grade);

// 9.2.1-4: foundations 40 mm on a blinding layer, 70 mm without.
double foundationCover(bool blinding);

} // namespace daimo::gb50010_2002
