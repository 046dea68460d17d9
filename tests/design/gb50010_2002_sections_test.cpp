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

TEST(LimitCompressionRatio, WorkedValues) {
    struct Case {
        const char* what;
        double beta1, fy, grade, es;
        Strain strain;
        double xib;
    };
    const Case cases[] = {
        {"C30 fy300 uncapped: eps 0.0035", 0.8, 300, 30, 200000, Strain::Uncapped, 0.56},
        {"C30 fy300 capped: eps 0.0033", 0.8, 300, 30, 200000, Strain::Capped, 0.55},
        {"C20 fy300 uncapped: eps 0.0036", 0.8, 300, 20, 200000, Strain::Uncapped,
         0.8 * 720 / 1020},
        {"C20 fy300 capped", 0.8, 300, 20, 200000, Strain::Capped, 0.55},
        {"C50 boundary uncapped", 0.8, 300, 50, 200000, Strain::Uncapped, 0.55},
        {"C50 boundary capped", 0.8, 300, 50, 200000, Strain::Capped, 0.55},
        {"C60 fy360 uncapped: eps 0.0032", 0.78, 360, 60, 200000, Strain::Uncapped, 0.4992},
        {"C60 fy360 capped: cap not applied above C50", 0.78, 360, 60, 200000, Strain::Capped,
         0.4992},
        {"HPB235 Es 210000, C25 capped", 0.8, 210, 25, 210000, Strain::Capped, 0.8 * 693 / 903},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(limitCompressionRatio(c.beta1, c.fy, c.grade, c.es, c.strain), c.xib, 1e-12);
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

// A 300 mm C30 wall with 16 @ 100, cover 30.
class CrackWidthTest : public testing::Test {
protected:
    double mk = 60, as = 2010.6176, h = 300, ho = 260, ftk = 2.01, deq = 16, coverField = 30;
    Cover cover = Cover::Field;
    PsiFloor psi = PsiFloor::Floor;
    CrackResult run() const { return crackWidth(mk, as, h, ho, ftk, deq, cover, coverField, psi); }
};

TEST_F(CrackWidthTest, WorkedValues) {
    const CrackResult r = run();
    EXPECT_DOUBLE_EQ(r.ate, 150000);
    EXPECT_NEAR(r.rhoteRaw, 0.013404117333333333, 1e-15);
    EXPECT_NEAR(r.rhote, 0.013404117333333333, 1e-15);
    EXPECT_FALSE(r.floored);
    EXPECT_NEAR(r.sigmask, 131.92562792145083, 1e-10);
    EXPECT_NEAR(r.psi, 0.36117425, 1e-12);
    EXPECT_NEAR(r.omega, 0.07629310486041566, 1e-14);
    EXPECT_LE(r.omega, crackLimit);
}

TEST_F(CrackWidthTest, CoverFiftyIgnoresTheField) {
    cover = Cover::Fifty;
    EXPECT_NEAR(run().omega, 0.09530471260881898, 1e-14);
    coverField = 20;
    EXPECT_NEAR(run().omega, 0.09530471260881898, 1e-14);
    cover = Cover::Field;
    coverField = 50;
    EXPECT_NEAR(run().omega, 0.09530471260881898, 1e-14);
}

TEST_F(CrackWidthTest, PsiFloorOption) {
    mk = 1; // sigma_sk about 2.2 N/mm2: psi far below zero
    const CrackResult floored = run();
    EXPECT_EQ(floored.psi, 0.0);
    EXPECT_EQ(floored.omega, 0.0);

    psi = PsiFloor::NoFloor;
    const CrackResult raw = run();
    EXPECT_NEAR(raw.psi, -43.229545, 1e-9);
    EXPECT_NEAR(raw.omega, -0.15219413758285444, 1e-14);
    EXPECT_DOUBLE_EQ(raw.sigmask, floored.sigmask);
}

TEST_F(CrackWidthTest, RhoteFloor) {
    struct Case {
        double as;
        double rhoteRaw;
        bool floored;
        double sigmask, psi, omega;
    };
    // 200 mm slab, ho 170, 12 mm bars: Ate = 100000.
    h = 200, ho = 170, deq = 12, mk = 20;
    const Case cases[] = {
        {990, 0.0099, true, 136.59242868167817, 0.1435048175, 0.03149008534482761},
        {1000, 0.01, false, 135.2265043948614, 0.13384325, 0.029076292241379333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.as);
        as = c.as;
        const CrackResult r = run();
        EXPECT_DOUBLE_EQ(r.ate, 100000);
        EXPECT_DOUBLE_EQ(r.rhoteRaw, c.rhoteRaw);
        EXPECT_DOUBLE_EQ(r.rhote, 0.01);
        EXPECT_EQ(r.floored, c.floored);
        EXPECT_NEAR(r.sigmask, c.sigmask, 1e-10);
        EXPECT_NEAR(r.psi, c.psi, 1e-12);
        EXPECT_NEAR(r.omega, c.omega, 1e-14);
    }
}

// Every impossible input refuses the step instead of producing inf or nan, and the pages show the
// refusal's own message.
TEST(DesignGuards, RefusalsAndTheirMessages) {
    auto crack = [](double mk, double as, double h, double ho) {
        return [=] { crackWidth(mk, as, h, ho, 2.01, 16, Cover::Field, 30, PsiFloor::Floor); };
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
        {"crack As 0", crack(60, 0, 300, 260), "钢筋面积As不能为0"},
        {"crack Mk 0", crack(0, 2010, 300, 260), "钢筋应力σsk为0（弯矩Mk不能为0）"},
        {"xib Es 0", [] { limitCompressionRatio(0.8, 300, 30, 0, Strain::Uncapped); },
         "钢筋弹性模量Es不能为0"},
        {"xib denominator 0",
         [] { limitCompressionRatio(0.8, -(200000.0 * 0.0033), 30, 200000, Strain::Capped); },
         "相对界限受压区高度ξb无法计算（分母为0）"},
        {"nan moment", [] { rectFlexure(nan, 260, 14.3, 1.0, 1000, 300); }, "输入数值无效"},
        {"inf spacing", [] { barAreaPerMetre(16, inf); }, "输入数值无效"},
        {"nan ho", [] { reinforcementRatio(1000, nan); }, "输入数值无效"},
        {"nan grade", [] { limitCompressionRatio(0.8, 300, nan, 200000, Strain::Capped); },
         "输入数值无效"},
        {"inf Mk", crack(inf, 2010, 300, 260), "输入数值无效"},
        {"nan cover field",
         [] { crackWidth(60, 2010, 300, 260, 2.01, 16, Cover::Field, nan, PsiFloor::Floor); },
         "输入数值无效"},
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

TEST(DesignGuards, UnusedCoverFieldIsNotRead) {
    const CrackResult r =
        crackWidth(60, 2010.6176, 300, 260, 2.01, 16, Cover::Fifty, nan, PsiFloor::Floor);
    EXPECT_NEAR(r.omega, 0.09530471260881898, 1e-14);
}

} // namespace
} // namespace daimo::gb50010_2002
