// Air-defence side wall: inputs the calculation cannot go on with leave the page as it was.
#include "airdefence/form17_calc.h"
#include "app/report.h"
#include "support/page_fixture.h"
#include "support/wall_integrals.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

using daimo::test::footMoment;
using daimo::test::lastValue;
using daimo::test::Refusal;

class Form17Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form17Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form17", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form17Blocked,
    ::testing::Values(Refusal{"spacing0", {"Text15=0"}}, Refusal{"wall0", {"Text4=0"}},
                      Refusal{"bar0", {"Text14=0"}},
                      Refusal{"effectiveDepth0", {"Text4=57"}}, // 57 - 50 - 14/2
                      Refusal{"moment0", {"choose:Combo1=低于底板", "Text9=0", "Text7=0"}},
                      Refusal{"gradeNotInTable", {"Text6=32"}},
                      Refusal{"steelNoItem", {"Combo2=HRB500"}},
                      Refusal{"waterNoItem", {"Combo1=高于地面"}}),
    daimo::test::refusalName);

TEST(Form17, HingedWarningComesBeforeAStoppedRun) {
    // The hinged-roof warning is shown first; a run that then cannot go on still restores.
    auto page = daimo::test::pageAfter("Form17", {"Option2", "Text5=5500", "Text15=0", "Command1"});
    ASSERT_TRUE(page);
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(daimo::test::textOf(*page, "Text16"), "");
    EXPECT_EQ(daimo::test::textOf(*page, "Text17"), "");
}

TEST(Form17, StrengthMessageComesBeforeAReportThatCannotBeWritten) {
    // γ·Lo overflows qt1, which only the report prints; the water level leaves qt2 at 0, so the
    // moments stay finite and the strength check fails first.
    auto page = daimo::test::pageAfter("Form17", {"Command1"});
    ASSERT_TRUE(page);
    for (const char* a : {"Text12=1e300", "Text1=1e10", "Text5=10000005000"})
        ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto before = daimo::pageJson(*page);
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    EXPECT_EQ(daimo::pageJson(*page)["controls"], before["controls"]);
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "强度不够！");
    EXPECT_EQ(shown[1].text, "计算结果不是有效数值");
}

