// Roof slab: handbook coefficients, span-ratio bands, and inputs the calculation cannot go on
// with.
#include "airdefence/form16.h"
#include "support/page_fixture.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using daimo::slabMomentCoefficients;
using daimo::handbook::tabulatedRatio;
using daimo::test::Refusal;

const std::array<const char*, 4> supports{"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"};

TEST(SlabMomentCoefficients, RowsAsTabulated) {
    struct Row {
        const char* support;
        double ratio, kx, kxp, ky, kyp;
    };
    const Row rows[] = {
        {"四边固定", 0.75, 0.0296, 0.0701, 0.0130, 0.0565},
        {"四边固定", 1.00, 0.0176, 0.0513, 0.0176, 0.0513},
        // A long simple edge frees the short span x, a short one the long span y.
        {"单边长向简支", 0.50, 0.0588, 0.1146, 0.0103, 0.0784},
        {"单边短向简支", 0.95, 0.0252, 0.0631, 0.0172, 0.0558},
        {"相邻边简支", 0.55, 0.0530, 0.1140, 0.0153, 0.0785},
        {"相邻边简支", 1.00, 0.0249, 0.0677, 0.0249, 0.0677},
    };
    for (const Row& r : rows) {
        auto k = slabMomentCoefficients(r.support, r.ratio);
        ASSERT_TRUE(k) << r.support << " " << r.ratio;
        EXPECT_EQ(k->kx, r.kx);
        EXPECT_EQ(k->kxp, r.kxp);
        EXPECT_EQ(k->ky, r.ky);
        // The long-direction support coefficient is held in single precision.
        EXPECT_EQ(k->kyp, static_cast<double>(static_cast<float>(r.kyp)));
    }
}

TEST(SlabMomentCoefficients, ExactRatioAndSupportOnly) {
    EXPECT_FALSE(slabMomentCoefficients("四边固定", 0.53));
    EXPECT_FALSE(slabMomentCoefficients("四边固定", 0.7500001));
    EXPECT_FALSE(slabMomentCoefficients("四边固定", 1.05));
    EXPECT_FALSE(slabMomentCoefficients("两边简支", 0.75));
}

TEST(TabulatedRatio, BandsTakeTheirLowerBound) {
    const std::array<std::array<double, 2>, 14> cases{{{0.5, 0.5},
                                                       {0.52, 0.5},
                                                       {0.53, 0.55},
                                                       {0.5799, 0.55},
                                                       {0.58, 0.6},
                                                       {0.68, 0.7},
                                                       {0.75, 0.75},
                                                       {0.88, 0.9},
                                                       {0.9, 0.9},
                                                       {0.93, 1.0},
                                                       {0.95, 1.0},
                                                       {1.0, 1.0},
                                                       {0.49, 0.49},
                                                       {1.2, 1.2}}};
    for (const auto& c : cases) EXPECT_EQ(tabulatedRatio(c[0]), c[1]) << c[0];
}

TEST(TabulatedRatio, EveryRatioOfATwoWaySlabFindsItsRow) {
    for (int lx = 4000, ly = 2000; ly <= lx; ly += 7) {
        const double a = tabulatedRatio(static_cast<double>(ly) / lx);
        for (const char* s : supports) EXPECT_TRUE(slabMomentCoefficients(s, a)) << ly << " " << s;
    }
}

class Form16Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form16Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form16", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form16Blocked,
                         ::testing::Values(Refusal{"longSpan0", {"Text1=0"}},
                                           Refusal{"mu0", {"Text11=0"}},
                                           Refusal{"gradeNotInTable", {"Text10=42"}},
                                           Refusal{"steelNoItem", {"Combo2=HRB500"}},
                                           Refusal{"modeNoItem", {"Combo1=已知配筋"}},
                                           Refusal{"supportNoItem", {"Combo3=三边简支"}}),
                         daimo::test::refusalName);

