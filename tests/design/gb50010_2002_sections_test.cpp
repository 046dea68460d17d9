#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include "app/errors.h"
#include "design/outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace daimo::gb50010_2002 {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// GB 50010-2002 7.1.4-1 with εcu of 7.1.2-5 (0.0033 up to C50, then 0.0033 − (fcu,k − 50)×10⁻⁵).
TEST(LimitCompressionRatio, WorkedValues) {
    struct Case {
        const char* what;
        double beta1, fy, grade, es;
        double xib;
    };
    const Case cases[] = {
        {"C30 fy300: eps 0.0033, 0.8/(1 + 300/660)", 0.8, 300, 30, 200000, 0.55},
        {"C20 fy300: eps held at 0.0033", 0.8, 300, 20, 200000, 0.55},
        {"C50 boundary", 0.8, 300, 50, 200000, 0.55},
        {"C60 fy360: eps 0.0032, 0.78/(1 + 360/640)", 0.78, 360, 60, 200000, 0.4992},
        {"HPB235 Es 210000, C25: 0.8/(1 + 210/693)", 0.8, 210, 25, 210000, 0.8 * 693 / 903},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(limitCompressionRatio(c.beta1, c.fy, c.grade, c.es), c.xib, 1e-12);
    }
}

TEST(RectFlexure, WorkedValues) {
    struct Case {
        const char* what;
        double m, ho, fc, alpha1, b, fy;
        double x, as;
    };
    const Case cases[] = {
        // 2 * 50e6 / 10000 = 10000 = ho^2 exactly
        {"D exactly 0 gives x = ho", 50, 100, 10, 1.0, 1000, 300, 100, 10000.0 * 100 / 300},
        {"C30 wall strip", 100, 260, 14.3, 1.0, 1000, 300, 28.453058724616255, 1356.2624658733748},
        {"C60 alpha1 0.98, fy 360", 300, 400, 27.5, 0.98, 1000, 360, 28.87124988069087,
         2161.3338452350526},
        {"narrow beam b 250", 100, 460, 14.3, 1.0, 250, 300, 65.46743600059574, 780.1536123404326},
        {"no moment", 0, 260, 14.3, 1.0, 1000, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = rectFlexure(c.m, c.ho, c.fc, c.alpha1, c.b, c.fy);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->x, c.x, 1e-9);
        EXPECT_NEAR(r->as, c.as, 1e-9);
    }
}

TEST(RectFlexure, NoSolutionWhenDNegative) {
    // Just beyond the D = 0 case above, and a clearly overloaded thin wall.
    EXPECT_FALSE(rectFlexure(50.0001, 100, 10, 1.0, 1000, 300).has_value());
    EXPECT_FALSE(rectFlexure(1000, 160, 14.3, 1.0, 1000, 300).has_value());
}

TEST(BarAreaPerMetre, UsesPiAsFiveDecimals) {
    struct Case {
        double d, s, as;
    };
    const Case cases[] = {
        {16, 100, 2010.6176}, // full pi would give 2010.6193
        {12, 200, 565.4862},
        {10, 150, 100 * 3.14159 * 1000 / 4 / 150},
        {25, 125, 3926.9875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << "@" << c.s);
        EXPECT_NEAR(barAreaPerMetre(c.d, c.s), c.as, 1e-9);
    }
}

TEST(ReinforcementRatio, PercentOfMetreStrip) {
    EXPECT_NEAR(reinforcementRatio(2010.6176, 260), 0.7733144615384616, 1e-12);
    EXPECT_DOUBLE_EQ(reinforcementRatio(1000, 200), 0.5);
}

// A 300 mm C30 wall with 16 @ 100 (As 2010.6176), ho 260, cover 30, ribbed bars, Es 200000.
class CrackWidthTest : public testing::Test {
protected:
    CrackSection s{60e6, 2010.6176, 300, 260, 30, 16, 1.0, 2.01, 200000};
};

