// GB 50038: dynamic material strengths and the moment combination of the basement side wall.
#include "design/gb50038/basement_wall.h"

#include <gtest/gtest.h>

namespace daimo::gb50038 {
namespace {

TEST(BasementWall, SteelAdjustmentByYieldStrength) {
    struct Case {
        const char* what;
        double fy;
        std::optional<double> gammaD;
    };
    const Case cases[] = {
        {"4.2.3: HRB335, fy 300", 300, 1.35},
        {"4.2.3: HRB400, fy 360", 360, 1.2},
        {"HPB235, fy 210: not a steel of the wall", 210, std::nullopt},
        {"fy 335 is no design strength", 335, std::nullopt},
        {"fy 0", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto gammaD = steelAdjustment(c.fy);
        ASSERT_EQ(gammaD.has_value(), c.gammaD.has_value()) << c.what;
        if (gammaD) {
            EXPECT_DOUBLE_EQ(*gammaD, *c.gammaD) << c.what;
        }
    }
}

TEST(BasementWall, CombinedMoment) {
    struct Case {
        const char* what;
        double mk, mq, m;
    };
    const Case cases[] = {
        {"static 30 plus equivalent static 12.5", 30, 12.5, 42.5},
        {"no static moment at the hinged top", 0, 18.75, 18.75},
        {"static moment of the other sign", -10, 25, 15},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(combinedMoment(c.mk, c.mq), c.m) << c.what;
}

} // namespace
} // namespace daimo::gb50038
