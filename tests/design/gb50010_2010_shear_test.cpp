// GB 50010-2010 (2015 edition) 6.3.1, 6.3.4, 4.2.3 and the seismic 11.1.6, 11.3.1, 11.3.3,
// 11.3.4, 11.3.6, 11.3.9; each value worked by hand from the clause or from the source named.
#include "design/gb50010_2010/seismic.h"
#include "design/gb50010_2010/shear.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2010 {
namespace {

// 6.3.1: 0.25 up to hw/b = 4, 0.2 from 6, straight between.
TEST(Gb50010_2010Shear, SectionCoefficient) {
    const double cases[][2] = {{2, 0.25}, {4, 0.25}, {5, 0.225}, {5.5, 0.2125}, {6, 0.2}, {8, 0.2}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(sectionCoefficient(c[0]), c[1]) << c[0];
    // 0.25·1·14.3·250·665 = 594.34 kN (13l.net/index.php/l/305126364331096164: 594.3 kN)
    EXPECT_NEAR(sectionLimit(0.25, 1.0, 14.3, 250, 665) / 1000, 594.3, 0.05);
}

// 6.3.4: αcv = 0.7, or 1.75/(λ + 1) with λ held to 1.5…3; fyv at most 360 (4.2.3).
TEST(Gb50010_2010Shear, Coefficients) {
    const double cases[][2] = {{1.0, 0.7}, {1.5, 0.7}, {2.0, 1.75 / 3}, {3.0, 0.4375}, {4, 0.4375}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(alphaCvConcentrated(c[0]), c[1]) << c[0];
    EXPECT_DOUBLE_EQ(stirrupStrength(270), 270);
    EXPECT_DOUBLE_EQ(stirrupStrength(435), 360);
}

// 6.3.4-2 for the stirrups, fyv·Asv/s·h0 with coefficient 1.0 (1.25 in the 2002 edition).
TEST(Gb50010_2010Shear, Stirrups) {
    // Published: V = 187.5 kN, λ = 2.26, C30, b = 250, h0 = 665, HPB300: Asv/s = 0.334
    // (13l.net/index.php/l/305126364331096164).
    EXPECT_NEAR(stirrupArea(187500, alphaCvConcentrated(2.26), 1.43, 250, 665, 270, 1), 0.334,
                0.0005);
    // Hand: 0.7·1.27·300·565 = 150685.5; 100·(300000 − 150685.5)/(210·565) = 125.84
    EXPECT_NEAR(stirrupArea(300000, 0.7, 1.27, 300, 565, 210, 100), 125.84, 0.005);
    EXPECT_NEAR(concreteShear(0.7, 1.27, 300, 565), 150685.5, 1e-6);
}

// 11.3.3-1, 11.3.4 with γRE = 0.85 (table 11.1.6).
TEST(Gb50010_2010Seismic, SectionAndStirrups) {
    // 0.20·1·14.3·250·565/0.85 = 475,264.7 N
    EXPECT_NEAR(seismicSectionLimit(1.0, 14.3, 250, 565), 475264.7, 0.1);
    // 100·(0.85·200000 − 0.6·0.7·1.43·250·565)/(360·565) = 100·85165.25/203400 = 41.871
    EXPECT_NEAR(seismicStirrupArea(200000, 0.7, 1.43, 250, 565, 360, 100), 41.871, 0.0005);
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::One), 0.25);
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::Three), 0.35);
    EXPECT_FALSE(seismicDepthRatio(SeismicGrade::Four));
}

// Table 11.3.6-1 and 11.3.9 with C30, HRB400, HPB300 stirrups (ft = 1.43, fy = 360, fyv = 270).
TEST(Gb50010_2010Seismic, DetailingMinimums) {
    const struct {
        SeismicGrade grade;
        double rhoSv, support, midspan;
    } cases[] = {
        // 0.30·1.43/270; max(80·1.43/360 = 0.3178, 0.40); max(65·1.43/360 = 0.2582, 0.30)
        {SeismicGrade::One, 0.30 * 1.43 / 270, 0.40, 0.30},
        // max(65·1.43/360 = 0.2582, 0.30); max(55·1.43/360 = 0.2185, 0.25)
        {SeismicGrade::Two, 0.28 * 1.43 / 270, 0.30, 0.25},
        // max(55·1.43/360 = 0.2185, 0.25); max(45·1.43/360 = 0.1788, 0.20)
        {SeismicGrade::Three, 0.26 * 1.43 / 270, 0.25, 0.20},
        {SeismicGrade::Four, 0.26 * 1.43 / 270, 0.25, 0.20},
    };
    for (const auto& c : cases) {
        const BeamDetailing d = beamDetailing(c.grade, 1.43, 360, 270);
        EXPECT_DOUBLE_EQ(d.rhoSv, c.rhoSv);
        EXPECT_DOUBLE_EQ(d.rhoS, c.support);
        EXPECT_DOUBLE_EQ(d.rhoM, c.midspan);
    }
    // With HRB335 (fy = 300) and C50 (ft = 1.89) the ft/fy terms govern: 80·1.89/300 = 0.504.
    EXPECT_NEAR(beamDetailing(SeismicGrade::One, 1.89, 300, 270).rhoS, 0.504, 1e-12);
}

} // namespace
} // namespace daimo::gb50010_2010
