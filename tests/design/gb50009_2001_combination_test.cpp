// GB 50009-2001 3.2: the permanent load factors and the characteristic effect behind them.
#include "design/gb50009_2001/combination.h"

#include <gtest/gtest.h>

namespace daimo::gb50009_2001 {
namespace {

TEST(LoadFactors, PermanentLoads) {
    struct Case {
        const char* what;
        double factor, expected;
    };
    const Case cases[] = {
        {"3.2.5 item 1: governed by variable loads", gammaG, 1.2},
        {"3.2.5 item 1: governed by permanent loads", gammaGPermanent, 1.35},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.factor, c.expected) << c.what;
}

TEST(LoadFactors, CharacteristicEffect) {
    struct Case {
        const char* what;
        double s, gamma, sk;
    };
    const Case cases[] = {
        {"3.2.3-2: 54/1.35", 54, gammaGPermanent, 40},
        {"3.2.3-1: 60/1.2", 60, gammaG, 50},
        {"a moment of the other sign: -27/1.35", -27, gammaGPermanent, -20},
        {"no effect", 0, gammaG, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(characteristicEffect(c.s, c.gamma), c.sk, 1e-12) << c.what;
}

} // namespace
} // namespace daimo::gb50009_2001
