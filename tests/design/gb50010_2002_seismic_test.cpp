// GB 50010-2002 11.3: seismic stirrups and the detailing minimums of frame beams, worked by hand.
#include "design/gb50010_2002/seismic.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(SeismicStirrupArea, Formula1134) {
    // C25 ft = 1.27, b = 250, h0 = 465, fyv = 210:
    // Asv = s·(0.85·V − 0.42·1.27·250·465)/(1.25·210·465) = s·(0.85·V − 62007.75)/122062.5
    struct Case {
        const char* what;
        double v, s, asv;
    };
    const Case cases[] = {
        {"11.3.4-1: V = 150 kN, s = 100", 150000, 100, 6549225.0 / 122062.5},
        {"11.3.4-1: γRE·V exactly the concrete's share", 62007.75 / 0.85, 100, 0},
        {"11.3.4-1: V = 50 kN gives a negative area", 50000, 100, -1950775.0 / 122062.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(seismicStirrupArea(c.v, 1.27, 250, 465, 210, c.s), c.asv, 1e-9) << c.what;
}

TEST(SeismicBeamSection, Clauses1131And1133) {
    // 11.3.1: x ≤ 0.25·h0 for 一级, 0.35·h0 for 二、三级, no limit for 四级.
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::One), 0.25);
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::Two), 0.35);
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::Three), 0.35);
    EXPECT_EQ(seismicDepthRatio(SeismicGrade::Four), std::nullopt);
    // 11.3.3-1, C25 βc = 1, fc = 11.9, b = 300, h0 = 565:
    // 0.20·1·11.9·300·565/0.85 = 403410/0.85 = 474600 N
    EXPECT_NEAR(seismicSectionLimit(1.0, 11.9, 300, 565), 474600, 1e-6);
    // C70 βc = 0.8667: 0.20·0.8667·31.8·250·465/0.85 = 640794.645/0.85 = 753876.05 N
    EXPECT_NEAR(seismicSectionLimit(0.8667, 31.8, 250, 465), 753876.05, 0.01);
}

TEST(BeamDetailing, ByGrade) {
    struct Case {
        const char* what;
        SeismicGrade grade;
        double ft, fy;
        BeamDetailing expected;
    };
    const Case cases[] = {
        // C30 ft 1.43, fy 300: 80·1.43/300 = 0.38133 < 0.40; 65·1.43/300 = 0.30983 > 0.30.
        {"11.3.6, 11.3.9 grade one",
         SeismicGrade::One,
         1.43,
         300,
         {0.30 * 1.43 / 210, 0.40, 65 * 1.43 / 300, 0.005, 1.2}},
        // 65·1.43/300 = 0.30983 > 0.30; 55·1.43/300 = 0.26217 > 0.25.
        {"11.3.6, 11.3.9 grade two",
         SeismicGrade::Two,
         1.43,
         300,
         {0.28 * 1.43 / 210, 65 * 1.43 / 300, 55 * 1.43 / 300, 0.004, 1.1}},
        // C20 ft 1.1, fy 360: 55·1.1/360 = 0.168 < 0.25; 45·1.1/360 = 0.1375 < 0.20.
        {"11.3.6, 11.3.9 grade three",
         SeismicGrade::Three,
         1.1,
         360,
         {0.26 * 1.1 / 210, 0.25, 0.20, 0.003, 1.0}},
        {"11.3.6, 11.3.9 grade four as three",
         SeismicGrade::Four,
         1.1,
         360,
         {0.26 * 1.1 / 210, 0.25, 0.20, 0.003, 1.0}},
        // C50 ft 1.89, fy 210: 80·1.89/210 = 0.72 > 0.40; 65·1.89/210 = 0.585 > 0.30.
        {"11.3.6 grade one, high ft/fy",
         SeismicGrade::One,
         1.89,
         210,
         {0.30 * 1.89 / 210, 0.72, 0.585, 0.005, 1.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BeamDetailing d = beamDetailing(c.grade, c.ft, c.fy, 210);
        EXPECT_NEAR(d.rhoSv, c.expected.rhoSv, 1e-12);
        EXPECT_NEAR(d.rhoS, c.expected.rhoS, 1e-12);
        EXPECT_NEAR(d.rhoM, c.expected.rhoM, 1e-12);
        EXPECT_DOUBLE_EQ(d.rhoT, c.expected.rhoT);
        EXPECT_DOUBLE_EQ(d.k, c.expected.k);
    }
}

} // namespace
} // namespace daimo::gb50010_2002
