#include "design/gb50010_2002/wall_compression.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace daimo::gb50010_2002::wall {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(WallCompression, AdditionalAndInitialEccentricity) {
    // 7.3.3: ea = max(h/30, 20).
    EXPECT_DOUBLE_EQ(additionalEccentricity(300), 20); // 300/30 = 10 < 20
    EXPECT_DOUBLE_EQ(additionalEccentricity(600), 20); // 600/30 = 20
    EXPECT_DOUBLE_EQ(additionalEccentricity(900), 30); // 900/30
    // 7.3.3: e0 = M/N, 30 kN·m over 1000 kN = 30 mm.
    EXPECT_DOUBLE_EQ(initialEccentricity(30, 1000).value(), 30);
    EXPECT_DOUBLE_EQ(initialEccentricity(-12, 400).value(), -30);
    EXPECT_FALSE(initialEccentricity(30, 0));
    EXPECT_FALSE(initialEccentricity(inf, 1000));
}

TEST(WallCompression, Zeta1AndZeta2) {
    struct Case1 {
        const char* what;
        double fc, area, n, raw, value;
    };
    const Case1 cases1[] = {
        // 7.3.10-2: 0.5 × 21.45 × 300000 / 1e6 = 3.2175, taken as 1.
        {"7.3.10-2 above 1", 21.45, 300000, 1000, 3.2175, 1},
        // 0.5 × 14.3 × 200000 / 2e6 = 0.715.
        {"7.3.10-2 below 1", 14.3, 200000, 2000, 0.715, 0.715},
        // 0.5 × 10 × 200000 / 1e6 = 1 exactly: kept.
        {"7.3.10-2 at 1", 10, 200000, 1000, 1, 1},
    };
    for (const Case1& c : cases1) {
        SCOPED_TRACE(c.what);
        const auto z = zeta1(c.fc, c.area, c.n);
        ASSERT_TRUE(z);
        EXPECT_NEAR(z->raw, c.raw, 1e-12);
        EXPECT_NEAR(z->value, c.value, 1e-12);
    }
    EXPECT_FALSE(zeta1(14.3, 200000, 0)); // 7.3.10-2 has no value for N = 0

    struct Case2 {
        const char* what;
        double l0h, raw, value;
    };
    const Case2 cases2[] = {
        {"7.3.10-3: l0/h 10 < 15 is taken as 1", 10, 1.05, 1},
        {"7.3.10-3: l0/h 20, 1.15 - 0.2", 20, 0.95, 0.95},
        {"7.3.10-3: l0/h 15 is no longer below 15", 15, 1.0, 1.0},
        {"7.3.10-3: l0/h 30", 30, 0.85, 0.85},
    };
    for (const Case2& c : cases2) {
        SCOPED_TRACE(c.what);
        const Bounded z = zeta2(c.l0h);
        EXPECT_NEAR(z.raw, c.raw, 1e-12);
        EXPECT_NEAR(z.value, c.value, 1e-12);
    }
}

TEST(WallCompression, Eta) {
    // 7.3.10-1: 1400 × 100 / 500 = 280; η = 1 + 20² × 1 × 0.95 / 280 = 1 + 380/280.
    const auto divisor = etaDivisor(100, 500);
    ASSERT_TRUE(divisor);
    EXPECT_DOUBLE_EQ(*divisor, 280);
    EXPECT_NEAR(eta(20, 1, 0.95, *divisor).value(), 1 + 380.0 / 280, 1e-12);
    // 1400 × 50 / 275 = 254.545…; η = 1 + 12² × 0.8 × 1 / 254.545… = 1 + 115.2 × 275/70000.
    EXPECT_NEAR(eta(12, 0.8, 1, etaDivisor(50, 275).value()).value(), 1 + 115.2 * 275 / 70000,
                1e-12);
    EXPECT_FALSE(etaDivisor(100, 0)); // h0 = 0
    EXPECT_FALSE(eta(20, 1, 1, 0));   // ei = 0: η is not finite
    // 7.3.10: i = 0.289·h; η = 1 below l0/i = 17.5, not at it.
    EXPECT_DOUBLE_EQ(radiusOfGyration(300), 86.7);
    EXPECT_TRUE(etaIsOne(17.4));
    EXPECT_FALSE(etaIsOne(17.5));
}

TEST(WallCompression, Eccentricities) {
    // 7.3.4-3: e = 1.2 × 100 + 300/2 − 25 = 245; 7.2.5: e′s = 120 − 150 + 25 = −5.
    EXPECT_DOUBLE_EQ(eccentricityToTension(1.2, 100, 300, 25), 245);
    EXPECT_DOUBLE_EQ(eccentricityToCompression(1.2, 100, 300, 25), -5);
}

