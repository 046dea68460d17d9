#include "design/gb50007_2002/underlying.h"

#include <gtest/gtest.h>

namespace daimo::gb50007_2002 {
namespace {

struct AngleCase {
    double E, D, theta;
};

TEST(Gb50007Underlying, SpreadAngleRowsAndColumnsOfTable527) {
    // Table 5.2.7: Es1/Es2 = 3, 5, 10 give 6°, 10°, 20° at z/b = 0.25 and 23°, 25°, 30° at 0.5.
    // At z/b = 0.375 the rows are 6 + 17/2 = 14.5, 10 + 15/2 = 17.5 and 20 + 10/2 = 25.
    const AngleCase cases[] = {
        {0.2, 4, 0},         {0.2499, 12, 0}, // z/b < 0.25: no spread
        {0.25, 2, 6},                         // below 3 the row 3
        {0.25, 4, 8},                         // 6 + 1 × 4 / 2
        {0.25, 7.5, 15},                      // 10 + 2.5 × 10 / 5
        {0.25, 12, 20},                       // above 10 the row 10
        {0.375, 3, 14.5},                     // row 3 between the columns
        {0.375, 3.1, 14.65},                  // 14.5 + 0.1 × (17.5 − 14.5) / 2
        {0.375, 4, 16},                       // 14.5 + 1 × 3 / 2
        {0.375, 5, 17.5},                     // row 5
        {0.375, 7.5, 21.25},                  // 17.5 + 2.5 × (25 − 17.5) / 5
        {0.375, 10, 25},                      // row 10
        {0.375, 12, 25},     {0.5, 4, 24},    // 23 + 1 × 2 / 2
        {0.6, 2, 23},                         // above 0.5 the column 0.5
        {0.64, 4, 24},                        // 23 + 1 × 2 / 2
        {0.6, 7, 27},                         // 25 + 2 × 5 / 5
        {0.6, 10, 30},       {0.6, 12, 30},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(spreadAngle(c.E, c.D), c.theta) << "table 5.2.7 " << c.E << " " << c.D;
}

TEST(Gb50007Underlying, SpreadAngleRisesWithBothRatios) {
    // Table 5.2.7 grows along both its axes, so the interpolated θ never falls.
    for (double E = 0.25; E <= 0.6; E += 0.0125)
        for (double D = 1; D <= 12; D += 0.05) {
            EXPECT_LE(spreadAngle(E, D), spreadAngle(E, D + 0.05)) << E << " " << D;
            EXPECT_LE(spreadAngle(E, D), spreadAngle(E + 0.0125, D)) << E << " " << D;
        }
}

TEST(Gb50007Underlying, MiddleRowIsHeldInSinglePrecision) {
    // Table 5.2.7, z/b = 0.3: rows 6 + 0.05 × 17 / 0.25 = 9.4, 10 + 0.05 × 15 / 0.25 = 13 and
    // 20 + 0.05 × 10 / 0.25 = 22, as floats; Es1/Es2 = 4 lies halfway between the first two.
    EXPECT_EQ(spreadAngle(0.3, 3), static_cast<double>(9.4f));
    EXPECT_EQ(spreadAngle(0.3, 4), 9.4f + 1 * (13 - static_cast<double>(9.4f)) / 2);
    EXPECT_EQ(spreadAngle(0.3, 11), static_cast<double>(22.0f));
    EXPECT_NE(spreadAngle(0.3, 3), 9.4);
}

TEST(Gb50007Underlying, PressureOnTheLayer) {
    struct Case {
        const char* clause;
        double got, expected;
    } cases[] = {
        {"tan 45°", spreadTangent(45), 1},
        {"5.2.7: pc = 1.5 m × 17.5", overburden(1500, 17.5), 26.25},
        {"5.2.7-3: 2.0 × 2.5 × (151 − 26.25) / ((2.5 + 1.6)(2.0 + 1.6))",
         underlyingPressure(151, 26.25, 2500, 2000, 1600, 0.5).value(),
         2.0 * 2.5 * 124.75 / (4.1 * 3.6)},
        {"5.2.7-3: θ = 0 keeps the base area",
         underlyingPressure(151, 26.25, 2500, 2000, 1600, 0).value(), 124.75},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.clause;
}

TEST(Gb50007Underlying, NoPressureWithoutASpreadArea) {
    // 5.2.7-3: l + 2z·tanθ = −1600 + 2 × 1600 × 0.5 = 0.
    EXPECT_FALSE(underlyingPressure(151, 26.25, 2500, -1600, 1600, 0.5));
    EXPECT_FALSE(underlyingPressure(1e308, 0, 1e308, 2000, 1600, 0.5));
}

TEST(Gb50007Underlying, CheckIncludesTheCapacity) {
    EXPECT_TRUE(underlyingCheck(171, 171)); // 5.2.7-1
    EXPECT_FALSE(underlyingCheck(171.01, 171));
}

} // namespace
} // namespace daimo::gb50007_2002
