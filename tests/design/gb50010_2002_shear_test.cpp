// GB 50010-2002 7.5: the shear section limit and the stirrups of the inclined section, worked
// by hand (C25: fc = 11.9, ft = 1.27; b = 250, h0 = 465; HPB235 stirrups fyv = 210).
#include "design/gb50010_2002/shear.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(Slenderness, TheRangesOf751) {
    struct Case {
        double ratio;
        Slender range;
    };
    const Case cases[] = {
        {3.9, Slender::Low},      {4.0, Slender::Low},      // 7.5.1-1 up to 4 inclusive
        {4.01, Slender::Between}, {5.99, Slender::Between}, // 7.5.1 interpolated
        {6.0, Slender::High},     {10.0, Slender::High},    // 7.5.1-2 from 6 inclusive
    };
    for (const Case& c : cases) EXPECT_EQ(slenderness(c.ratio), c.range) << c.ratio;
}

TEST(SectionLimit, CoefficientAndCapacity) {
    // 7.5.1: 0.25 at hw/b = 4, 0.2 at 6, straight between.
    EXPECT_DOUBLE_EQ(interpolatedLimit(4.0), 0.25);
    EXPECT_DOUBLE_EQ(interpolatedLimit(5.0), 0.225);
    EXPECT_DOUBLE_EQ(interpolatedLimit(6.0), 0.2);
    struct Case {
        const char* what;
        double c, betac, vu;
    };
    const Case cases[] = {
        {"7.5.1-1: 0.25·1.0·11.9·250·465", limitLow, 1.0, 345843.75},
        {"7.5.1-2: 0.2·1.0·11.9·250·465", limitHigh, 1.0, 276675.0},
        {"7.5.1, C60 βc = 0.933: 0.25·0.933·11.9·250·465", limitLow, 0.933, 322672.21875},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sectionLimit(c.c, c.betac, 11.9, 250, 465), c.vu, 1e-6) << c.what;
}

TEST(StirrupArea, Formula754) {
    // Asv = s·(V − 0.7·1.27·250·465)/(1.25·210·465) = s·(V − 103346.25)/122062.5
    struct Case {
        const char* what;
        double v, s, asv;
    };
    const Case cases[] = {
        {"7.5.4-2: V = 150 kN, s = 100", 150000, 100, 4665375.0 / 122062.5},
        {"7.5.4-2: V = 150 kN, s = 200 doubles it", 150000, 200, 9330750.0 / 122062.5},
        {"7.5.4-2: V below the concrete's share gives a negative area", 50000, 100,
         -5334625.0 / 122062.5},
        {"7.5.4-2: V exactly the concrete's share", 103346.25, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(stirrupArea(c.v, 1.27, 250, 465, 210, c.s), c.asv, 1e-9) << c.what;
}

} // namespace
} // namespace daimo::gb50010_2002
