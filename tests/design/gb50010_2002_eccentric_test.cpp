// GB 50010-2002 7.3 (eccentric compression of a rectangular column, symmetric steel) and
// 7.5.12 (shear under axial compression), each case worked by hand from its clause.
#include "design/gb50010_2002/eccentric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace daimo::gb50010_2002 {
namespace {

const double inf = std::numeric_limits<double>::infinity();

TEST(Eccentric, AccidentalEccentricity) {
    struct Case {
        double h, ea;
        const char* clause;
    };
    const Case cases[] = {
        {300, 20, "7.3.3: h/30 = 10 < 20"},
        {600, 20, "7.3.3: h/30 = 20 at the bound"},
        {900, 30, "7.3.3: h/30 = 30 governs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_DOUBLE_EQ(accidentalEccentricity(c.h), c.ea);
    }
}

TEST(Eccentric, AmplificationFactors) {
    struct Case {
        double value, expected;
        const char* clause;
    };
    const Case cases[] = {
        // 7.3.4-1: x = 3000·10³/(14.3·600).
        {*symmetricCompressionDepth(3000, 1, 14.3, 600), 3e6 / 8580, "7.3.4-1 x"},
        // 7.3.4-1 with α1 = 0.94 of C80 (7.1.3): x = 3000·10³/(0.94·35.9·600).
        {*symmetricCompressionDepth(3000, 0.94, 35.9, 600), 3e6 / 20247.6, "7.3.4-1 x, α1 0.94"},
        // 7.3.10-2: ζ1 = 0.5·14.3·600·600/(3000·10³) = 2574000/3e6.
        {zeta1(14.3, 600, 600, 3000), 0.858, "7.3.10-2 ζ1"},
        // 7.3.10-3: ζ2 = 1.15 − 0.01·4500/600 = 1.075; 1.15 − 0.01·12000/600 = 0.95.
        {zeta2(4500, 600), 1.075, "7.3.10-3 ζ2, lo/h 7.5"},
        {zeta2(12000, 600), 0.95, "7.3.10-3 ζ2, lo/h 20"},
        // 7.3.10-1: η = 1 + 7.5²·0.858·1/(1400·100/560) = 1 + 48.2625/250.
        {*eta(4500, 600, 560, 100, 0.858, 1), 1.19305, "7.3.10-1 η"},
        // i = √(600²/12) = √30000.
        {radiusOfGyration(600, 600), std::sqrt(30000.0), "i of a rectangle"},
        // 7.3.4-3: e = 1.2·100 + 600/2 − 40.
        {eccentricity(1.2, 100, 600, 40), 380, "7.3.4-3 e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_NEAR(c.value, c.expected, 1e-9 * std::fabs(c.expected));
    }
    EXPECT_FALSE(symmetricCompressionDepth(3000, 1, 14.3, 0)); // fc·b = 0
    EXPECT_FALSE(eta(4500, 600, 560, 0, 0.858, 1));            // ei = 0: 1400·ei/h0 = 0
    EXPECT_FALSE(eta(4500, 600, 0, 100, 0.858, 1));            // h0 = 0
}

TEST(Eccentric, LongitudinalSteel) {
    struct Case {
        double value, expected;
        const char* clause;
    };
    // fc·b·h0 = 14.3·600·560 = 4804800.
    const double fcbh0 = 4804800;
    const Case cases[] = {
        // 7.3.4-2: [1000·10³·500 − 14.3·400·150·(560 − 75)]/[300·(560 − 40)] = 83.87e6/156000.
        {*largeEccentricSteel(1000, 500, 1, 14.3, 400, 150, 560, 40, 300), 83.87e6 / 156000,
         "7.3.4-2 large eccentricity"},
        // 7.3.4-2 with α1 = 0.96: the block term 14.3·400·150·485 = 416.13e6 takes 0.96 of it.
        {*largeEccentricSteel(1000, 500, 0.96, 14.3, 400, 150, 560, 40, 300),
         (5e8 - 0.96 * 416.13e6) / 156000, "7.3.4-2, α1 0.96"},
        // 7.3.4-8 with α1 = 0.94, β1 = 0.74 of C80: every fc·b·h0 term takes α1.
        {smallEccentricXi(3000, 300, 0.94, 14.3, 600, 560, 0.74, 0.5, 40).xi,
         (3e6 - 0.5 * 0.94 * fcbh0) / ((9e8 - 0.43 * 0.94 * fcbh0 * 560) / 124.8 + 0.94 * fcbh0) +
             0.5,
         "7.3.4-8 ξ, α1 0.94"},
        // 7.3.4-7 with α1 = 0.94.
        {*smallEccentricSteel(3000, 300, 0.65, 0.94, 14.3, 600, 560, 35, 300),
         (9e8 - 0.65 * 0.675 * 0.94 * fcbh0 * 560) / 157500, "7.3.4-7, α1 0.94"},
        // 7.3.4-8, β1 = 0.8 of C30, a′ = 40:
        // (3e6 − 0.55·fcbh0)/{(3e6·300 − 0.43·fcbh0·560)/[(0.8 − 0.55)·(560 − 40)] + fcbh0} + 0.55.
        {smallEccentricXi(3000, 300, 1, 14.3, 600, 560, 0.8, 0.55, 40).xi,
         (3e6 - 0.55 * fcbh0) / ((9e8 - 0.43 * fcbh0 * 560) / (0.25 * 520) + fcbh0) + 0.55,
         "7.3.4-8 ξ with β1 − ξb"},
        // 7.3.4-8, β1 = 0.74 of C80: the lever is (0.74 − 0.5)·(560 − 40) = 124.8.
        {smallEccentricXi(3000, 300, 1, 14.3, 600, 560, 0.74, 0.5, 40).xi,
         (3e6 - 0.5 * fcbh0) / ((9e8 - 0.43 * fcbh0 * 560) / 124.8 + fcbh0) + 0.5,
         "7.3.4-8 ξ, β1 below 0.8"},
        // 7.3.4-7: [3e6·300 − 0.65·(1 − 0.325)·fcbh0·560]/[300·525].
        {*smallEccentricSteel(3000, 300, 0.65, 1, 14.3, 600, 560, 35, 300),
         (9e8 - 0.65 * 0.675 * fcbh0 * 560) / 157500, "7.3.4-7 small eccentricity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_NEAR(c.value, c.expected, 1e-9 * std::fabs(c.expected));
    }
    EXPECT_FALSE(largeEccentricSteel(1000, 500, 1, 14.3, 400, 150, 560, 40, 0));   // fy = 0
    EXPECT_FALSE(largeEccentricSteel(1000, 500, 1, 14.3, 400, 150, 40, 40, 300));  // h0 = a′
    EXPECT_FALSE(smallEccentricSteel(3000, 300, 0.65, 1, 14.3, 600, 35, 35, 300)); // h0 = a′
    EXPECT_EQ(smallEccentricXi(3000, 300, 1, 14.3, 600, 560, 0.8, 0.55, 40).failure,
              SmallXiFailure::None);
    EXPECT_EQ(smallEccentricXi(3000, 300, 1, 14.3, 600, 40, 0.8, 0.55, 40).failure,
              SmallXiFailure::ZeroLever); // h0 − a′ = 0
    EXPECT_EQ(smallEccentricXi(3000, 300, 1, 14.3, 600, 560, 0.8, 0.8, 40).failure,
              SmallXiFailure::ZeroLever); // β1 − ξb = 0
    EXPECT_EQ(smallEccentricXi(inf, 300, 1, 14.3, 600, 560, 0.8, 0.55, 40).failure,
              SmallXiFailure::NoQuotient);
}

TEST(Eccentric, ShearUnderAxialCompression) {
    struct Case {
        double m, v, lambda, bounded;
        const char* clause;
    };
    const Case cases[] = {
        {200, 100, 200.0 / 56, 3, "7.5.12: λ = 200/(100·560·10⁻³) > 3 takes 3"},
        {20, 100, 20.0 / 56, 1, "7.5.12: λ < 1 takes 1"},
        {112, 100, 2, 2, "7.5.12: λ = 2 within 1…3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        const auto lambda = shearSpanRatio(c.m, c.v, 560);
        ASSERT_TRUE(lambda);
        EXPECT_NEAR(*lambda, c.lambda, 1e-12);
        EXPECT_DOUBLE_EQ(boundedShearSpan(*lambda), c.bounded);
    }
    EXPECT_FALSE(shearSpanRatio(200, 0, 560)); // V = 0

    // 7.5.12: [800e3 − 1.75·1.43·600·560/2 − 0.07·3000e3]·100/(210·560) = 16958000/117600.
    const auto asv = shearStirrups(800, 1.43, 600, 560, 1, 3000, 100, 210);
    ASSERT_TRUE(asv);
    EXPECT_NEAR(*asv, 16958000.0 / 117600, 1e-9);
    EXPECT_FALSE(shearStirrups(800, 1.43, 600, 560, 1, 3000, 100, 0)); // fyv = 0
}

TEST(Eccentric, AxialForceTakenByTheShear) {
    struct Case {
        double n, expected;
        const char* clause;
    };
    // 0.3·fc·A = 0.3·14.3·600·600 = 1544400 N = 1544.4 kN.
    const Case cases[] = {
        {3000, 1544.4, "7.5.12: N = 3000 > 0.3·fc·A takes 1544.4"},
        {1544.4, 1544.4, "7.5.12: N at 0.3·fc·A"},
        {1000, 1000, "7.5.12: N = 1000 below 0.3·fc·A is taken whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_NEAR(shearAxialForce(c.n, 14.3, 360000), c.expected, 1e-9);
    }
}

} // namespace
} // namespace daimo::gb50010_2002
