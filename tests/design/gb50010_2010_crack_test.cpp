#include "design/gb50010_2010/crack.h"

#include "design/outcome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace daimo::gb50010_2010 {
namespace {

struct Expected {
    double rhote, sigmasq, psiRaw, psi, omega;
    PsiBound psiBound;
    CoverBound coverBound;
};

void expectWidth(const CrackSection& s, const Expected& e, double tolerance) {
    const CrackResult r = crackWidth(s);
    EXPECT_NEAR(r.rhote, e.rhote, tolerance * e.rhote);
    EXPECT_NEAR(r.sigmas, e.sigmasq, tolerance * e.sigmasq);
    EXPECT_NEAR(r.psiRaw, e.psiRaw, tolerance * std::abs(e.psiRaw));
    EXPECT_NEAR(r.psi, e.psi, tolerance * e.psi);
    EXPECT_NEAR(r.omega, e.omega, tolerance * e.omega);
    EXPECT_EQ(r.psiBound, e.psiBound);
    EXPECT_EQ(r.coverBound, e.coverBound);
    EXPECT_FALSE(r.compressed);
}

// 7.1.2-1 … 7.1.2-4 and 7.1.4-3 worked by hand for a 1000 mm strip (relative tolerance 1e-5).
TEST(Gb50010_2010Crack, WidthByClause) {
    const struct {
        const char* why;
        CrackSection s;
        Expected e;
    } cases[] = {
        // Ate 250000, ρte 0.006 → 0.01; σsq = 100e6/(0.87·450·1500) = 170.285;
        // ψ = 1.1 − 0.65·2.01/(0.01·170.285) = 0.332758; ω = 1.9·ψ·σsq/2e5·(57 + 160) = 0.116812.
        {"7.1.2 ρte floor",
         {100e6, 1500, 500, 450, 30, 20, 1.0, 2.01, 2e5},
         {0.01, 170.2852, 0.332758, 0.332758, 0.116812, PsiBound::None, CoverBound::None}},
        // cs 70 > 65: the 1.9cs term is 1.9·65 = 123.5, ω = 5.38288e-4·(123.5 + 160).
        {"7.1.2 cs at most 65",
         {100e6, 1500, 500, 450, 70, 20, 1.0, 2.01, 2e5},
         {0.01, 170.2852, 0.332758, 0.332758, 0.152610, PsiBound::None, CoverBound::Capped}},
        // ρte 7500/150000 = 0.05, σsq 300: ψ = 1.1 − 1.3065/15 = 1.0129 → 1.0;
        // ω = 1.9·1.0·300/2e5·(57 + 32) = 0.25365.
        {"7.1.2 ψ at most 1.0",
         {489.375e6, 7500, 300, 250, 30, 20, 1.0, 2.01, 2e5},
         {0.05, 300.0, 1.0129, 1.0, 0.25365, PsiBound::High, CoverBound::None}},
        // Plain bars (table 7.1.2-2 ν 0.7, deq = 12/0.7), Es 2.1e5: σsq = 60e6/(0.87·200·1000)
        // = 344.828, ψ = 1.1 − 1.3065/3.44828 = 0.721115, ω = 1.9·ψ·σsq/2.1e5·(47.5 + 137.143)
        // = 0.415407.
        {"7.1.2-3 deq of plain bars",
         {60e6, 1000, 250, 200, 25, 12, 0.7, 2.01, 2.1e5},
         {0.01, 344.8276, 0.721115, 0.721115, 0.415407, PsiBound::None, CoverBound::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectWidth(c.s, c.e, 1e-5);
    }
}

// Published examples by GB 50010-2010 7.1.2, compared within the rounding of their printed
// values (relative 1 %).
TEST(Gb50010_2010Crack, PublishedExamples) {
    const struct {
        const char* source;
        CrackSection s;
        Expected e;
    } cases[] = {
        // Slab of a calculation book (m.qiqiwenku.com/docx/885345): h 120, φ8@200 (As 251), C25
        // ftk 1.78, σsq 39.785, ρte 0.0042 → 0.01, ψ −1.808 → 0.2, c < 20 → 20, ωmax 0.0077 mm;
        // h0 taken as 100 mm to give its σsq.
        {"qiqiwenku 885345 slab",
         {0.86878e6, 251, 120, 100, 15, 8, 1.0, 1.78, 2e5},
         {0.01, 39.785, -1.808, 0.2, 0.0077, PsiBound::Low, CoverBound::Raised}},
        // Beam 250×500 of a worked solution (hjuga.com/20241230/1/991656): C20 ftk 1.54, Es
        // 2.1e5, As 1388, h0 465, c 25, deq taken as 20, Mq 139.32 kN·m; ρte = 1388/62500 =
        // 0.0222, σsq 248.11, ψ 0.92, ωmax 0.246 mm. Its Ate = 0.5·250·500 is that of the
        // 1000 mm strip with h = 125.
        {"hjuga 991656 beam",
         {139.32e6, 1388, 125, 465, 25, 20, 1.0, 1.54, 2.1e5},
         {0.0222, 248.11, 0.92, 0.92, 0.246, PsiBound::None, CoverBound::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        expectWidth(c.s, c.e, 0.01);
    }
}

TEST(Gb50010_2010Crack, BarsInCompressionHaveNoWidth) {
    const CrackResult r = crackWidth({-50e6, 1500, 500, 450, 30, 20, 1.0, 2.01, 2e5});
    EXPECT_TRUE(r.compressed);
    EXPECT_EQ(r.omega, 0.0);
}

TEST(Gb50010_2010Crack, RefusesUndefinedSections) {
    const struct {
        CrackSection s;
        design::Undefined why;
    } cases[] = {
        {{100e6, 1500, 500, 0, 30, 20, 1.0, 2.01, 2e5}, design::Undefined::ZeroDepth},
        {{100e6, 1500, 500, -10, 30, 20, 1.0, 2.01, 2e5}, design::Undefined::NoDepth},
        {{100e6, 0, 500, 450, 30, 20, 1.0, 2.01, 2e5}, design::Undefined::ZeroSteel},
        {{0, 1500, 500, 450, 30, 20, 1.0, 2.01, 2e5}, design::Undefined::ZeroStress},
        {{100e6, 1500, 0, 450, 30, 20, 1.0, 2.01, 2e5}, design::Undefined::ZeroHeight},
        {{100e6, 1500, 500, 450, 30, 20, 1.0, 2.01, 0}, design::Undefined::ZeroEs},
    };
    for (const auto& c : cases) {
        try {
            crackWidth(c.s);
            ADD_FAILURE() << "no refusal";
        } catch (const design::Refusal& r) {
            EXPECT_EQ(r.why(), c.why);
        }
    }
}

// Table 3.4.5: wlim 0.3 mm in class 一, 0.2 mm in 二a … 三b; tables 4.2.5 and 7.1.2-2: HPB300
// (fy 270) plain, Es 2.1×10⁵, the ribbed steels 2.0×10⁵.
TEST(Gb50010_2010Crack, LimitAndBarsByFy) {
    EXPECT_DOUBLE_EQ(crackWidthLimit(Exposure::One), 0.3);
    for (Exposure e : {Exposure::TwoA, Exposure::TwoB, Exposure::ThreeA, Exposure::ThreeB})
        EXPECT_DOUBLE_EQ(crackWidthLimit(e), 0.2);
    EXPECT_DOUBLE_EQ(bondOfFy(270), 0.7);
    EXPECT_DOUBLE_EQ(modulusOfFy(270), 2.1e5);
    for (double fy : {300.0, 360.0, 435.0}) {
        EXPECT_DOUBLE_EQ(bondOfFy(fy), 1.0);
        EXPECT_DOUBLE_EQ(modulusOfFy(fy), 2.0e5);
    }
}

} // namespace
} // namespace daimo::gb50010_2010
