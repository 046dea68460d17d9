// GB 50010-2010 (2015 edition) eccentric compression, second-order effect, minimum steel and
// shear of a column: each expected value worked by hand from the clause named beside it.
#include "design/gb50010_2010/eccentric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace daimo::gb50010_2010 {
namespace {

// 6.2.5: ea = max(20, h/30).
TEST(Gb50010_2010Eccentric, AccidentalEccentricity) {
    const struct { double h, ea; } cases[] = {{450, 20}, {600, 20}, {900, 30}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(accidentalEccentricity(c.h), c.ea) << c.h;
}

// 6.2.3: any of M1/M2 > 0.9, n > 0.9, lc/i > 34 − 12·M1/M2 asks for the second-order effect.
TEST(Gb50010_2010Eccentric, WhenTheMembersOwnSecondOrderEffectCounts) {
    const struct {
        double ratio, n, slenderness;
        bool counts;
    } cases[] = {
        {0.95, 0.5, 10, true},    // M1/M2 > 0.9
        {0.9, 0.5, 10, false},    // 0.9 itself does not
        {0.5, 0.95, 10, true},    // n > 0.9
        {0.5, 0.5, 28.1, true},   // 34 − 6 = 28 < 28.1
        {0.5, 0.5, 28, false},    // on the limit
        {-0.5, 0.5, 39.9, false}, // double curvature: 34 + 6 = 40
    };
    for (const auto& c : cases)
        EXPECT_EQ(memberSecondOrder(c.ratio, c.n, c.slenderness), c.counts)
            << c.ratio << " " << c.n << " " << c.slenderness;
    // i = h/√12: 500 mm gives 144.34 mm, lc = 4 m gives lc/i = 27.71.
    EXPECT_NEAR(4000 / radiusOfGyration(500), 27.713, 1e-3);
    EXPECT_NEAR(*axialRatio(1800, 14.3, 300 * 500), 1800e3 / 2145e3, 1e-12); // 0.8392
    EXPECT_FALSE(axialRatio(1800, 0, 150000));
}

// 6.2.4-1, -2, -4: Cm = 0.7 + 0.3·M1/M2 ≥ 0.7, ζc = 0.5·fc·A/N, Cm·ηns ≥ 1.
TEST(Gb50010_2010Eccentric, MomentGradientCurvatureAndTheBoundOfOne) {
    const struct {
        double ratio, cm;
    } cms[] = {{1, 1}, {0.5, 0.85}, {185.0 / 210, 0.964286}, {-1, 0.7}, {-0.2, 0.7}};
    for (const auto& c : cms) EXPECT_NEAR(momentGradientFactor(c.ratio), c.cm, 1e-6) << c.ratio;
    // 0.5·14.3·150000/1800000 = 0.5958; 0.5·14.3·180000/320000 = 4.022 (bounded by the caller).
    EXPECT_NEAR(*curvatureFactor(14.3, 150000, 1800), 0.595833, 1e-6);
    EXPECT_NEAR(*curvatureFactor(14.3, 180000, 320), 4.021875, 1e-6);
    EXPECT_FALSE(curvatureFactor(14.3, 180000, 0));
    EXPECT_DOUBLE_EQ(boundedMagnification(0.95), 1.0);
    EXPECT_DOUBLE_EQ(boundedMagnification(1.06), 1.06);
}

// 6.2.4-3: ηns = 1 + (lc/h)²·ζc/(1300·(M2/N + ea)/h0).
TEST(Gb50010_2010Eccentric, MomentMagnifier) {
    const struct {
        double lc, h, h0, m2, n, ea, zetaC, eta;
    } cases[] = {
        // 64·0.5958/(1300·(116.67 + 20)/460) = 38.133/386.23 = 0.09873
        {4000, 500, 460, 210, 1800, 20, 0.595833, 1.098732},
        // 128.44·1/(1300·(1187.5 + 20)/410) = 128.444/3828.66 = 0.03355
        {5100, 450, 410, 380, 320, 20, 1, 1.033548},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(*momentMagnifier(c.lc, c.h, c.h0, c.m2, c.n, c.ea, c.zetaC), c.eta, 1e-6);
    EXPECT_FALSE(momentMagnifier(4000, 500, 460, 210, 0, 20, 1));    // no N
    EXPECT_FALSE(momentMagnifier(4000, 500, 460, -36, 1800, 20, 1)); // M2/N + ea = 0
}

// 6.2.17: symmetric steel, large and small eccentricity; 6.2.14 for x < 2a′.
TEST(Gb50010_2010Eccentric, SymmetricSteel) {
    // 6.2.17-1: x = 1800·10³/(1·14.3·300) = 419.58 mm.
    EXPECT_NEAR(*symmetricCompressionDepth(1800, 1, 14.3, 300), 419.5804, 1e-4);
    EXPECT_FALSE(symmetricCompressionDepth(1800, 1, 14.3, 0));
    // 6.2.17-3: e = 143.61 + 250 − 40.
    EXPECT_DOUBLE_EQ(eccentricity(143.61, 500, 40), 353.61);
    // 6.2.17-2: [10⁶·500 − 14.3·400·174.8·(460 − 87.4)]/(360·420)
    //         = (5.0e8 − 3.72553e8)/151200 = 842.95 mm².
    EXPECT_NEAR(*largeEccentricSteel(1000, 500, 1, 14.3, 400, 174.8, 460, 40, 360), 842.947, 1e-3);
    EXPECT_FALSE(largeEccentricSteel(1000, 500, 1, 14.3, 400, 174.8, 40, 40, 360)); // h0 = a′
    // 6.2.14: e′s = 1247.34 − 225 + 40 = 1062.34; As = 320000·1062.34/(360·370) = 2552.2 mm².
    EXPECT_DOUBLE_EQ(compressionSteelEccentricity(1247.34, 450, 40), 1062.34);
    EXPECT_NEAR(*shallowZoneSteel(320, 1062.34, 410, 40, 360), 2552.16, 0.01);

    // 6.2.17-8 and -7, C30, HRB400 (ξb = 0.5176), b = 300, h0 = 460, a′ = 40, e = 353.607:
    // α1fcbh0 = 1973400; ξ = (1.8e6 − 1021432)/[(6.36493e8 − 3.90346e8)/(0.28235·420) + 1973400]
    // + 0.51765 = 778568/4049037 + 0.51765 = 0.70993;
    // As′ = [6.36493e8 − 0.70993·0.64504·1973400·460]/(360·420) = 1460.4 mm².
    const double xib = 0.8 / (1 + 360 / (2e5 * 0.0033));
    const SmallXi xi = smallEccentricXi(1800, 353.607317, 1, 14.3, 300, 460, 0.8, xib, 40);
    ASSERT_EQ(xi.failure, SmallXiFailure::None);
    EXPECT_NEAR(xi.xi, 0.70991, 1e-4);
    EXPECT_NEAR(*smallEccentricSteel(1800, 353.607317, xi.xi, 1, 14.3, 300, 460, 40, 360), 1460.4,
                0.5);
    EXPECT_EQ(smallEccentricXi(1800, 353.6, 1, 14.3, 300, 460, 0.8, xib, 460).failure,
              SmallXiFailure::ZeroLever);
}

// Tables 4.2.3-1, 4.2.5 by the typed fy; 8.5.1 with GB 55008-2021 4.4.6 for the minimum.
TEST(Gb50010_2010Eccentric, BarsByStrengthAndMinimumSteel) {
    EXPECT_DOUBLE_EQ(barModulus(270), 2.1e5); // HPB300
    EXPECT_DOUBLE_EQ(barModulus(360), 2.0e5);
    EXPECT_DOUBLE_EQ(barCompressiveStrength(435), 410); // HRB500
    EXPECT_DOUBLE_EQ(barCompressiveStrength(360), 360);
    const struct {
        double fy, grade, ratio;
    } cases[] = {
        {435, 30, 0.0050}, {360, 30, 0.0055}, {300, 30, 0.0060},
        {270, 30, 0.0060}, {360, 60, 0.0065}, {435, 80, 0.0060},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(minTotalRatio(c.fy, c.grade), c.ratio, 1e-12) << c.fy << " C" << c.grade;
}

// 6.3.12, 6.3.1: V ≤ 1.75/(λ + 1)·ft·b·h0 + fyv·Asv/s·h0 + 0.07N, N ≤ 0.3·fc·A, 1 ≤ λ ≤ 3.
TEST(Gb50010_2010Eccentric, ShearUnderAxialForce) {
    EXPECT_NEAR(*shearSpanRatio(200, 100, 560), 3.5714, 1e-4);
    EXPECT_FALSE(shearSpanRatio(200, 0, 560));
    const struct {
        double raw, bounded;
    } spans[] = {{0.5, 1}, {1, 1}, {2.2, 2.2}, {3, 3}, {3.57, 3}};
    for (const auto& s : spans) EXPECT_DOUBLE_EQ(boundedShearSpan(s.raw), s.bounded);
    // 0.3·14.3·360000/1000 = 1544.4 kN.
    EXPECT_DOUBLE_EQ(shearAxialForce(3000, 14.3, 360000), 1544.4);
    EXPECT_DOUBLE_EQ(shearAxialForce(1000, 14.3, 360000), 1000);
    // [800000 − 1.75/4·1.43·600·560 − 0.07·1544400]·100/(270·560)
    // = (800000 − 210210 − 108108)·100/151200 = 318.573 mm².
    EXPECT_NEAR(*shearStirrups(800, 1.43, 600, 560, 3, 1544.4, 100, 270), 318.573, 1e-3);
    EXPECT_FALSE(shearStirrups(800, 1.43, 600, 560, 3, 1544.4, 100, 0));
    // 0.25·1·14.3·600·560 = 1201.2 kN.
    EXPECT_NEAR(shearSectionLimit(1, 14.3, 600, 560), 1201.2, 1e-9);
}

} // namespace
} // namespace daimo::gb50010_2010
