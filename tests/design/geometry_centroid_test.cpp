// Centroids of the composite column sections, worked by hand as ΣAi·xi / ΣAi.
#include "design/geometry/centroid.h"

#include <gtest/gtest.h>

#include <limits>

namespace daimo::geometry {
namespace {

TEST(Centroid, CompositeSections) {
    struct Case {
        const char* what;
        FirstMoments s;
        double area, xc, yc;
    };
    const Case cases[] = {
        // L 200/400/200/200: A1 = 200×400, A2 = 400×200 at x 100 and 400, y 200 and 100.
        {"L", lSection(200, 400, 200, 200), 160000, 250, 150},
        // T 200/300, 200/200/300: A1 = 200×700 at (100, 350), A2 = 300×200 at (350, 300).
        {"T", tSection(200, 300, 200, 200, 300), 200000, 175, 335},
        // Cross 200/200/300, 200/200/400: A1 = 40000 at (100, 300), A2 = 160000 at (300, 400),
        // A3 = 60000 at (550, 300): Sy = 85e6, Sx = 94e6.
        {"cross", crossSection(200, 200, 300, 200, 200, 400), 260000, 85e6 / 260000, 94e6 / 260000},
        // Z 200/200/300, 200/200/400: A1 = 80000 at (100, 600), A2 = 160000 at (300, 400),
        // A3 = 60000 at (550, 100): Sy = 89e6, Sx = 118e6.
        {"Z", zSection(200, 200, 300, 200, 200, 400), 300000, 89e6 / 300000, 118e6 / 300000},
        // An L with no foot is the leg alone: centre of a 100 × 300 rectangle.
        {"L without foot", lSection(100, 0, 0, 300), 30000, 50, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.s.area, c.area);
        const auto p = centroid(c.s);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, c.xc, 1e-9);
        EXPECT_NEAR(p->y, c.yc, 1e-9);
    }
}

TEST(Centroid, NoCentroidWithoutAFiniteArea) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(centroid(lSection(0, 0, 200, 200)));         // zero area
    EXPECT_FALSE(centroid(tSection(200, 300, -200, 0, 200))); // no height
    EXPECT_FALSE(centroid(crossSection(inf, 1, 1, 1, 1, 1))); // moment not finite
    EXPECT_FALSE(centroid(FirstMoments{1e-300, 1e300, 1}));   // quotient beyond range
}

} // namespace
} // namespace daimo::geometry
