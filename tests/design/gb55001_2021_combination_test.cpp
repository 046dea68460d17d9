// The combinations of the current codes, worked by hand.
#include "design/gb50009_2012/combination.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "design/outcome.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

// GB 55001-2021 3.1.13: 1.3·SGk + 1.5·1.0·SQk; GB 50009-2012 3.2.10-1: SGk + ψq·SQk.
TEST(CurrentCombinations, BasicAndQuasiPermanent) {
    const struct {
        double g, q, psiQ, basic, quasi;
    } cases[] = {
        {10, 4, 0.5, 19.0, 12.0},
        {37.8255, 7.8125, 0.5, 60.891900, 41.731750},
        {0, 8, 0.4, 12.0, 3.2},
        {5, 0, 0.5, 6.5, 5.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(gb55001_2021::basicCombination(c.g, c.q), c.basic, 1e-9);
        EXPECT_NEAR(gb50009_2012::quasiPermanentCombination(c.g, c.q, c.psiQ), c.quasi, 1e-9);
    }
    EXPECT_DOUBLE_EQ(gb50009_2012::surchargePsiQ, 0.5);
}

// GB 55008-2021 4.4.6: ρmin = max(0.20, 45·ft/fy) %.
TEST(CurrentCombinations, MinimumRatioOfWallsInBending) {
    const struct {
        double ft, fy, rho;
    } cases[] = {
        {1.43, 360, 0.20},   // C30 HRB400: 45·1.43/360 = 0.179 < 0.20
        {1.43, 300, 0.2145}, // C30 HRB335
        {1.71, 270, 0.285},  // C40 HPB300
        {1.89, 435, 0.20},   // C50 HRB500: 0.1955
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gb55008_2021::flexuralMinimumRatio(c.ft, c.fy), c.rho, 1e-9);
    EXPECT_THROW(gb55008_2021::flexuralMinimumRatio(1.43, 0), design::Refusal);
}

} // namespace
} // namespace daimo
