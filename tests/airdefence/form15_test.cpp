// Air-defence partition wall: inputs the calculation cannot go on with leave the page as it was.
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form15Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form15Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form15", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form15Blocked,
                         ::testing::Values(Refusal{"axialForce0", {"Text5=0"}},
                                           Refusal{"wall0", {"Text1=0"}},
                                           Refusal{"effectiveDepth0", {"Text1=25"}},
                                           Refusal{"effectiveDepthEqualsA", {"Text1=50"}},
                                           Refusal{"gradeNotInTable", {"Text4=33"}},
                                           Refusal{"steelNoItem", {"Combo1=HRB500"}}),
                         daimo::test::refusalName);

TEST(Form15, GradeOutsideTheTableKeepsTheLastResultsAndEmptiesTheReport) {
    // Nothing is computed for C90: the fields keep the last run, the report is emptied after
    // the grade message and the thin-wall minimum.
    auto page = daimo::test::pageAfter("Form15", {"Command1"});
    ASSERT_TRUE(page);
    const std::string state = daimo::test::textOf(*page, "Text7");
    const std::string area = daimo::test::textOf(*page, "Text9");
    ASSERT_FALSE(area.empty());
    for (const char* a : {"Text4=90", "Text1=150", "Text5=5000", "Command1"})
        ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "请正确输入混凝土强度等级！");
    EXPECT_EQ(shown[1].text, "人防隔墙厚度不能小于200！");
    EXPECT_EQ(daimo::test::textOf(*page, "Text7"), state);
    EXPECT_EQ(daimo::test::textOf(*page, "Text9"), area);
    EXPECT_EQ(daimo::test::textOf(*page, "Text8"), "");
}

TEST(Form15, NegativeAreaMeansNoSteelIsRequired) {
    // q 10, N 3000, C30 (fcr 1.5·14.3 = 21.45), HRB335 (fyr 405), h 300, h0 275, a 25:
    // M = 10·4²/12 = 13.33; x = 3e6/21450 = 139.9 ≥ 2a, ξ = 0.509 < ξb 0.55 (7.3.4-2);
    // ei = 4.44 + 20, η = 1 + 16.67²·1·0.983/(1400·24.44/275) = 3.20, e = 3.20·24.44 + 125 = 203;
    // N·e = 6.09e8 < fcr·b·x·(h0 − x/2) = 3.0e6·205.1 = 6.15e8: As = −5.8e6/(405·250) = −58 < 0.
    auto page = daimo::test::pageAfter("Form15", {"Text6=10", "Text5=3000", "Command1"});
    EXPECT_EQ(daimo::test::textOf(*page, "Text7"), "大偏心受压");
    EXPECT_EQ(daimo::test::textOf(*page, "Text9"), "0");
    EXPECT_EQ(daimo::test::textOf(*page, "Text10"), "0.00");
    const std::string report = daimo::test::textOf(*page, "Text8");
    EXPECT_EQ(daimo::reportLine(report, 41),
              "            =-58mm" + daimo::sup2 + "< 0，按构造配置");
    EXPECT_EQ(daimo::reportLine(report, 43), "        配筋率= 0.00%");
}

TEST(Form15, SmallEccentricityPrintsBeta1MinusXib) {
    // 7.3.4-8 takes (β1 − ξb); 7.1.4-1: ξb = β1/(1 + fy/(Es·εcu)).
    struct Case {
        std::vector<std::string> inputs;
        const char* term;
    };
    const Case cases[] = {
        // C30: β1 0.80, ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.8/1.4545 = 0.55; x = 5e6/21450
        // = 233 > ξb·h0 = 151.
        {{"Text5=5000"}, "[(0.80-0.55)"},
        // C60: β1 0.78, εcu = 0.0033 − 10e-5 = 0.0032, ξb = 0.78/(1 + 300/640) = 0.5311.
        {{"Text4=60", "Text5=8000"}, "[(0.78-0.53)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Command1");
        auto page = daimo::test::pageAfter("Form15", actions);
        EXPECT_EQ(daimo::test::textOf(*page, "Text7"), "小偏心受压") << c.term;
        const std::string line = daimo::reportLine(daimo::test::textOf(*page, "Text8"), 39);
        EXPECT_EQ(line.substr(line.rfind('/') + 1), c.term);
    }
}

TEST(Form15, CompressionZoneTakesAlpha1) {
    // C60: α1 0.98, fcr = 1.4·27.5 = 38.5; 7.3.4-1 with symmetric bars: x = N/(α1·fcr·b) =
    // 8e6/(0.98·38.5·1000) = 8e6/37730 = 212.03 mm, ξ = 212.03/275 = 0.7710.
    auto page = daimo::test::pageAfter("Form15", {"Text4=60", "Text5=8000", "Command1"});
    const std::string report = daimo::test::textOf(*page, "Text8");
    EXPECT_EQ(daimo::reportLine(report, 16),
              "        χ=N÷(α×fcr×b)=8000×1000÷(.98×38.5×1000)=212mm");
    EXPECT_EQ(daimo::reportLine(report, 17), "        ξ=χ/ho =212.03÷275=0.7710");
}

} // namespace
