#include "design/gb50007_2002/underlying.h"

#include <gtest/gtest.h>

namespace daimo::gb50007_2002 {
namespace {

struct AngleCase {
    double E, D, theta;
};

TEST(Gb50007Underlying, SpreadAngleRowsAndColumnsOfTable527) {
    const AngleCase cases[] = {
        {0.2, 4, 0},       {0.2499, 12, 0}, // z/b < 0.25: no spread
        {0.25, 2, 6},      {0.25, 4, 8},     {0.25, 7.5, 15},   {0.25, 12, 20},  {0.375, 3, 14.5},
        {0.375, 4, 10.25}, {0.375, 5, 14.5}, {0.375, 10, 17.5}, {0.375, 12, 25}, {0.5, 4, 24},
        {0.6, 2, 23},      {0.64, 4, 24},    {0.6, 7, 27},      {0.6, 10, 30},   {0.6, 12, 30},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(spreadAngle(c.E, c.D), c.theta) << "table 5.2.7 " << c.E << " " << c.D;
}

TEST(Gb50007Underlying, MiddleRowIsHeldInSinglePrecision) {
    // Table 5.2.7, z/b = 0.3: 6 + 0.05 × 17 / 0.25 = 9.4 and the last column 22, as floats.
    EXPECT_EQ(spreadAngle(0.3, 3), static_cast<double>(9.4f));
    EXPECT_EQ(spreadAngle(0.3, 4), 6 + 1 * static_cast<double>(9.4f - 6.0f) / 2);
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