// 8.1.2-1, -2 worked by hand: Ate = 0.5·1000·300 = 150000, ρte = 2010.6176/150000 = 0.0134041,
// σsk = 60e6/(0.87·260·2010.6176) = 131.926, ψ = 1.1 − 0.65·2.01/(0.0134041·131.926) = 0.36117,
// ωmax = 2.1·0.36117·131.926/200000·(1.9·30 + 0.08·16/0.0134041) = 2.1·0.36117·131.926/200000
// ·(57 + 95.493) = 0.07629 mm.
TEST_F(CrackWidthTest, WorkedValues) {
    const CrackResult r = crackWidth(s);
    EXPECT_DOUBLE_EQ(r.ate, 150000);
    EXPECT_NEAR(r.rhoteRaw, 0.0134041173, 1e-9);
    EXPECT_NEAR(r.rhote, 0.0134041173, 1e-9);
    EXPECT_FALSE(r.floored);
    EXPECT_NEAR(r.sigmas, 131.925628, 1e-5);
    EXPECT_NEAR(r.psi, 0.36117425, 1e-8);
    EXPECT_EQ(r.psiBound, PsiBound::None);
    EXPECT_DOUBLE_EQ(r.deq, 16);
    EXPECT_DOUBLE_EQ(r.c, 30);
    EXPECT_EQ(r.coverBound, CoverBound::None);
    EXPECT_NEAR(r.omega, 0.0762931, 1e-7);
}

// The bounds of 8.1.2, each on the section above.
TEST_F(CrackWidthTest, ClauseBounds) {
    struct Case {
        const char* what;
        double mk, as, c, nu;
        double psiRaw, psi;
        PsiBound bound;
        double deq, cover, omega;
    };
    const Case cases[] = {
        // σsk = 20e6/(0.87·260·2010.6176) = 43.975; ψ = 1.1 − 1.3065/(0.0134041·43.975) = −1.1165
        // < 0.2, taken 0.2: ωmax = 2.1·0.2·43.975/200000·152.493 = 0.014082 mm.
        {"psi below 0.2 taken as 0.2", 20, 2010.6176, 30, 1.0, -1.11647725, 0.2, PsiBound::Low, 16,
         30, 0.0140824},
        // 16 @ 50, As 4021.2352: ρte = 0.0268082, σsk = 500e6/(0.87·260·4021.2352) = 549.690;
        // ψ = 1.1 − 1.3065/(0.0268082·549.690) = 1.01134 > 1.0, taken 1.0:
        // ωmax = 2.1·1.0·549.690/200000·(57 + 0.08·16/0.0268082) = 0.60457 mm.
        {"psi above 1.0 taken as 1.0", 500, 4021.2352, 30, 1.0, 1.01134091, 1.0, PsiBound::High, 16,
         30, 0.604570},
        // Table 8.1.2-2, plain bars ν = 0.7: deq = 16/0.7 = 22.857;
        // ωmax = 2.1·0.36117·131.926/200000·(57 + 0.08·22.857/0.0134041) = 0.096768 mm.
        {"plain bars: deq = d/0.7", 60, 2010.6176, 30, 0.7, 0.36117425, 0.36117425, PsiBound::None,
         16 / 0.7, 30, 0.0967684},
        // c = 15 < 20 taken as 20: ωmax = 2.1·0.36117·131.926/200000·(38 + 95.493) = 0.066787 mm.
        {"cover 15 taken as 20", 60, 2010.6176, 15, 1.0, 0.36117425, 0.36117425, PsiBound::None, 16,
         20, 0.0667873},
        {"cover 20 kept", 60, 2010.6176, 20, 1.0, 0.36117425, 0.36117425, PsiBound::None, 16, 20,
         0.0667873},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.m = c.mk * 1e6, s.as = c.as, s.c = c.c, s.nu = c.nu;
        const CrackResult r = crackWidth(s);
        EXPECT_NEAR(r.psiRaw, c.psiRaw, 1e-7);
        EXPECT_NEAR(r.psi, c.psi, 1e-7);
        EXPECT_EQ(r.psiBound, c.bound);
        EXPECT_NEAR(r.deq, c.deq, 1e-12);
        EXPECT_DOUBLE_EQ(r.c, c.cover);
        EXPECT_EQ(r.coverBound, c.c < 20 ? CoverBound::Raised : CoverBound::None);
        EXPECT_NEAR(r.omega, c.omega, 1e-6);
    }
}

