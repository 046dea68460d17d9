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

} // namespace
} // namespace daimo::handbook
