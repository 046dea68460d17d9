#include "design/gb50038/dynamic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace daimo::gb50038 {
namespace {

TEST(ConcreteGammaD, Table423) {
    struct Case {
        const char* what;
        double grade;
        std::optional<double> gammaD;
    };
    const Case cases[] = {
        {"4.2.3: C20, C55 and below 1.5", 20, 1.5}, {"4.2.3: C55, the last of 1.5", 55, 1.5},
        {"4.2.3: C60 to C80 1.4", 60, 1.4},         {"4.2.3: C80", 80, 1.4},
        {"above C80: no row", 85, std::nullopt},    {"below C15: no row", 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(concreteGammaD(c.grade), c.gammaD);
    }
}

TEST(SteelGammaD, Table423) {
    struct Case {
        std::string_view grade;
        std::optional<double> gammaD;
    };
    const Case cases[] = {
        {"HPB235", 1.5}, {"HRB335", 1.35}, {"HRB400", 1.2}, {"HRB500", std::nullopt}, {"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade));
        EXPECT_EQ(steelGammaD(c.grade), c.gammaD);
    }
}

TEST(DynamicStrength, Clause423) {
    EXPECT_DOUBLE_EQ(dynamicStrength(1.5, 14.3), 21.45);         // C30: fcd = 1.5 × 14.3
    EXPECT_DOUBLE_EQ(dynamicStrength(1.35, 300), 405);           // HRB335: fyd = 1.35 × 300
    EXPECT_DOUBLE_EQ(dynamicStrength(1.4, 27.5), 38.5);          // C60: fcd = 1.4 × 27.5
    EXPECT_NEAR(dynamicStrength(gammaDHrb400, 360), 432, 1e-12); // HRB400: fyd = 1.2 × 360
}

TEST(WartimeEffect, Clause4102) {
    // 4.10.2-1: 1.2 × permanent + 1.0 × blast.
    EXPECT_DOUBLE_EQ(wartimeEffect(10, 20), 32);
    EXPECT_DOUBLE_EQ(wartimeEffect(0, 20), 20);
    EXPECT_DOUBLE_EQ(wartimeEffect(25, 0), 30);
    EXPECT_NEAR(wartimeEffect(4.5, 55), 60.4, 1e-12); // roof slab: 1.2 × 4.5 + 1.0 × 55
}

} // namespace
} // namespace daimo::gb50038
