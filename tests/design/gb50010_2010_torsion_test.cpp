// GB 50010-2010 (2015 edition) 6.4: the plastic torsion modulus, the section limit, the
// detailing and neglect limits, βt and ζ; each value worked by hand from the clause.
#include "design/gb50010_2010/torsion.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2010 {
namespace {

// 6.4.3-1, -3 and the flange width b + 6hf′.
TEST(Gb50010_2010Torsion, PlasticModulus) {
    // 250²·(3·500 − 250)/6 = 62500·1250/6
    EXPECT_NEAR(webWt(250, 500), 13020833.33, 0.01);
    // 100²·(600 − 250)/2
    EXPECT_DOUBLE_EQ(flangeWt(100, 600, 250), 1750000);
    EXPECT_DOUBLE_EQ(torsionFlangeWidth(1200, 250, 100), 850);
    EXPECT_DOUBLE_EQ(torsionFlangeWidth(600, 250, 100), 600);
}

// 6.4.1, 6.4.2-2, 6.4.12 on b = 250, h = 500, h0 = 465, C30, V = 100 kN, T = 10 kN·m.
TEST(Gb50010_2010Torsion, Limits) {
    const double wt = webWt(250, 500);
    // 100000/116250 + 10e6/(0.8·13020833.33) − 0.25·14.3 = 0.86022 + 0.96000 − 3.575 = −1.75478
    EXPECT_NEAR(torsionSectionExcess(100000, 10e6, 250, 465, wt, 0.25, 1.0, 14.3), -1.75478, 5e-5);
    // 0.86022 + 0.76800 = 1.62822
    EXPECT_NEAR(torsionStress(100000, 10e6, 250, 465, wt), 1.62822, 5e-5);
    // 0.7·1.43 + 0.07·200000/116250 = 1.001 + 0.12043 = 1.12143
    EXPECT_NEAR(torsionDetailingLimit(1.43, 200000, 250, 465), 1.12143, 5e-5);
    // 0.3·14.3·250·500 = 536,250 N
    EXPECT_DOUBLE_EQ(axialCap(14.3, 250 * 500), 536250);
    // 0.175·1.43·13020833.33 = 3,258,463.5 N·mm; 0.35·1.43·250·465 = 58,183.1 N
    EXPECT_NEAR(torsionNeglected(1.43, wt), 3258463.5, 0.1);
    EXPECT_NEAR(shearNeglected(1.43, 250, 465), 58183.125, 1e-6);
}

// 6.4.8-5 held to 0.5…1.0, 6.4.4 ζ within 0.6…1.7.
TEST(Gb50010_2010Torsion, ConcreteFactorAndStrengthRatio) {
    const double wt = webWt(250, 500);
    // 0.5·100000·13020833.33/(10e6·250·465) = 0.56003; 1.5/1.56003 = 0.96152
    EXPECT_NEAR(torsionConcreteFactor(100000, 10e6, 250, 465, wt), 0.96152, 5e-5);
    EXPECT_DOUBLE_EQ(torsionConcreteFactor(10000, 100e6, 250, 465, wt), 1.0);
    EXPECT_DOUBLE_EQ(torsionConcreteFactor(1000000, 1e6, 250, 465, wt), 0.5);
    EXPECT_FALSE(torsionRatioAdmissible(0.59));
    EXPECT_TRUE(torsionRatioAdmissible(0.6));
    EXPECT_DOUBLE_EQ(torsionRatioTaken(1.2), 1.2);
    EXPECT_DOUBLE_EQ(torsionRatioTaken(2.0), 1.7);
}

} // namespace
} // namespace daimo::gb50010_2010
