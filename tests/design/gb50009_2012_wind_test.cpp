// GB 50009-2012 wind: each expected value worked by hand from the clause or table named beside
// it.
#include "design/gb50009_2012/wind.h"

#include <gtest/gtest.h>

#include <cmath>

namespace daimo::gb50009_2012 {
namespace {

// 8.1.2: w0 at least 0.3 kN/m².
TEST(Gb50009_2012Wind, BasicPressure) {
    EXPECT_DOUBLE_EQ(basicPressure(0.25), 0.3);
    EXPECT_DOUBLE_EQ(basicPressure(0.75), 0.75);
}

// Table 8.2.1, linear between the tabulated heights.
TEST(Gb50009_2012Wind, HeightFactor) {
    const struct {
        double z;
        Roughness cls;
        double muz;
    } cases[] = {
        {3, Roughness::A, 1.09},    // below 5 m: the first row
        {10, Roughness::A, 1.28},   // on a row
        {12.5, Roughness::A, 1.35}, // 1.28 + 2.5·(1.42 − 1.28)/5
        {25, Roughness::C, 0.81},   // (0.74 + 0.88)/2
        {50, Roughness::B, 1.62},   // = (50/10)^0.30 of the commentary, rounded
        {320, Roughness::B, 2.826}, // 2.77 + 20·0.14/50
        {300, Roughness::A, 2.91},  // the gradient height of class A
        {600, Roughness::D, 2.91},  // from 550 m on
        {475, Roughness::D, 2.66},  // (2.58 + 2.74)/2
    };
    for (const auto& c : cases)
        EXPECT_NEAR(heightFactor(c.z, c.cls), c.muz, 1e-9) << c.z << " " << static_cast<int>(c.cls);
}

// 8.4.1: H > 30 m and H/B > 1.5 both.
TEST(Gb50009_2012Wind, WhenTheAlongWindVibrationCounts) {
    EXPECT_TRUE(alongWindVibration(50, 2.5));
    EXPECT_FALSE(alongWindVibration(30, 3));
    EXPECT_FALSE(alongWindVibration(31, 1.5));
    EXPECT_TRUE(alongWindVibration(31, 1.6));
}

// F.2.2-1, -2 with H = 50, B = 20 (∛20 = 2.71442).
TEST(Gb50009_2012Wind, Periods) {
    EXPECT_NEAR(framePeriod(50, 20), 0.25 + 0.53e-3 * 2500 / 2.714418, 1e-6); // 0.7381 s
    EXPECT_NEAR(shearWallPeriod(50, 20), 0.03 + 0.03 * 50 / 2.714418, 1e-6);  // 0.5826 s
}

// 8.4.3–8.4.6 and table G.0.3 for the default building of the wind page: H = 50, B = 20,
// class A, w0 = 0.75, frame, z = 10, ζ1 = 0.05.
TEST(Gb50009_2012Wind, VibrationFactorOfAFrameBuilding) {
    // 8.4.4-2: f1 = 1/0.73813 = 1.35477 Hz; x1 = 30·1.35477/√(1.28·0.75) = 40.643/0.97980 = 41.481.
    const double x1 = *resonanceX(1 / 0.7381342, roughnessCorrection(Roughness::A), 0.75);
    EXPECT_NEAR(x1, 41.481, 1e-3);
    // 8.4.4-1: x1² = 1720.7, (1 + x1²)^(4/3) = 20661; π/0.3·1720.7/20661 = 0.87323, R = 0.93447.
    const double r = *resonanceFactor(x1, 0.05);
    EXPECT_NEAR(r, 0.93446, 1e-4);
    // 8.4.6-1: 10·√(50 + 60·e^(−5/6) − 60)/50 = 10·√16.0759/50 = 0.80190.
    const double rhoZ = *verticalCorrelation(50);
    EXPECT_NEAR(rhoZ, 0.80190, 1e-5);
    // 8.4.6-2: 10·√(20 + 50·e^(−0.4) − 50)/20 = 10·√3.5160/20 = 0.93755.
    const double rhoX = *horizontalCorrelation(20);
    EXPECT_NEAR(rhoX, 0.93755, 1e-5);
    // Table G.0.3: z/H = 0.2 gives 0.08. Table 8.4.5-1, A: k = 0.944, a1 = 0.155, 50^0.155
    // = 1.83375. 8.4.5: Bz = 0.944·1.83375·0.93755·0.80190·0.08/1.28 = 0.081340.
    const double bz =
        *backgroundFactor(buildingBackground(Roughness::A), 50, rhoX, rhoZ, *modeShape(0.2), 1.28);
    EXPECT_NEAR(bz, 0.081340, 1e-5);
    // 8.4.3: βz = 1 + 2·2.5·0.12·0.081340·√(1 + 0.87323) = 1 + 0.048804·1.36866 = 1.06680.
    EXPECT_NEAR(vibrationFactor(turbulenceIntensity(Roughness::A), bz, r), 1.06680, 1e-4);
}

// The exam problem of a 100 m building (H/B = 2.5, city suburb: class B, w0 = 0.50 kN/m²,
// T1 = 2.00 s, βz at 80 m; 注册结构工程师 problem bank, solved there by the 2001 code's
// ξ·ν·φz/μz as 1.33), reworked by 8.4.3: x1 = 30·0.5/√0.5 = 21.213, R = 1.16727;
// ρz(100) = 0.71647, ρx(40) = 0.88270; Bz = 0.670·100^0.187·ρx·ρz·0.74/1.87 = 0.39671;
// βz = 1 + 2·2.5·0.14·0.39671·√(1 + 1.16727²) = 1.4268.
TEST(Gb50009_2012Wind, ExamBuildingReworked) {
    const double x1 = *resonanceX(0.5, roughnessCorrection(Roughness::B), 0.5);
    EXPECT_NEAR(x1, 21.2132, 1e-4);
    const double r = *resonanceFactor(x1, 0.05);
    EXPECT_NEAR(r, 1.16727, 1e-4);
    EXPECT_NEAR(heightFactor(80, Roughness::B), 1.87, 1e-12);
    const double bz =
        *backgroundFactor(buildingBackground(Roughness::B), 100, *horizontalCorrelation(40),
                          *verticalCorrelation(100), *modeShape(0.8), 1.87);
    EXPECT_NEAR(bz, 0.39671, 1e-4);
    EXPECT_NEAR(vibrationFactor(turbulenceIntensity(Roughness::B), bz, r), 1.4268, 1e-3);
}

// The bounds of 8.4.4-2, 8.4.5 and 8.4.6, and the ends of table G.0.3.
TEST(Gb50009_2012Wind, BoundsAndTableEnds) {
    EXPECT_DOUBLE_EQ(*resonanceX(0.1, 1, 1), 5); // 30·0.1/1 = 3 is taken as 5
    EXPECT_FALSE(resonanceX(1, 1, 0));
    EXPECT_FALSE(resonanceFactor(20, 0));
    EXPECT_DOUBLE_EQ(boundedHeight(400, Roughness::A), 300);
    EXPECT_DOUBLE_EQ(boundedHeight(400, Roughness::D), 400);
    EXPECT_FALSE(verticalCorrelation(0));
    EXPECT_FALSE(horizontalCorrelation(0));
    const struct {
        double u, phi;
    } shapes[] = {{0, 0}, {0.05, 0.01}, {0.25, 0.125}, {0.65, 0.56}, {1, 1}};
    for (const auto& s : shapes) EXPECT_NEAR(*modeShape(s.u), s.phi, 1e-12) << s.u;
    EXPECT_FALSE(modeShape(1.1));
    EXPECT_FALSE(modeShape(-0.1));
    EXPECT_FALSE(backgroundFactor(buildingBackground(Roughness::A), 50, 1, 1, 1, 0));
    // 8.1.1-1: 1.2·1.3·1.28·0.75 = 1.4976.
    EXPECT_NEAR(windLoad(1.2, 1.3, 1.28, 0.75), 1.4976, 1e-12);
}

} // namespace
} // namespace daimo::gb50009_2012