TEST(Form16, MomentModeIgnoresSpansAndMu) {
    // Lx, μ and the support condition take no part in the moment mode.
    auto page = daimo::createPage("Form16");
    for (const char* a :
         {"choose:Combo1=已知弯矩求配筋", "Text1=0", "Text11=0", "Combo3=三边简支", "Command1"})
        ASSERT_FALSE(daimo::runAction(*page, a));
    EXPECT_TRUE(page->messages().empty());
    EXPECT_EQ(page->find("Text12")->text(), "735");
}

// The calculation on plain data: which checks speak, in which order, and which of them empty
// the report. The page's defaults: an air-defence slab 4000 × 3000, h 200, c 20, C30, HRB335.
daimo::Form16Inputs defaults() {
    daimo::Form16Inputs in;
    in.lx = 4000, in.ly = 3000, in.h = 200, in.c = 20, in.grade = 30;
    in.g = 4.5, in.q = 2, in.qe = 55, in.m = 50, in.mu = 0.8f;
    in.air = true;
    in.mode = "已知荷载求配筋", in.support = "四边固定", in.steel = "HRB335";
    return in;
}

TEST(Form16Calculate, ChecksSpeakInOrder) {
    struct Case {
        const char* what;
        std::function<void(daimo::Form16Inputs&)> change;
        std::vector<std::string> titles;
        bool emptied;
    };
    const Case cases[] = {
        {"defaults", [](daimo::Form16Inputs&) {}, {}, false},
        {"long span shorter, then a grade below C25",
         [](daimo::Form16Inputs& in) { in.lx = 3000, in.ly = 4000, in.grade = 20; },
         {"别看错！", "看看规范！"},
         true},
        {"μ above 1, then a thin slab: the thickness only warns",
         [](daimo::Form16Inputs& in) { in.mu = 1.2f, in.h = 180; },
         {"别玩火！", "提醒！"},
         true},
        {"a thin slab alone keeps the report",
         [](daimo::Form16Inputs& in) { in.h = 180; },
         {"提醒！"},
         false},
        {"a thin cover", [](daimo::Form16Inputs& in) { in.c = 15; }, {"看看规范！"}, true},
        {"an ordinary slab has no air-defence minimums",
         [](daimo::Form16Inputs& in) { in.air = false, in.grade = 20, in.h = 150, in.c = 15; },
         {},
         false},
        {"moment mode, a moment beyond the section",
         [](daimo::Form16Inputs& in) { in.mode = "已知弯矩求配筋", in.m = 5000; },
         {"详《砼规》7.2.1-3"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        daimo::Form16Inputs in = defaults();
        c.change(in);
        daimo::Notices said;
        const daimo::Form16Results out = daimo::form16Calculate(in, said);
        std::vector<std::string> titles;
        for (const daimo::Message& m : said.messages) titles.push_back(m.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(out.reportEmptied, c.emptied);
    }
}

TEST(Form16Calculate, ASimpleEdgeRaisesTheSteelOfTheDirectionItFrees) {
    // Defaults with qe = 150: p = 1.2·4.5 + 150 = 155.4, l = 3.0, ratio 0.75, μ = 0.8; first row
    // Mx = 1.25·kx·p·l² + My/6, x = 175 − √(175² − 2·Mx·10⁶/21.45/1000), As = 21.45·1000·x/405.
    struct Case {
        const char* support;
        double mxp, as1;
    };
    const Case cases[] = {
        // kx 0.0296, ky 0.0130: Mx 51.75 + 22.73/6 = 55.54, x 15.48; Mx' = 0.8·0.0701·p·9.
        {"四边固定", 78.43, 819.8},
        // kx 0.0354, ky 0.0214: Mx 61.89 + 37.41/6 = 68.12, x 19.20; Mx' = 0.8·0.0837·p·9.
        {"单边长向简支", 93.65, 1017.0},
        // kx 0.0335, ky 0.0137: Mx 58.57 + 23.95/6 = 62.56, x 17.55; Mx' = 0.8·0.0750·p·9.
        {"单边短向简支", 83.92, 929.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        daimo::Form16Inputs in = defaults();
        in.qe = 150, in.support = c.support;
        daimo::Notices said;
        const daimo::Form16Results out = daimo::form16Calculate(in, said);
        EXPECT_NEAR(out.mxp, c.mxp, 0.01);
        EXPECT_NEAR(out.rows[0].as, c.as1, 0.5);
    }
}

TEST(Form16Calculate, GradeOutsideTwentyToEightyStopsBeforeTheMaterials) {
    daimo::Form16Inputs in = defaults();
    in.grade = 85;
    in.steel = "HRB500"; // would be refused, were the materials looked up
    daimo::Notices said;
    const daimo::Form16Results out = daimo::form16Calculate(in, said);
    EXPECT_TRUE(out.gradeOutOfRange);
    ASSERT_EQ(said.messages.size(), 1u);
    EXPECT_EQ(said.messages[0].text, "请正确输入混凝土强度等级！");
}

TEST(Form16Calculate, LimitRatioAndMinimumSteel) {
    // 7.1.4-1 with εcu = 0.0033 − (fcu,k − 50)·1e-5 no more than 0.0033 (7.1.2-5); 9.5.1 note:
    // Asmin = ρmin·b·h on the whole section, b 1000, h 200.
    struct Case {
        const char* what;
        bool air;
        double grade;
        double xib, asMin;
    };
    const Case cases[] = {
        // fy·γd = 300·1.35 = 405: 0.8/(1 + 405/660) = 0.49577; 0.25 % · 1000 · 200 = 500.
        {"air-defence C30", true, 30, 0.8 / (1 + 405.0 / 660), 500},
        // 0.8/(1 + 300/660) = 0.55; ρmin = max(45·1.43/300, 0.2) = 0.2145 %: 429.
        {"ordinary C30", false, 30, 0.55, 429},
        // εcu = 0.0032: 0.78/(1 + 300/640) = 0.53106; 45·2.04/300 = 0.306 %: 612.
        {"ordinary C60", false, 60, 0.78 / (1 + 300.0 / 640), 612},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        daimo::Form16Inputs in = defaults();
        in.air = c.air, in.grade = c.grade;
        daimo::Notices said;
        const daimo::Form16Results out = daimo::form16Calculate(in, said);
        EXPECT_NEAR(out.xib, c.xib, 1e-9);
        EXPECT_NEAR(out.asMin, c.asMin, 1e-6);
    }
}

TEST(Form16, ResultRowsNamedByDirectionAndPlace) {
    // Rows: span x, support x, span y, support y; the moment mode has one section.
    const std::vector<std::string> loads{"跨中Asx=", "支座Asx`=", "跨中Asy=", "支座Asy`="};
    auto captions = [](const daimo::Page& page) {
        std::vector<std::string> shown;
        for (const char* name : {"Label17", "Label18", "Label19", "Label20"})
            shown.push_back(page.find(name)->caption());
        return shown;
    };
    auto page = daimo::test::pageAfter("Form16", {"Command1"});
    EXPECT_EQ(captions(*page), loads);
    // Every row of the defaults lies below Asmin = 0.25 % · 1000 · 200 = 500.
    for (const char* as : {"Text12", "Text14", "Text16", "Text18"})
        EXPECT_EQ(daimo::test::textOf(*page, as), "500") << as;
    ASSERT_FALSE(daimo::runAction(*page, "choose:Combo1=已知弯矩求配筋"));
    EXPECT_EQ(page->find("Label17")->caption(), "As=");
    ASSERT_FALSE(daimo::runAction(*page, "choose:Combo1=已知荷载求配筋"));
    EXPECT_EQ(captions(*page), loads);
}

} // namespace