TEST(WallCompression, LargeEccentricity) {
    // 7.3.4-1: x = 1000e3 / (1.0 × 20 × 1000) = 50 mm; with α1 = 0.98: 980e3 / 19600 = 50 mm.
    EXPECT_DOUBLE_EQ(symmetricCompressionZone(1000, 1, 20, 1000), 50);
    EXPECT_DOUBLE_EQ(symmetricCompressionZone(980, 0.98, 20, 1000), 50);
    // 7.3.4-2: [1e6 × 300 − 20 × 1000 × 50 × (275 − 25)] / [400 × (275 − 25)]
    //        = (3e8 − 2.5e8) / 1e5 = 500 mm².
    EXPECT_DOUBLE_EQ(largeEccentricSteel(1000, 300, 1, 20, 1000, 50, 275, 400, 25).value(), 500);
    // α1 = 0.98: (3e8 − 0.98 × 2.5e8) / 1e5 = 5.5e7 / 1e5 = 550 mm².
    EXPECT_NEAR(largeEccentricSteel(1000, 300, 0.98, 20, 1000, 50, 275, 400, 25).value(), 550,
                1e-9);
    // A negative area when the concrete alone carries N·e: (2e8 − 2.5e8)/1e5.
    EXPECT_DOUBLE_EQ(largeEccentricSteel(1000, 200, 1, 20, 1000, 50, 275, 400, 25).value(), -500);
    EXPECT_FALSE(largeEccentricSteel(1000, 300, 1, 20, 1000, 50, 25, 400, 25)); // h0 = a′s
    // 7.2.5 for x < 2a′s: 500e3 × 50 / [400 × 250] = 250 mm².
    EXPECT_DOUBLE_EQ(compressionBarSteel(500, 50, 400, 275, 25).value(), 250);
    EXPECT_FALSE(compressionBarSteel(500, 50, 400, 25, 25));
}

TEST(WallCompression, SmallEccentricity) {
    // N = 3000 kN, e = 200 mm, fc = 20, b = 1000, h0 = 275, β1 = 0.8, ξb = 0.55, a′s = 25.
    // 7.3.4-8, α1 = 1: term = (6e8 − 0.43 × 20 × 1000 × 275²) / (0.25 × 250)
    //                       = (6e8 − 650375000) / 62.5 = −806000.
    const auto term = smallEccentricTerm(3000, 200, 1, 20, 1000, 275, 0.8, 0.55, 25);
    ASSERT_TRUE(term);
    EXPECT_NEAR(*term, -806000, 1e-6);
    // ξ = (3e6 − 0.55 × 20 × 1000 × 275) / (−806000 + 5.5e6) + 0.55 = −25000/4694000 + 0.55.
    const auto xi = smallEccentricXi(3000, 0.55, 1, 20, 1000, 275, *term);
    ASSERT_TRUE(xi);
    EXPECT_NEAR(*xi, 0.55 - 25000.0 / 4694000, 1e-12);
    // α1 = 0.98 in every concrete term: term = (6e8 − 0.43 × 0.98 × 20 × 1000 × 275²) / 62.5
    // = (6e8 − 637367500) / 62.5 = −597880; ξ = (3e6 − 0.55 × 0.98 × 5.5e6) / (−597880 +
    // 0.98 × 5.5e6) + 0.55 = 35500 / 4792120 + 0.55.
    const auto term98 = smallEccentricTerm(3000, 200, 0.98, 20, 1000, 275, 0.8, 0.55, 25);
    ASSERT_TRUE(term98);
    EXPECT_NEAR(*term98, -597880, 1e-6);
    EXPECT_NEAR(smallEccentricXi(3000, 0.55, 0.98, 20, 1000, 275, *term98).value(),
                35500.0 / 4792120 + 0.55, 1e-12);
    // As = [6e8 − 0.6 × 0.7 × 20 × 1000 × 275²] / [400 × 250] = (6e8 − 635250000)/1e5.
    EXPECT_NEAR(smallEccentricSteel(3000, 200, 0.6, 1, 20, 1000, 275, 400, 25).value(), -352.5,
                1e-9);
    EXPECT_FALSE(smallEccentricTerm(3000, 200, 1, 20, 1000, 275, 0.55, 0.55, 25)); // β1 = ξb
    EXPECT_FALSE(smallEccentricXi(3000, 0.55, 1, 20, 1000, 275, -5.5e6));          // denominator 0
    EXPECT_FALSE(smallEccentricSteel(3000, 200, 0.6, 1, 20, 1000, 25, 400, 25));   // h0 = a′s
}

} // namespace
} // namespace daimo::gb50010_2002::wall