// Mk against the bars' face: σsk = −60e6/(0.87·260·2010.6176) = −131.93 < 0, the bars are not in
// tension and have no crack width (a negative ωmax is no width).
TEST_F(CrackWidthTest, BarsInCompressionHaveNoWidth) {
    s.m = -60e6;
    const CrackResult r = crackWidth(s);
    EXPECT_NEAR(r.sigmas, -131.925628, 1e-5);
    EXPECT_TRUE(r.compressed);
    EXPECT_EQ(r.omega, 0.0);
    s.m = 60e6;
    EXPECT_FALSE(crackWidth(s).compressed);
}

// 8.1.2: ρte < 0.01 is taken as 0.01. 200 mm slab, ho 170, 12 mm bars, Mk 20: Ate = 100000.
// As 990: ρte 0.0099 → 0.01, σsk = 20e6/(0.87·170·990) = 136.592,
// ψ = 1.1 − 0.65·2.01/(0.01·136.592) = 0.1435 < 0.2 → 0.2,
// ωmax = 2.1·0.2·136.592/200000·(57 + 0.08·12/0.01) = 0.043887 mm.
// As 1000: ρte 0.01 exactly, σsk = 135.227, ψ = 0.1338 → 0.2, ωmax = 0.043448 mm.
TEST_F(CrackWidthTest, RhoteFloor) {
    struct Case {
        double as;
        double rhoteRaw;
        bool floored;
        double sigmask, omega;
    };
    s.h = 200, s.ho = 170, s.d = 12, s.m = 20e6;
    const Case cases[] = {
        {990, 0.0099, true, 136.592429, 0.0438871},
        {1000, 0.01, false, 135.226504, 0.0434483},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.as);
        s.as = c.as;
        const CrackResult r = crackWidth(s);
        EXPECT_DOUBLE_EQ(r.ate, 100000);
        EXPECT_DOUBLE_EQ(r.rhoteRaw, c.rhoteRaw);
        EXPECT_DOUBLE_EQ(r.rhote, 0.01);
        EXPECT_EQ(r.floored, c.floored);
        EXPECT_NEAR(r.sigmas, c.sigmask, 1e-5);
        EXPECT_EQ(r.psiBound, PsiBound::Low);
        EXPECT_NEAR(r.omega, c.omega, 1e-6);
    }
}

// Table 8.1.2-2 by the bars' fy: fy 210 is HPB235 (plain, 0.7); the ribbed steels and an fy of
// no table steel take 1.0.
TEST(BondOfFy, PlainOnlyForHpb235) {
    EXPECT_DOUBLE_EQ(bondOfFy(210), 0.7);
    EXPECT_DOUBLE_EQ(bondOfFy(300), 1.0);
    EXPECT_DOUBLE_EQ(bondOfFy(360), 1.0);
    EXPECT_DOUBLE_EQ(bondOfFy(310), 1.0);
}

