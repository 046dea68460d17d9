// GB 50010-2010 (2015 edition) 6.2.10, 6.2.11, 6.2.14 and the minimum ratios of 8.5.1 with
// GB 55008-2021 4.4.6; each value worked by hand from the clause.
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/flexure.h"
#include "design/gb50010_2010/materials.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2010 {
namespace {

// 6.2.10-1, -2 with As′ = 0: x = h0 − √(h0² − 2M/(α1·fc·b)), As = α1·fc·b·x/fy.
TEST(Gb50010_2010Flexure, Rectangle) {
    const struct {
        const char* what;
        double m, fc, b, h0, fy, x, as;
    } cases[] = {
        // 2·100e6/(10·200) = 1e5; 500 − √(250000 − 1e5) = 500 − 387.298 = 112.702;
        // As = 10·200·112.702/300 = 751.35
        {"hand 6.2.10", 100e6, 10, 200, 500, 300, 112.702, 751.35},
        // Published: 300×500, as = 40, C20, HRB335, M = 160 kN·m: As = 1372.80 mm²
        // (33.wendadaohang.com/zd/cdR5P4PWh)
        {"C20 HRB335 M160", 160e6, 9.6, 300, 460, 300, 143.001, 1372.80},
        // Published: 250×600, as = 40, C30, HRB400, M = 39.55 kN·m: ξ = 0.036, As = 199.77 mm²
        // (m.777doc.com/doc-7438796, 矩形截面混凝土梁配筋计算)
        {"C30 HRB400 M39.55", 39.55e6, 14.3, 250, 560, 360, 20.117, 199.77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto x = compressionDepth(c.m, 1.0, c.fc, c.b, c.h0);
        ASSERT_TRUE(x);
        EXPECT_NEAR(*x, c.x, 0.005);
        EXPECT_NEAR(tensionSteel(1.0, c.fc, c.b, *x, c.fy), c.as, 0.05);
    }
    // 2M/(α1·fc·b) = h0² exactly, and beyond it: no section carries M; nor one of no width.
    EXPECT_FALSE(compressionDepth(250e6, 1.0, 10, 200, 500));
    EXPECT_FALSE(compressionDepth(300e6, 1.0, 10, 200, 500));
    EXPECT_FALSE(compressionDepth(100e6, 1.0, 10, 0, 500));
}

// 6.2.10-1, -2 read back from the bars: x = fy·As/(α1·fc·b), M = α1·fc·b·x·(h0 − x/2). C60
// (α1 0.98, fc 27.5), b 250, h0 465, 1000 mm² of fy 360: x = 360000/6737.5 = 53.432,
// M = 360000·(465 − 26.716) = 157.782e6 N·mm.
TEST(Gb50010_2010Flexure, BlockOfTheBarsGiven) {
    const double x = blockDepth(1000, 360, 0.98, 27.5, 250);
    EXPECT_NEAR(x, 53.432, 0.0005);
    EXPECT_NEAR(blockMoment(0.98, 27.5, 250, x, 465), 157.782e6, 0.001e6);
}

// 6.2.10-1, -2 with compression bars, 6.2.14 below 2as′, 6.2.10-3, -4 on the depth.
TEST(Gb50010_2010Flexure, CompressionBars) {
    // 360·628·(465 − 35) = 97,214,400 N·mm
    EXPECT_DOUBLE_EQ(compressionBarsMoment(360, 628, 465, 35), 97214400);
    // (14.3·250·100 + 360·628)/360 = (357500 + 226080)/360 = 1621.06
    EXPECT_NEAR(doublyTensionSteel(1.0, 14.3, 250, 100, 360, 628, 360), 1621.06, 0.01);
    // 120e6/(360·(465 − 35)) = 775.19
    EXPECT_NEAR(steelAboutCompressionBars(120e6, 360, 465, 35), 775.19, 0.01);
    // ξb·h0 of C30 HRB400 at h0 = 465: 0.5176·465 = 240.7
    const double xib = limitCompressionRatio(0.8, 360, 30, 2.0e5);
    EXPECT_TRUE(withinBalancedDepth(240.0, xib, 465));
    EXPECT_FALSE(withinBalancedDepth(241.0, xib, 465));
}

// 6.2.11-1 … -3 on a T section with the flange in compression.
TEST(Gb50010_2010Flexure, TeeSection) {
    // Published: b = 250, bf′ = 600, h = 800, hf′ = 100, as = 60, C25: α1·fc·bf′·hf′·(h0 − hf′/2)
    // = 492.66 kN·m ≥ M = 486, the first type (chaoshi.m.zjtcn.com/classifydetails/1587135).
    EXPECT_NEAR(flangeMoment(1.0, 11.9, 600, 100, 740) / 1e6, 492.66, 0.005);
    // The overhangs' term: 11.9·350·100·690 = 287.385 kN·m
    EXPECT_NEAR(flangeMoment(1.0, 11.9, 350, 100, 740) / 1e6, 287.385, 0.0005);
    // 11.9·(250·150 + 350·100)/300 = 11.9·72500/300 = 2875.83
    EXPECT_NEAR(teeSteel(1.0, 11.9, 250, 150, 600, 100, 300), 2875.83, 0.01);
}

// 8.5.1 table 8.5.1 and note 2, GB 55008-2021 4.4.6; 9.2.9-3.
TEST(Gb50010_2010Detailing, MinimumRatios) {
    const struct {
        const char* what;
        double ft, fy, beam, slab;
    } cases[] = {
        {"C30 HRB400: 45·1.43/360 = 0.179 < 0.20", 1.43, 360, 0.20, 0.20},
        {"C30 HPB300: 45·1.43/270 = 0.2383", 1.43, 270, 0.23833, 0.23833},
        {"C30 HRB500: 0.148, a slab takes 0.15", 1.43, 435, 0.20, 0.15},
        {"C60 HRB500: 45·2.04/435 = 0.2110", 2.04, 435, 0.21103, 0.21103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(flexuralMinimumRatio(c.ft, c.fy), c.beam, 5e-5);
        EXPECT_NEAR(slabMinimumRatio(c.ft, c.fy), c.slab, 5e-5);
    }
    // 0.24·1.43/270 = 0.127 % (the check of 13l.net/index.php/l/305126364331096164)
    EXPECT_NEAR(stirrupMinimumRatio(1.43, 270), 0.0012711, 1e-7);
}

} // namespace
} // namespace daimo::gb50010_2010
