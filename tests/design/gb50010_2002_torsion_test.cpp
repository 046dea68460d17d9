// GB 50010-2002 7.6: beams in shear and torsion, worked by hand (C25: fc = 11.9, ft = 1.27,
// βc = 1.0; b = 250, h0 = 465, so b·h0 = 116250).
#include "design/gb50010_2002/torsion.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(PlasticTorsionModulus, Formula763) {
    // 7.6.3-1: 250²·(3·500 − 250)/6 = 62500·1250/6
    EXPECT_NEAR(webWt(250, 500), 78125000.0 / 6, 1e-6);
    // 7.6.3-1 of a square: b³·2/6 = b³/3
    EXPECT_NEAR(webWt(300, 300), 9000000.0, 1e-6);
    // 7.6.3-3: 100²·(600 − 250)/2
    EXPECT_DOUBLE_EQ(flangeWt(100, 600, 250), 1750000.0);
    // 7.6.3-3: no overhang, no flange share
    EXPECT_DOUBLE_EQ(flangeWt(100, 250, 250), 0.0);
}

TEST(PlasticTorsionModulus, FlangeWidthOf763) {
    // 7.6.3: bf′ ≤ b + 6·hf′; b = 300, hf′ = 100: at most 300 + 600 = 900.
    EXPECT_DOUBLE_EQ(torsionFlangeWidth(1200, 300, 100), 900.0);
    EXPECT_DOUBLE_EQ(torsionFlangeWidth(900, 300, 100), 900.0);
    EXPECT_DOUBLE_EQ(torsionFlangeWidth(600, 300, 100), 600.0);
}

TEST(TorsionChecks, Clauses761762And7611) {
    const double wt = 12.5e6; // T/(0.8·Wt) = 10e6/10e6 = 1 and T/Wt = 0.8 below
    const double shearStress = 100000.0 / 116250;
    struct Case {
        const char* what;
        double got, expected;
    };
    const Case cases[] = {
        {"7.6.1-1: V/(b·h0) + T/(0.8·Wt) − 0.25·βc·fc",
         torsionSectionExcess(100000, 10e6, 250, 465, wt, 0.25, 1.0, 11.9),
         shearStress + 1 - 2.975},
        {"7.6.1-2: with 0.2·βc·fc",
         torsionSectionExcess(100000, 10e6, 250, 465, wt, 0.2, 1.0, 11.9), shearStress + 1 - 2.38},
        {"7.6.2: 0.3·fc·b·h0", axialCap(11.9, 250, 465), 415012.5},
        {"7.6.2: V/(b·h0) + T/Wt", torsionStress(100000, 10e6, 250, 465, wt), shearStress + 0.8},
        {"7.6.2: 0.7·ft + 0.07·N/(b·h0), N = 100 kN", torsionDetailingLimit(1.27, 100, 250, 465),
         0.889 + 7000.0 / 116250},
        {"7.6.2: no axial force", torsionDetailingLimit(1.27, 0, 250, 465), 0.889},
        {"7.6.11: 0.175·ft·Wt", torsionNeglected(1.27, wt), 2778125.0},
        {"7.6.11: 0.35·ft·b·h0", shearNeglected(1.27, 250, 465), 51673.125},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.what;
}

} // namespace
} // namespace daimo::gb50010_2002