// Every impossible input refuses the step instead of producing inf or nan, and the pages show the
// refusal's own message.
TEST(DesignGuards, RefusalsAndTheirMessages) {
    auto crack = [](double mk, double as, double h, double ho) {
        return [=] { crackWidth({mk * 1e6, as, h, ho, 30, 16, 1.0, 2.01, 200000}); };
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string text;
    };
    const Case cases[] = {
        {"spacing 0", [] { barAreaPerMetre(16, 0); }, "钢筋间距不能为0"},
        {"ratio ho 0", [] { reinforcementRatio(1000, 0); }, "截面有效高度ho不能为0"},
        {"flexure fy 0", [] { rectFlexure(100, 260, 14.3, 1.0, 1000, 0); }, "钢筋强度fy不能为0"},
        {"flexure fc 0", [] { rectFlexure(100, 260, 0, 1.0, 1000, 300); }, "混凝土强度fc不能为0"},
        {"flexure alpha1 0", [] { rectFlexure(100, 260, 14.3, 0, 1000, 300); }, "系数α1不能为0"},
        {"flexure b 0", [] { rectFlexure(100, 260, 14.3, 1.0, 0, 300); }, "截面宽度b不能为0"},
        {"crack h 0", crack(60, 2010, 0, 260), "截面高度h不能为0"},
        {"crack ho 0", crack(60, 2010, 300, 0), "截面有效高度ho不能为0"},
        {"crack ho below 0", crack(60, 2010, 300, -10),
         "截面有效高度ho不能小于0，请检查厚度和保护层"},
        {"crack As 0", crack(60, 0, 300, 260), "钢筋面积As不能为0"},
        {"crack Mk 0", crack(0, 2010, 300, 260), "钢筋应力σsk为0（弯矩Mk不能为0）"},
        {"xib Es 0", [] { limitCompressionRatio(0.8, 300, 30, 0); }, "钢筋弹性模量Es不能为0"},
        {"xib denominator 0", [] { limitCompressionRatio(0.8, -(200000.0 * 0.0033), 30, 200000); },
         "相对界限受压区高度ξb无法计算（分母为0）"},
        {"nan moment", [] { rectFlexure(nan, 260, 14.3, 1.0, 1000, 300); }, "输入数值无效"},
        {"inf spacing", [] { barAreaPerMetre(16, inf); }, "输入数值无效"},
        {"nan ho", [] { reinforcementRatio(1000, nan); }, "输入数值无效"},
        {"nan grade", [] { limitCompressionRatio(0.8, 300, nan, 200000); }, "输入数值无效"},
        {"inf Mk", crack(inf, 2010, 300, 260), "输入数值无效"},
        {"nan cover",
         [] {
             crackWidth({60e6, 2010, 300, 260, nan, 16, 1.0, 2.01, 200000});
         },
         "输入数值无效"},
        {"crack Es 0",
         [] {
             crackWidth({60e6, 2010, 300, 260, 30, 16, 1.0, 2.01, 0});
         },
         "钢筋弹性模量Es不能为0"},
        {"bar area overflows", [] { barAreaPerMetre(1e200, 100); }, "计算结果超出数值范围"},
        {"flexure ho overflows", [] { rectFlexure(100, 1e200, 14.3, 1.0, 1000, 300); },
         "计算结果超出数值范围"},
        {"sigma overflows", crack(1e300, 2010, 300, 1e-100), "计算结果超出数值范围"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no refusal";
        } catch (const design::Refusal& e) {
            const auto shown = refusalMessage(e);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->text(), c.text);
            EXPECT_EQ(shown->title(), "无法计算");
        }
    }
}

TEST(Gb50010MinimumRatio, FlexureTakesTheLargerOf02And45FtOverFy) {
    struct Case {
        const char* clause;
        double ft, fy, rho;
    } cases[] = {
        {"9.5.1 C25 HRB335: 45 × 1.27 / 300 = 0.1905 < 0.2", 1.27, 300, 0.2},
        {"9.5.1 C25 HRB400: 45 × 1.27 / 360 = 0.159, no 0.1 floor in bending", 1.27, 360, 0.2},
        {"9.5.1 C40 HRB400: 45 × 1.71 / 360 = 0.21375", 1.71, 360, 0.21375},
        {"9.5.1 C40 HPB235: 45 × 1.71 / 210 = 0.366", 1.71, 210, 45 * 1.71 / 210},
        {"9.5.1 no ft: the 0.2 floor", 0, 300, 0.2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(flexuralMinimumRatio(c.ft, c.fy), c.rho, 1e-12) << c.clause;
}

} // namespace
} // namespace daimo::gb50010_2002
