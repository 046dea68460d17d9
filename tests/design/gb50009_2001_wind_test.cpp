#include "design/gb50009_2001/wind.h"

#include <gtest/gtest.h>
#include <optional>

namespace daimo::gb50009_2001 {
namespace {

constexpr Roughness A = Roughness::A, B = Roughness::B, C = Roughness::C, D = Roughness::D;

struct PointCase {
    const char* clause;
    double x;
    std::optional<double> expected;
};

void expectNear(const std::optional<double>& got, const PointCase& c) {
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.clause << " at " << c.x;
    if (got) {
        EXPECT_NEAR(*got, *c.expected, 1e-12) << c.clause << " at " << c.x;
    }
}

TEST(Gb50009Wind, HeightFactorBandsIncludeTheirUpperBound) {
    struct Case {
        const char* clause;
        double z;
        Roughness cls;
        double muz;
    } cases[] = {
        {"table 7.2.1, below the first band", -3, A, 1.17},
        {"table 7.2.1, z = 5 m", 5, A, 1.17},
        {"table 7.2.1, 5 < z <= 10 m", 5.01, A, 1.38},
        {"table 7.2.1, z = 30 m, class B", 30, B, 1.42},
        {"table 7.2.1, z = 30 m, class C", 30, C, 1.00},
        {"table 7.2.1, z = 400 m, class D", 400, D, 2.91},
        {"table 7.2.1, above the gradient height", 400.01, D, 3.12},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(heightFactor(c.z, c.cls), c.muz) << c.clause;
}

TEST(Gb50009Wind, AmplificationSegmentsAndEnds) {
    const PointCase cases[] = {
        {"table 7.4.3, below the first point", -1, 1.11},
        {"table 7.4.3, first point", 0.01, 1.11},
        {"table 7.4.3, 1.11 + 0.005/0.01 × 0.03", 0.015, 1.125},
        {"table 7.4.3, a point ends the segment below", 0.02, 1.14},
        {"table 7.4.3, 1.34 + 0.01/0.2 × 0.04", 0.41, 1.342},
        {"table 7.4.3, 1.96 + 5/10 × 0.10", 25, 2.01},
        {"table 7.4.3, last point", 30, 2.06},
        {"table 7.4.3, beyond 30", 30.0001, std::nullopt},
    };
    for (const auto& c : cases) expectNear(pulsationAmplification(c.x), c);
}

TEST(Gb50009Wind, RoughnessFactorsOfTheNoteToTable743) {
    EXPECT_DOUBLE_EQ(roughnessFactor(A), 1.38);
    EXPECT_DOUBLE_EQ(roughnessFactor(B), 1.0);
    EXPECT_DOUBLE_EQ(roughnessFactor(C), 0.62);
    EXPECT_DOUBLE_EQ(roughnessFactor(D), 0.32);
}

TEST(Gb50009Wind, AmplificationArgumentScalesW0BeforeT1Squared) {
    struct Case {
        const char* clause;
        Roughness cls;
        double x;
    } cases[] = {
        {"note to table 7.4.3, class A: 1.38 × 0.5 × 2²", A, 2.76},
        {"note to table 7.4.3, class B enters w0 as it is: 0.5 × 2²", B, 2.0},
        {"note to table 7.4.3, class C: 0.62 × 0.5 × 2²", C, 1.24},
        {"note to table 7.4.3, class D: 0.32 × 0.5 × 2²", D, 0.64},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(amplificationArgument(0.5, 2, c.cls), c.x, 1e-12) << c.clause;
}

TEST(Gb50009Wind, InfluenceRowsAndColumns) {
    struct Case {
        const char* clause;
        double hb, h;
        Roughness cls;
        std::optional<double> nu;
    } cases[] = {
        {"table 7.4.4-3, H/B <= 0.5 row, H <= 30", 0.1, 10, A, 0.44},
        {"table 7.4.4-3, both bounds included", 0.5, 30, A, 0.44},
        {"table 7.4.4-3, H/B 1, H 50", 0.51, 30.01, B, 0.46},
        {"table 7.4.4-3, H/B 1, H 150, class B", 1, 150, B, 0.36},
        {"table 7.4.4-3, H/B 3, H 50, class A", 2.5, 50, A, 0.51},
        {"table 7.4.4-3, H/B 2, H 30, class D", 1.5, 30, D, 0.41},
        {"table 7.4.4-3, last cell", 3, 350, D, 0.45},
        {"table 7.4.4-3, H/B beyond 3", 3.01, 50, A, std::nullopt},
        {"table 7.4.4-3, H beyond 350 m", 2, 350.01, A, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto nu = pulsationInfluence(c.hb, c.h, c.cls);
        ASSERT_EQ(nu.has_value(), c.nu.has_value()) << c.clause;
        if (nu) {
            EXPECT_DOUBLE_EQ(*nu, *c.nu) << c.clause;
        }
    }
}

TEST(Gb50009Wind, ModeShapeOnlyInsideItsPoints) {
    const PointCase cases[] = {
        {"table F.1.2, z/H = 0", 0, std::nullopt},
        {"table F.1.2, first point opens the table", 0.1, std::nullopt},
        {"table F.1.2, just above 0.1", 0.1000001, 0.02000006},
        {"table F.1.2, z/H = 0.2", 0.2, 0.08},
        {"table F.1.2, 0.08 + 0.5 × 0.09", 0.25, 0.125},
        {"table F.1.2, 0.45 + 0.5 × 0.22", 0.65, 0.56},
        {"table F.1.2, top", 1.0, 1.0},
        {"table F.1.2, above the top", 1.0001, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto psi = modeShape(c.x);
        ASSERT_EQ(psi.has_value(), c.expected.has_value()) << c.clause;
        if (psi) {
            EXPECT_NEAR(*psi, *c.expected, 1e-9) << c.clause;
        }
    }
}

TEST(Gb50009Wind, VibrationIsConsideredBeyondEitherLimit) {
    struct Case {
        const char* clause;
        double h, hb;
        bool vibration;
    } cases[] = {
        {"7.4.1, H = 30 m and H/B = 1.5", 30, 1.5, false},
        {"7.4.1, low and squat", 12, 0.5, false},
        {"7.4.1, taller than 30 m", 30.1, 1, true},
        {"7.4.1, slender", 20, 1.6, true},
    };
    for (const auto& c : cases) EXPECT_EQ(alongWindVibration(c.h, c.hb), c.vibration) << c.clause;
}

TEST(Gb50009Wind, PeriodsVibrationFactorAndLoad) {
    struct Case {
        const char* clause;
        double got, expected;
    } cases[] = {
        {"E.2.1-3: 0.25 + 0.53e-3 × 50² / ∛8", framePeriod(50, 8), 0.9125},
        {"E.2.1-4: 0.03 + 0.03 × 60 / ∛27", shearWallPeriod(60, 27), 0.63},
        {"7.4.2: 1 + 1.5 × 0.4 × 0.5 / 1.5", vibrationFactor(1.5, 0.4, 0.5, 1.5), 1.2},
        {"7.4.2: ν = 0 leaves βz = 1", vibrationFactor(1.5, 0, 0.5, 1.5), 1},
        {"7.1.1-1: 1.2 × 1.3 × 1.5 × 0.5", windLoad(1.2, 1.3, 1.5, 0.5), 1.17},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.clause;
}

} // namespace
} // namespace daimo::gb50009_2001
