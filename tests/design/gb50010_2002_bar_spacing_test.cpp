// GB 50010-2002 9.2.1 and 10.3.1: clear spacings of longitudinal bars and the bars in a width.
#include "design/gb50010_2002/bar_spacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace daimo::gb50010_2002 {
namespace {

TEST(BarSpacing, BeamClearSpacings) {
    struct Case {
        double d, top, bottom;
        const char* clause;
    };
    const Case cases[] = {
        {16, 30, 25, "9.2.1: 1.5d = 24 < 30, d < 25"},
        {20, 30, 25, "9.2.1: 1.5d = 30 at the bound"},
        {25, 37.5, 25, "9.2.1: 1.5d governs the top, d = 25 the bottom"},
        {28, 42, 28, "9.2.1: 1.5d and d govern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_DOUBLE_EQ(topBarSpacing(c.d), c.top);
        EXPECT_DOUBLE_EQ(bottomBarSpacing(c.d), c.bottom);
    }
}

TEST(BarSpacing, BarsInAWidth) {
    struct Case {
        double b, c, d, s, n;
        const char* clause;
    };
    const Case cases[] = {
        // 9.2.1 top bars of a 600 beam: (600 + 42 − 50)/(28 + 42) = 592/70.
        {600, 25, 28, 42, 592.0 / 70, "9.2.1 top"},
        // 9.2.1 bottom bars: (600 + 28 − 50)/(28 + 28) = 578/56.
        {600, 25, 28, 28, 578.0 / 56, "9.2.1 bottom"},
        // 10.3.1 column side of 600 with 30 cover, d 25: (600 + 50 − 60)/75.
        {600, 30, 25, columnMinSpacing, 590.0 / 75, "10.3.1 column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        const auto n = barsInWidth(c.b, c.c, c.d, c.s);
        ASSERT_TRUE(n);
        EXPECT_DOUBLE_EQ(*n, c.n);
    }
    EXPECT_EQ(columnMinSpacing, 50); // 10.3.1: at least 50 mm clear
}

TEST(BarSpacing, NoCountWithoutAPitch) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(barsInWidth(600, 30, -50, 50));    // d + s = 0
    EXPECT_FALSE(barsInWidth(inf, 30, 25, 50));     // width not finite
    EXPECT_FALSE(barsInWidth(1e308, 0, 1e-300, 0)); // quotient beyond range
}

} // namespace
} // namespace daimo::gb50010_2002
