// Fixed-end moments and moment distribution of the static calculation handbook, worked by hand.
#include "design/handbook/fixed_end_moments.h"

#include <gtest/gtest.h>

#include <limits>

namespace daimo::handbook {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(FixedEndMoments, Coefficients) {
    struct Case {
        const char* what;
        double m, expected;
    };
    const Case cases[] = {
        {"uniform, both fixed: 1.2·10·3²/12", uniformFixed(1.2, 10, 3), 9.0},
        {"uniform, far end hinged: 8·4²/8", uniformPropped(1, 8, 4), 16.0},
        {"triangle, both fixed, zero-load end: 30·2²/30", triangleFixedLow(1, 30, 2), 4.0},
        {"triangle, both fixed, peak end: 20·3²/20", triangleFixedHigh(1, 20, 3), 9.0},
        {"triangle, hinged far end, peak at the fixed end: 15·2²/15", trianglePropped(1, 15, 2),
         4.0},
        {"trapezoid, hinged far end: 1.35·(7·10 + 8·20)·2²/120", trapezoidPropped(1.35, 10, 20, 2),
         10.35},
        {"factor and load of one sign with the other: 1.2·(−5)·6²/12", uniformFixed(1.2, -5, 6),
         -18.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.m, c.expected, 1e-12) << c.what;
}

// The trapezoid of a propped span is the uniform load qa·L²/8 plus the triangle (qb − qa)·L²/15.
TEST(FixedEndMoments, TrapezoidIsUniformPlusTriangle) {
    struct Case {
        double qa, qb, l;
    };
    for (const Case& c : {Case{10, 10, 3.5}, Case{0, 24, 3.2}, Case{6.2, 31.4, 4.1}}) {
        EXPECT_NEAR(trapezoidPropped(1, c.qa, c.qb, c.l),
                    uniformPropped(1, c.qa, c.l) + trianglePropped(1, c.qb - c.qa, c.l), 1e-12)
            << c.qa << " " << c.qb;
    }
}

TEST(MomentDistribution, LineStiffness) {
    struct Case {
        const char* what;
        double d, l;
        std::optional<double> i;
    };
    const Case cases[] = {
        {"0.001·300³/(12·2250) = 27000/27000", 300, 2250, 1.0},
        {"0.001·350³/(12·3500) = 42875/42000", 350, 3500, 42875.0 / 42000.0},
        {"span in m: 0.001·400³/(12·4) = 64000/48", 400, 4, 64000.0 / 48.0},
        {"no span", 350, 0, std::nullopt},
        {"thickness not finite", inf, 3500, std::nullopt},
        {"d³ beyond double range", 1e120, 3500, std::nullopt},
        {"a span so short the quotient overflows", 1e100, 1e-300, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto i = lineStiffness(c.d, c.l);
        ASSERT_EQ(i.has_value(), c.i.has_value()) << c.what;
        if (i) {
            EXPECT_NEAR(*i, *c.i, 1e-12 * *c.i) << c.what;
        }
    }
}

TEST(MomentDistribution, DistributionFactors) {
    struct Case {
        const char* what;
        double s, other;
        std::optional<double> mu;
    };
    const Case cases[] = {
        {"1/(1 + 3)", 1, 3, 0.25},
        {"hinged against fixed, equal i: 3i/(3i + 4i)", farHinged * 2.0, farFixed * 2.0, 3.0 / 7.0},
        {"fixed against hinged, equal i: 4i/(3i + 4i)", farFixed * 2.0, farHinged * 2.0, 4.0 / 7.0},
        {"the only stiff member takes it all", 5, 0, 1.0},
        {"stiffnesses that cancel", 1, -1, std::nullopt},
        {"both zero", 0, 0, std::nullopt},
        {"a stiffness not finite", inf, 1, std::nullopt},
        {"the other not finite", 1, inf, std::nullopt},
        {"a sum beyond double range", 1e308, 1e308, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto mu = distributionFactor(c.s, c.other);
        ASSERT_EQ(mu.has_value(), c.mu.has_value()) << c.what;
        if (mu) {
            EXPECT_NEAR(*mu, *c.mu, 1e-15) << c.what;
        }
    }
}

} // namespace
} // namespace daimo::handbook
