// Doubly reinforced section page: key rules, inputs that cannot be calculated, and the checks
// after the report (the worked cases are in golden/form20.json).
#include "app/report.h"
#include "support/page_fixture.h"

namespace daimo {
namespace {

using test::pageAfter;
using test::textOf;

TEST(Form20, IntegerFieldsTakeDigitsOnlyAndTheMomentTakesAPoint) {
    const char* integerFields[] = {"Text1", "Text2", "Text3", "Text13",
                                   "Text4", "Text5", "Text7", "Text8"};
    for (const char* name : integerFields) {
        auto page = pageAfter("Form20",
                              {std::string(name) + "=", std::string("type:") + name + "=1.5a-\r"});
        EXPECT_EQ(textOf(*page, name), "15") << name;
        EXPECT_NE(page->focus()->name(), name) << name;
    }
    auto page = pageAfter("Form20", {"Text6=", "type:Text6=192.5-\r"});
    EXPECT_EQ(textOf(*page, "Text6"), "192.5");
    EXPECT_EQ(page->focus()->name(), "Text7");
}

TEST(Form20, AFailedCheckEmptiesTheEarlierReportAndKeepsTheNewResults) {
    auto page = pageAfter("Form20", {"Command1"});
    ASSERT_EQ(reportLines(textOf(*page, "Text12")).size(), 76u);
    ASSERT_FALSE(runAction(*page, "Text8=41"));
    ASSERT_FALSE(runAction(*page, "Command1"));
    EXPECT_EQ(textOf(*page, "Text12"), "");
    EXPECT_EQ(textOf(*page, "Text10"), "-160.63"); // M1 with two 41 mm bars is written all the same
    EXPECT_EQ(page->messages().back().text, "请正确输入钢筋直径！");
    ASSERT_FALSE(runAction(*page, "Text8=20"));
    ASSERT_FALSE(runAction(*page, "Command1"));
    EXPECT_EQ(reportLines(textOf(*page, "Text12")).size(), 76u);
}

// x ≥ 2as′ with the distance to the compression bars (7.2.1-4), below it x = 2as′ and
// As = M/(fy·(h0 − as′)) (7.2.5). b = 250, C20 fc = 9.6, fy = 300, M = 180, 2φ20:
// As1 = 3.14159·2·20²/4 = 628.318; M1 = 180e6 − 300·628.318·395 = 105544317 N·mm in both cases.
TEST(Form20, TheLowerBoundOfXIsTwiceTheCompressionSideDistance) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        const char* x;        // Text9
        const char* as;       // Text11
        const char* line5;    // the distances named
        const char* caseLine; // report line 18
    };
    const Case cases[] = {
        // as = 70, h0 = 430: x = 430 − √(430² − 2·105544317/(9.6·250)) = 430 − √96946.40
        // = 118.64 ≥ 2·35; As22 = 9.6·250·118.64/300 = 949.10, As2 = 628.32 + 949.10 = 1577
        {"tension side 70, compression side 35",
         {"Text3=70"},
         "119",
         "1,577",
         "      梁截面：b=250mm，h=500mm，受拉区αs=70mm，受压区αs`=35mm，ho=430mm，",
         "      2αs`≤x <ξ 满足要求！"},
        // as′ = 70, h0 = 465: x = 465 − √(465² − 87953.60) = 106.85 < 2·70: x = 140,
        // As2 = 180e6/(300·(465 − 70)) = 1519
        {"tension side 35, compression side 70",
         {"Text13=70"},
         "140",
         "1,519",
         "      梁截面：b=250mm，h=500mm，受拉区αs=35mm，受压区αs`=70mm，ho=465mm，",
         "      x < 2αs`，为保证受压钢筋达到抗压强度设计值，取x=2αs`=140mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = pageAfter("Form20", c.inputs);
        ASSERT_FALSE(runAction(*page, "Command1"));
        EXPECT_EQ(textOf(*page, "Text9"), c.x);
        EXPECT_EQ(textOf(*page, "Text11"), c.as);
        const std::string report = textOf(*page, "Text12");
        EXPECT_EQ(reportLine(report, 5), c.line5);
        EXPECT_EQ(reportLine(report, 18), c.caseLine);
    }
}

// 7.1.4 printed with what it uses: C60 β1 = 0.78, εcu = 0.0033 − 10·0.00001 = 0.0032,
// ξb = 0.78/(1 + 300/(200000·0.0032)) = 0.78/1.46875 = 0.5311.
TEST(Form20, BalancedDepthLinesPrintTheBeta1AndEsUsed) {
    auto page = pageAfter("Form20", {"Text4=60"});
    ASSERT_FALSE(runAction(*page, "Command1"));
    const std::string report = textOf(*page, "Text12");
    EXPECT_EQ(reportLine(report, 12),
              "      ξb=0.78÷{1+300÷[200000×(0.0033-<60-50>×0.00001)]}《砼》规公式7.1.4");
    EXPECT_EQ(reportLine(report, 13), "         =0.5311     ");
    // The page takes Es = 2.0×10⁵ for every bar, HPB300's fy 270 too:
    // 0.8/(1 + 270/(200000·0.0033)) = 0.5677 (0.5757 with 2.1×10⁵).
    auto plain = pageAfter("Form20", {"Text5=270", "Command1"});
    EXPECT_EQ(reportLine(textOf(*plain, "Text12"), 13), "         =0.5677     ");
}

class Form20Refused : public ::testing::TestWithParam<test::Refusal> {};

TEST_P(Form20Refused, LeavesThePageAsItWas) {
    test::expectRefusedAfterARun("Form20", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form20Refused,
    ::testing::Values(test::Refusal{"GradeNotAMultipleOfFive", {"Text4=57"}},
                      test::Refusal{"ZeroWidth", {"Text1=0"}}, test::Refusal{"ZeroFy", {"Text5=0"}},
                      test::Refusal{"ZeroEffectiveDepth", {"Text2=35"}},
                      test::Refusal{"CompressionBarsAtTheTensionBars", {"Text2=70"}},
                      test::Refusal{"ZeroWidthOfANarrowSection", {"Text1=0", "Text2=50"}}),
    test::refusalName);

// A narrow section says so before the moment that is no number stops the run: both messages,
// in that order, and the page as it was.
TEST(Form20, TheNarrowSectionMessageComesBeforeARefusalLaterInTheRun) {
    auto page = pageAfter("Form20", {"Command1", "Text1=50", "Text6=1e303"});
    const auto before = pageJson(*page)["controls"];
    const std::size_t shown = page->messages().size();
    ASSERT_FALSE(runAction(*page, "Command1"));
    EXPECT_EQ(pageJson(*page)["controls"], before);
    ASSERT_EQ(page->messages().size(), shown + 2);
    EXPECT_EQ(page->messages()[shown].text, "输入有误");
    EXPECT_EQ(page->messages()[shown + 1].icon, Icon::Critical);
}

} // namespace
} // namespace daimo
