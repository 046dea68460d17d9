#include "design/gb50007_2002/bearing.h"

#include <gtest/gtest.h>

namespace daimo::gb50007_2002 {
namespace {

TEST(Gb50007Bearing, BasePressures) {
    struct Case {
        const char* clause;
        double got, expected;
    } cases[] = {
        {"5.2.2-1: 755 kN on 2.5 m × 2.0 m", basePressure(755, 2500, 2000), 151},
        {"5.2.2-2: W = 2.0 × 2.5² / 6", sectionModulus(2500, 2000), 2.0 * 2.5 * 2.5 / 6},
        {"5.2.2-2: 151 + 352 / (12.5 / 6)", maxPressure(151, 352, 12.5 / 6), 319.96},
        {"5.2.2-4: 2 × 755 / (3 × 2.0 × 0.5)", maxPressureLifted(755, 2000, 500), 1510.0 / 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.clause;
}

TEST(Gb50007Bearing, EccentricityAndChecksIncludeTheirLimits) {
    struct Case {
        const char* clause;
        bool got, expected;
    } cases[] = {
        {"5.2.2: e = b/6 keeps the base in compression", smallEccentricity(2500.0 / 6, 2500), true},
        {"5.2.2: e = 416 < 2500/6", smallEccentricity(416, 2500), true},
        {"5.2.2: e = 417 > 2500/6", smallEccentricity(417, 2500), false},
        {"5.2.1-1: pk = fa", centralCheck(270, 270), true},
        {"5.2.1-1: pk > fa", centralCheck(270.1, 270), false},
        {"5.2.1-2: pkmax = 1.2 × 270", eccentricCheck(324, 270), true},
        {"5.2.1-2: pkmax > 1.2 × 270", eccentricCheck(324.1, 270), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.clause;
}

TEST(Gb50007Bearing, FactorsOfTable524) {
    struct Case {
        Soil soil;
        double etaB, etaD;
    } cases[] = {
        {Soil::Silt, 0, 1.0},
        {Soil::FillOrSoftClay, 0, 1.0},
        {Soil::RedClayWet, 0, 1.2},
        {Soil::RedClayDry, 0.15, 1.4},
        {Soil::CompactedSilt, 0, 1.5},
        {Soil::CompactedGravel, 0, 2.0},
        {Soil::SiltClayRich, 0.3, 1.5},
        {Soil::SiltClayPoor, 0.5, 2.0},
        {Soil::Clay, 0.3, 1.6},
        {Soil::FineSand, 2.0, 3.0},
        {Soil::CoarseSandAndGravel, 3.0, 4.4},
    };
    for (const auto& c : cases) {
        const DepthWidthFactors eta = bearingFactors(c.soil);
        EXPECT_DOUBLE_EQ(eta.etaB, c.etaB) << static_cast<int>(c.soil);
        EXPECT_DOUBLE_EQ(eta.etaD, c.etaD) << static_cast<int>(c.soil);
    }
}

TEST(Gb50007Bearing, CorrectedBearingHoldsTheWidthToThreeToSix) {
    const DepthWidthFactors clay{0.3, 1.6};
    struct Case {
        const char* clause;
        double b, d, fa;
    } cases[] = {
        {"5.2.4: 180 + 0.3×18×(4−3) + 1.6×17×(1.5−0.5)", 4, 1.5, 212.6},
        {"5.2.4: b < 3 m is taken as 3 m", 2, 1.5, 207.2},
        {"5.2.4: b > 6 m is taken as 6 m", 8, 1.5, 223.4},
        {"5.2.4: d = 0.5 m adds nothing", 3, 0.5, 180},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(correctedBearing(180, clay, 18, c.b, 17, c.d), c.fa, 1e-9) << c.clause;
}

} // namespace
} // namespace daimo::gb50007_2002
