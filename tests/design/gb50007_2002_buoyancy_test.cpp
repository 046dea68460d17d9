#include "design/gb50007_2002/buoyancy.h"

#include <gtest/gtest.h>

namespace daimo::gb50007_2002 {
namespace {

TEST(Gb50007Buoyancy, WaterPressureOnTheBottomSlab) {
    struct Case {
        const char* clause;
        double bottom, water, fw;
    } cases[] = {
        {"Fw = 10 × |−4.5 − (−0.5)|", -4.5, -0.5, 40},
        {"water below the slab counts by its distance too", -4.5, -6.0, 15},
        {"water at the slab", -4.5, -4.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(waterPressure(c.bottom, c.water), c.fw) << c.clause;
}

TEST(Gb50007Buoyancy, OverhangSoilIsBuoyantBelowTheWater) {
    struct Case {
        const char* clause;
        double gamma, depth, head, pressure;
    } cases[] = {
        {"5.2.4: all 4 m below the water, 18·4 − 10·4", 18, 4, 4, 32},
        {"5.2.4: 1.5 m of 4 below the water, 18·2.5 + (18 − 10)·1.5", 18, 4, 1.5, 57},
        {"5.2.4: water above the ground, still only the 4 m of soil, 18·4 − 10·4", 18, 4, 4.5, 32},
        {"no water over the slab's underside, 20·3", 20, 3, 0, 60},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(overhangSoilPressure(c.gamma, c.depth, c.head), c.pressure) << c.clause;
}

TEST(Gb50007Buoyancy, RatioMustExceedItsLimit) {
    struct Case {
        const char* clause;
        double ratio;
        bool resisted;
    } cases[] = {
        {"DBJ 15-31 5.2.1: 42 / 40 = 1.05 is not enough", 42.0 / 40.0, false},
        {"DBJ 15-31 5.2.1: 1.06", 1.06, true},
        {"DBJ 15-31 5.2.1: 0.9", 0.9, false},
    };
    for (const auto& c : cases) EXPECT_EQ(floatationResisted(c.ratio), c.resisted) << c.clause;
}

} // namespace
} // namespace daimo::gb50007_2002