TEST(Form17Calculate, MessagesOfTheRunInOrderAndTheCheckAfterTheReport) {
    daimo::Form17Inputs in;
    in.Lo = 500, in.L = 5000, in.c = 50, in.d = 400, in.g = 18, in.g1 = 11, in.Lw = 5500;
    in.grade = 30, in.q1 = 10, in.qr = 60, in.K = 1.5f, in.mu = 0.8f, in.phi = 14;
    in.spacing = 100, in.fixed = false, in.water = daimo::Water::A, in.steel = "HRB335";
    daimo::Notices said;
    const daimo::Form17Results out = daimo::form17Calculate(in, said);
    ASSERT_EQ(said.messages.size(), 2u);
    EXPECT_EQ(said.messages[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(said.messages[1].title, "强度不够！");
    ASSERT_TRUE(out.check);
    EXPECT_EQ(out.check->message.title, "别乱敲键盘！");
    EXPECT_TRUE(out.check->emptiesReport);
}

// GB 50010-2002 8.1.2 on the defaults' wall (h 400, 14 @ 100: As 1539.38, Mk 108.85, C30 ftk
// 2.01, ρte 0.0077 → 0.01):
//  HPB235 (ν 0.7, Es 210000), μ 0.85: M = 92.52, ho = 343, σsk = 92.52e6/(0.87·343·1539.38) =
//  201.4,
//   ψ = 1.1 − 0.65·2.01/(0.01·201.4) = 0.4513, deq = 14/0.7 = 20,
//   ωmax = 2.1·0.4513·201.4/210000·(1.9·50 + 0.08·20/0.01) = 9.089e-4·255 = 0.232 mm;
//  c 15 → 20 in 1.9c, μ 0.8: M = 87.08, ho = 378, σsk = 172.0, ψ = 0.3405,
//   ωmax = 2.1·0.3405·172.0/200000·(1.9·20 + 0.08·14/0.01) = 0.092 mm.
TEST(Form17, CrackWidthFollows812) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        const char* omega;
        const char* line42End;
    };
    const Case cases[] = {
        {"plain bars", {"choose:Combo2=HPB235", "Text10=0.85", "Command1"}, "0.232", "deq=d/υ"},
        {"cover 15", {"Text3=15", "Command1"}, "0.092", "，c<20mm，取c=20mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = daimo::test::pageAfter("Form17", c.actions);
        ASSERT_TRUE(page);
        EXPECT_EQ(daimo::test::textOf(*page, "Text17"), c.omega);
        const std::string l42 = daimo::reportLine(daimo::test::textOf(*page, "Text11"), 42);
        const std::string end = c.line42End;
        ASSERT_GE(l42.size(), end.size());
        EXPECT_EQ(l42.substr(l42.size() - end.size()), end);
    }
}

// 7.1.4 with εcu no more than 0.0033, and μ printed as it is (1.2, not 01.2).
TEST(Form17, ReportPrintsWhatIsUsed) {
    auto page = daimo::test::pageAfter("Form17", {"Text10=1.2", "Command1"});
    ASSERT_TRUE(page);
    const std::string report = daimo::test::textOf(*page, "Text11");
    EXPECT_EQ(daimo::reportLine(report, 8),
              "      顶板与侧墙固接，侧墙弯矩调幅系数μ=1.2，静止土压力系数K=0.5");
    // ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500
    EXPECT_EQ(daimo::reportLine(report, 47),
              "   ξb=0.8÷{1+300÷[200000×0.0033]}=0.5500     《砼》规公式7.1.4");
}

// K = 1 is allowed (only K > 1 is refused) and prints as 1 in the load lines, not 01.
TEST(Form17, LoadLinesPrintKAsItIs) {
    auto page = daimo::test::pageAfter("Form17", {"Text9=1", "Command1"});
    ASSERT_TRUE(page);
    const std::string report = daimo::test::textOf(*page, "Text11");
    EXPECT_EQ(daimo::reportLine(report, 12), "    地面堆载qd=q1×K=10×1=10.00kN/m");
    EXPECT_EQ(daimo::reportLine(report, 13), "    土压力：qt1=K×γ×Lo=1×18×0.50=9.00kN/m");
    EXPECT_EQ(daimo::reportLine(report, 15),
              "            qt3=qt2+K×γ1×Lw=18.00+1×11×4.50=67.50kN/m");
    // K below 1 keeps its leading zero.
    page = daimo::test::pageAfter("Form17", {"Command1"});
    ASSERT_TRUE(page);
    EXPECT_EQ(daimo::reportLine(daimo::test::textOf(*page, "Text11"), 12),
              "    地面堆载qd=q1×K=10×0.5=5.00kN/m");
}

// Water above the roof (B) and below the base slab (C): the earth and the water as their
// diagrams are, checked against the integral above. At the height y above the foot (ground at
// Lo + L, water level at Lw, Lw = 0 for C) the earth is K·γ·(Lo + L − max(y, Lw)) +
// K·γ1·max(0, Lw − y) and the water 10·max(0, Lw − y). By hand at the defaults (Lo 0.5 m,
// L 5 m, K 0.5, γ 18, γ1 11, L² = 25):
//  B, Lw 5.5 m: earth 0.5·11·0.5 = 2.75 at the roof to 0.5·11·5.5 = 30.25 at the foot, water 5 to
//   55; fixed Mt = (2·2.75 + 3·30.25)·25/60 = 40.104, Mw = (2·5 + 3·55)·25/60 = 72.917 (the
//   triangles gave 37.81 and 68.75); hinged Mt = (7·2.75 + 8·30.25)·25/120 = 54.427,
//   Mw = (7·5 + 8·55)·25/120 = 98.958;
//  C: earth 0.5·18·0.5 = 4.5 to 0.5·18·5.5 = 49.5; fixed Mt = (2·4.5 + 3·49.5)·25/60 = 65.625
//   (61.88), hinged (7·4.5 + 8·49.5)·25/120 = 89.063.
TEST(Form17, EarthAndWaterMomentsOfTheirDiagrams) {
    struct Case {
        const char* what;
        double lo, l, lw, k, g, g1; // mm and kN/m³; lw 0: no water
        bool fixed;
        double mt, mw;       // by hand, 0 where only the integral checks
        const char* actions; // before Command1, apart by spaces
    };
    const Case cases[] = {
        {"B fixed, water at the ground", 500, 5000, 5500, 0.5, 18, 11, true, 40.104, 72.917,
         "choose:Combo1=高于顶板 Text5=5500"},
        {"B hinged, water at the ground", 500, 5000, 5500, 0.5, 18, 11, false, 54.427, 98.958,
         "Option2 choose:Combo1=高于顶板 Text5=5500"},
        {"B fixed, water 0.2 m above the roof", 500, 5000, 5200, 0.5, 18, 11, true, 0, 0,
         "choose:Combo1=高于顶板 Text5=5200"},
        {"B hinged, water at the roof", 500, 5000, 5000, 0.5, 18, 11, false, 0, 0,
         "Option2 choose:Combo1=高于顶板 Text5=5000"},
        {"B fixed, deep cover", 1500, 4000, 4600, 0.4, 19, 10, true, 0, 0,
         "choose:Combo1=高于顶板 Text1=1500 Text2=4000 Text5=4600 Text9=0.4 Text12=19 Text13=10"},
        {"C fixed", 500, 5000, 0, 0.5, 18, 11, true, 65.625, 0, "choose:Combo1=低于底板"},
        {"C hinged", 500, 5000, 0, 0.5, 18, 11, false, 89.063, 0, "Option2 choose:Combo1=低于底板"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        std::vector<std::string> actions;
        std::istringstream words(t.actions);
        for (std::string a; words >> a;) actions.push_back(a);
        actions.push_back("Command1");
        auto page = daimo::test::pageAfter("Form17", actions);
        ASSERT_TRUE(page);
        const std::string report = daimo::test::textOf(*page, "Text11");
        const double l = t.l / 1000, lw = t.lw / 1000, ground = (t.lo + t.l) / 1000;
        const auto earth = [&](double y) {
            return t.k * t.g * (ground - std::max(y, lw)) + t.k * t.g1 * std::max(0.0, lw - y);
        };
        const auto water = [&](double y) { return 10 * std::max(0.0, lw - y); };
        const double mt = lastValue(daimo::reportLine(report, 21));
        EXPECT_NEAR(mt, footMoment(earth, l, t.fixed), 0.006);
        if (t.mt != 0) {
            EXPECT_NEAR(mt, t.mt, 0.006);
        }
        if (t.lw == 0) continue;
        const double mw = lastValue(daimo::reportLine(report, 22));
        EXPECT_NEAR(mw, footMoment(water, l, t.fixed), 0.006);
        if (t.mw != 0) {
            EXPECT_NEAR(mw, t.mw, 0.006);
        }
    }
}

// A water level below the roof with case B chosen (the hinged roof has no check of it) is no
// water above the roof: the wall keeps the triangles of case A.
TEST(Form17, WaterBelowTheRoofInCaseBKeepsTheTriangles) {
    auto page = daimo::test::pageAfter(
        "Form17", {"Option2", "choose:Combo1=高于顶板", "Text5=4500", "Command1"});
    ASSERT_TRUE(page);
    const std::string report = daimo::test::textOf(*page, "Text11");
    // qt3 = 0.5·18·(0.5 + 5 − 4.5) + 0.5·11·4.5 = 33.75: 33.75·25/15 = 56.25; 45·25/15 = 75.
    EXPECT_EQ(daimo::reportLine(report, 21),
              "    土弯矩：  Mt=qt3×L\uE010/15=33.75×5.00\uE010/15=56.25kN.m（简化计算）");
    EXPECT_EQ(daimo::reportLine(report, 22),
              "    水弯矩：  Mw=qw×L\uE010/15=45.00×5.00\uE010/15=75.00kN.m（简化计算）");
}

} // namespace
