// GB 50010-2002 7.7.1 punching shear and 7.8.1 local compression, worked by hand.
#include "design/gb50010_2002/punching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace daimo::gb50010_2002 {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(PunchingShapeRatio, HeldToTwoToFour) {
    const double cases[][2] = {
        {1.0, 2}, {1.25, 2}, {1.999, 2}, {2, 2}, {3, 3}, {4, 4}, {4.001, 4}, {6, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(punchingShapeRatio(c[0]), c[1]) << "7.7.1 βs " << c[0];
}

TEST(PunchingEta1, WorkedValues) {
    const double cases[][2] = {
        {2, 1.0},   // 7.7.1-2: 0.4 + 1.2/2
        {3, 0.8},   // 0.4 + 0.4
        {4, 0.7},   // 0.4 + 0.3
        {2.5, 0.88} // 0.4 + 0.48
    };
    for (const auto& c : cases) EXPECT_NEAR(punchingEta1(c[0]), c[1], 1e-12) << c[0];
}

TEST(PunchingEta2, InteriorLoad) {
    struct Case {
        const char* what;
        double h0, um, eta2;
    };
    const Case cases[] = {
        {"7.7.1-3: 0.5 + 40·150/(4·6600) = 0.5 + 6000/26400", 150, 6600, 0.5 + 6000.0 / 26400},
        {"0.5 + 40·85/(4·1240) = 0.5 + 3400/4960", 85, 1240, 0.5 + 3400.0 / 4960},
        {"0.5 + 40·100/(4·1000) = 1.5", 100, 1000, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(punchingEta2(alphaSInterior, c.h0, c.um), c.eta2, 1e-12) << c.what;
}

TEST(PunchingDepthFactor, FlatThenLinearThenFlat) {
    // 7.7.1: βh = 1.0 for h ≤ 800, 0.9 for h ≥ 2000, linear between: 1 − 0.1·(h − 800)/1200.
    const double cases[][2] = {
        {110, 1.0},          {799.9, 1.0}, {800, 1.0},  {875, 0.99375}, // 1 − 0.1·75/1200
        {1000, 1 - 0.1 / 6}, {1400, 0.95}, {2000, 0.9}, {2000.1, 0.9},  {2500, 0.9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(punchingDepthFactor(c[0]), c[1], 1e-12) << "7.7.1 βh, h = " << c[0];
}

TEST(PunchingShear, PerimeterAndCapacity) {
    // 7.7.1: um = 2((250 + 85) + (200 + 85)) = 2·620 = 1240 mm.
    EXPECT_EQ(punchingPerimeter(250, 200, 85), 1240);
    EXPECT_EQ(punchingPerimeter(300, 300, 0), 1200);
    // 7.7.1-1: 0.7·1.0·1.1·1.0·1240·85 = 0.77·105400 = 81158 N.
    EXPECT_NEAR(punchingCapacity(1.0, 1.1, 1.0, 1240, 85), 81158, 1e-9);
    // 0.7·0.95·1.43·0.7·4000·900 = 2,396,394 N.
    EXPECT_NEAR(punchingCapacity(0.95, 1.43, 0.7, 4000, 900), 2396394, 1e-6);
    EXPECT_EQ(punchingCapacity(1.0, 0, 1.0, 1240, 85), 0);
}

TEST(LocalBearing, BaseAreaRatioAndCapacity) {
    // 7.8.2: Ab = 3·200·(2·200 + 250) = 600·650 = 390000 mm².
    EXPECT_EQ(localBearingBase(250, 200), 390000);
    EXPECT_EQ(localBearingBase(100, 100), 90000);
    // 7.8.1-2: βl = √(Ab/Al).
    struct Case {
        const char* what;
        double ab, al;
        std::optional<BearingRatioFault> fault;
        double betal;
    };
    const Case cases[] = {
        {"√(90000/10000) = 3", 90000, 10000, std::nullopt, 3},
        {"√(390000/50000) = √7.8", 390000, 50000, std::nullopt, std::sqrt(7.8)},
        {"Al = 0", 390000, 0, BearingRatioFault::Quotient, 0},
        {"0/0", 0, 0, BearingRatioFault::Quotient, 0},
        {"Ab not finite", inf, 1, BearingRatioFault::Quotient, 0},
        {"Al not finite", 1, inf, BearingRatioFault::Quotient, 0},
        {"quotient overflows", 1e300, 1e-300, BearingRatioFault::Quotient, 0},
        {"negative quotient has no root", 90000, -10000, BearingRatioFault::Root, 0},
        {"zero base: βl = 0", 0, 10000, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BearingRatio r = localBearingRatio(c.ab, c.al);
        EXPECT_EQ(r.fault, c.fault);
        if (!c.fault) {
            EXPECT_NEAR(r.betal, c.betal, 1e-12);
        }
    }
    // 7.8.1-1: 1.35·1.0·3·9.6·10000 = 388800 N.
    EXPECT_NEAR(localBearingCapacity(1.0, 3, 9.6, 10000), 388800, 1e-9);
    EXPECT_NEAR(localBearingCapacity(0.8, 2, 35.9, 1000), 77544, 1e-9);
}

} // namespace
} // namespace daimo::gb50010_2002
