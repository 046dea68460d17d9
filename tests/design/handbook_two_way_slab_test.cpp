// Handbook plate tables (ν = 0) of the two-way slab: rows as printed, exact ratios only.
#include "design/handbook/two_way_slab.h"

#include <gtest/gtest.h>

namespace daimo::handbook {
namespace {

TEST(TwoWaySlabCoefficients, RowsAsPrinted) {
    struct Case {
        const char* table;
        SlabSupport support;
        double ratio, kx, kxp, ky, kyp;
    };
    // Values read from the handbook's tables of uniformly loaded plates, ν = 0.
    const Case cases[] = {
        {"four edges fixed, first row", SlabSupport::AllFixed, 0.50, 0.0400, 0.0829, 0.0038,
         0.0570},
        {"four edges fixed", SlabSupport::AllFixed, 0.75, 0.0296, 0.0701, 0.0130, 0.0565},
        {"four edges fixed, square", SlabSupport::AllFixed, 1.00, 0.0176, 0.0513, 0.0176, 0.0513},
        // The simple edge frees the direction across it: the long edge the short span (x), the
        // short edge the long span (y).
        {"one long edge simple, first row", SlabSupport::LongEdgeSimple, 0.50, 0.0588, 0.1146,
         0.0103, 0.0784},
        {"one long edge simple", SlabSupport::LongEdgeSimple, 0.85, 0.0273, 0.0711, 0.0231, 0.0683},
        {"one long edge simple, square", SlabSupport::LongEdgeSimple, 1.00, 0.0180, 0.0550, 0.0231,
         0.0600},
        {"one short edge simple", SlabSupport::ShortEdgeSimple, 0.60, 0.0386, 0.0814, 0.0105,
         0.0571},
        {"one short edge simple", SlabSupport::ShortEdgeSimple, 0.95, 0.0252, 0.0631, 0.0172,
         0.0558},
        {"adjacent edges simple", SlabSupport::AdjacentSimple, 0.55, 0.0530, 0.1140, 0.0153,
         0.0785},
        {"adjacent edges simple, square", SlabSupport::AdjacentSimple, 1.00, 0.0249, 0.0677, 0.0249,
         0.0677},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.ratio));
        const auto k = twoWaySlabCoefficients(c.support, c.ratio);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->kx, c.kx);
        EXPECT_EQ(k->kxp, c.kxp);
        EXPECT_EQ(k->ky, c.ky);
        EXPECT_EQ(k->kyp, c.kyp);
    }
}

TEST(TwoWaySlabCoefficients, SquareSlabWithOneSimpleEdgeIsTheSameEitherWay) {
    // At lx/ly = 1 the "long" and the "short" edge are alike: the two tables swap x and y.
    const auto longSimple = twoWaySlabCoefficients(SlabSupport::LongEdgeSimple, 1.0);
    const auto shortSimple = twoWaySlabCoefficients(SlabSupport::ShortEdgeSimple, 1.0);
    ASSERT_TRUE(longSimple && shortSimple);
    EXPECT_EQ(longSimple->kx, shortSimple->ky);
    EXPECT_EQ(longSimple->kxp, shortSimple->kyp);
    EXPECT_EQ(longSimple->ky, shortSimple->kx);
    EXPECT_EQ(longSimple->kyp, shortSimple->kxp);
}

TEST(TwoWaySlabCoefficients, ReleasingAnEdgeNeverLowersTheMomentsItFrees) {
    // A simple edge across x (a long edge) raises kx and kx' of the fixed slab, one across y
    // (a short edge) ky and ky', the adjacent pair all four; within 0.0002, the printed digits
    // (the long-direction span maximum of the slender rows hardly moves: 0.0163 against 0.0165
    // at 0.90, which the plate check shows too). A second simple edge raises the support
    // moments of the direction it frees; the span maxima shift and are not compared.
    constexpr double printed = 0.00025; // two units of the last digit, and a float's rounding
    auto atLeast = [](double freed, double base, double slack) {
        EXPECT_GE(freed, base - slack) << freed << " against " << base;
    };
    for (double ratio : {0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0}) {
        SCOPED_TRACE(ratio);
        const auto fixed = twoWaySlabCoefficients(SlabSupport::AllFixed, ratio);
        const auto longSimple = twoWaySlabCoefficients(SlabSupport::LongEdgeSimple, ratio);
        const auto shortSimple = twoWaySlabCoefficients(SlabSupport::ShortEdgeSimple, ratio);
        const auto adjacent = twoWaySlabCoefficients(SlabSupport::AdjacentSimple, ratio);
        ASSERT_TRUE(fixed && longSimple && shortSimple && adjacent);
        for (const auto* x : {&*longSimple, &*adjacent}) {
            atLeast(x->kx, fixed->kx, printed);
            atLeast(x->kxp, fixed->kxp, printed);
        }
        for (const auto* y : {&*shortSimple, &*adjacent}) {
            atLeast(y->ky, fixed->ky, printed);
            atLeast(y->kyp, fixed->kyp, printed);
        }
        atLeast(adjacent->kxp, shortSimple->kxp, 0);
        atLeast(adjacent->kyp, longSimple->kyp, 0);
    }
}

TEST(TwoWaySlabCoefficients, SquareSlabWithAdjacentSimpleEdgesIsSymmetric) {
    const auto k = twoWaySlabCoefficients(SlabSupport::AdjacentSimple, 1.0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->kx, k->ky);
    EXPECT_EQ(k->kxp, k->kyp);
}

TEST(TwoWaySlabCoefficients, EveryTableHasEveryRow) {
    for (SlabSupport s : {SlabSupport::AllFixed, SlabSupport::LongEdgeSimple,
                          SlabSupport::ShortEdgeSimple, SlabSupport::AdjacentSimple})
        for (double ratio : {0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0})
            EXPECT_TRUE(twoWaySlabCoefficients(s, ratio)) << static_cast<int>(s) << " " << ratio;
}

TEST(TwoWaySlabCoefficients, NothingBetweenOrOutsideTheRows) {
    for (double ratio : {0.45, 0.53, 0.7500001, 1.05, 2.0})
        EXPECT_FALSE(twoWaySlabCoefficients(SlabSupport::AllFixed, ratio)) << ratio;
    EXPECT_FALSE(twoWaySlabCoefficients(static_cast<SlabSupport>(4), 0.75));
}

} // namespace
} // namespace daimo::handbook
