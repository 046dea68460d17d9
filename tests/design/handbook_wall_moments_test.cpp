#include "design/handbook/wall_moments.h"

#include <gtest/gtest.h>

namespace daimo::handbook {
namespace {

TEST(WallFootMoments, OneSpanBeamTables) {
    struct Case {
        const char* what;
        double q, l;
        Top top;
        double uniform, triangular;
    };
    // q·L² = 10 × 4² = 160 kN·m/m.
    const Case cases[] = {
        {"fixed-fixed: qL²/12 and qL²/20", 10, 4, Top::Fixed, 160.0 / 12, 8},
        {"fixed-hinged: qL²/8 and qL²/15", 10, 4, Top::Hinged, 20, 160.0 / 15},
        {"3 m under 60 kN/m², fixed", 60, 3, Top::Fixed, 45, 27},
        {"3 m under 60 kN/m², hinged", 60, 3, Top::Hinged, 67.5, 36},
        {"no load", 0, 5, Top::Hinged, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(footMomentUniform(c.q, c.l, c.top), c.uniform, 1e-12);
        EXPECT_NEAR(footMomentTriangular(c.q, c.l, c.top), c.triangular, 1e-12);
    }
}

// A trapezoid is the uniform qTop plus the triangle qFoot − qTop. The values are checked against
// the handbook's own cases: with qTop = qFoot the uniform load, with qTop = 0 the triangle, and
// with the heavier end at the top the triangle peaking at the far end (qL²/30 fixed-fixed,
// 7qL²/120 propped).
TEST(WallFootMoments, Trapezoid) {
    struct Case {
        const char* what;
        double qTop, qFoot, l;
        Top top;
        double moment;
    };
    const Case cases[] = {
        // 10·9/12 + 30·9/20 = 7.5 + 13.5 = (2·10 + 3·40)·9/60 = 21.
        {"fixed, 10 at the top, 40 at the foot, 3 m", 10, 40, 3, Top::Fixed, 21},
        // 10·9/8 + 30·9/15 = 11.25 + 18 = (7·10 + 8·40)·9/120 = 29.25.
        {"hinged, 10 to 40, 3 m", 10, 40, 3, Top::Hinged, 29.25},
        // 10·9/12 + 30·9/30 (peak at the top, fixed-fixed) = 7.5 + 9 = 16.5.
        {"fixed, 40 at the top, 10 at the foot", 40, 10, 3, Top::Fixed, 16.5},
        // 10·9/8 + 7·30·9/120 (peak at the hinge, propped) = 11.25 + 15.75 = 27.
        {"hinged, 40 at the top, 10 at the foot", 40, 10, 3, Top::Hinged, 27},
        {"uniform 20 over 4 m, hinged: qL²/8", 20, 20, 4, Top::Hinged, 40},
        {"uniform 20 over 4 m, fixed: qL²/12", 20, 20, 4, Top::Fixed, 320.0 / 12},
        {"nothing at the top, fixed: the triangle qL²/20", 0, 60, 3, Top::Fixed, 27},
        {"nothing at the top, hinged: the triangle qL²/15", 0, 60, 3, Top::Hinged, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(footMomentTrapezoid(c.qTop, c.qFoot, c.l, c.top), c.moment, 1e-12);
    }
}

} // namespace
} // namespace daimo::handbook
