#include "design/handbook/water_tank.h"

#include <gtest/gtest.h>

namespace daimo::handbook {
namespace {

TEST(HandbookWaterTank, EachBandIncludesItsLowerBound) {
    const std::pair<double, double> cases[] = {
        {0.5, 0.5},  {0.5299, 0.5}, {0.53, 0.55}, {0.5799, 0.55}, {0.58, 0.6},  {0.63, 0.65},
        {0.68, 0.7}, {0.73, 0.75},  {0.75, 0.75}, {0.78, 0.8},    {0.83, 0.85}, {0.88, 0.9},
        {0.9, 0.9},  {0.9299, 0.9}, {0.93, 1},    {0.99, 1},      {1, 1},
    };
    for (const auto& [t, r] : cases) {
        auto row = plateCoefficients(t);
        ASSERT_TRUE(row) << t;
        EXPECT_DOUBLE_EQ(row->r, r) << t;
    }
    // Span ratios computed from whole spans land exactly on the bounds as well.
    EXPECT_DOUBLE_EQ(plateCoefficients(5300.0 / 10000.0)->r, 0.55);
    EXPECT_DOUBLE_EQ(plateCoefficients(9300.0 / 10000.0)->r, 1);
}

TEST(HandbookWaterTank, NoRowOutsideTheTable) {
    for (double t : {0.0, 0.25, 0.4999, 1.0001, -0.7}) EXPECT_FALSE(plateCoefficients(t)) << t;
}

TEST(HandbookWaterTank, RowsOfTheFixedPlate) {
    // Plate fixed on four edges, uniform load: the rows of 0.5, 0.75 and the square plate,
    // whose coefficients are the same both ways.
    struct Case {
        double t;
        std::array<double, 4> k;
    } cases[] = {
        {0.5, {0.0570, 0.0038, 0.0829, 0.0400}},
        {0.75, {0.0565, 0.0130, 0.0701, 0.0296}},
        {1, {0.0513, 0.0176, 0.0513, 0.0176}},
    };
    for (const auto& c : cases) EXPECT_EQ(plateCoefficients(c.t)->k, c.k) << c.t;
}

TEST(HandbookWaterTank, Moments) {
    struct Case {
        const char* source;
        double got, expected;
    } cases[] = {
        {"plate: 0.0701 × 24 × 3²", plateMoment(0.0701, 24, 3), 15.1416},
        {"GB 50010-2002 4.1.8, νc = 0.2: 5 + 0.2 × 10", poissonMoment(5, 10), 7},
        {"propped strip: 25 × 2.5² / 15", triangularFixedMoment(25, 2.5), 156.25 / 15},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.source;
}

} // namespace
} // namespace daimo::handbook
