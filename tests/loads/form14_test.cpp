#include "app/report.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

using test::Refusal;

class Form14Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form14Refuses, AndLeavesThePageAsItWas) {
    // A failing verdict and a report first, so both must survive.
    std::vector<std::string> setup{"Text10=0", "Command1", "Text10=-0.500"};
    setup.insert(setup.end(), GetParam().inputs.begin(), GetParam().inputs.end());
    test::expectRefused("Form14", setup, "Command1", GetParam().text, GetParam().title);
}

const char* plan = "地下室长度A和宽度B应大于0";
const char* noUplift = "底板标高H3与设防水位Hw相同，水浮力为0，无需抗浮验算";

INSTANTIATE_TEST_SUITE_P(
    Cases, Form14Refuses,
    ::testing::Values(
        Refusal{"zeroLength", {"Text7=0"}, plan, "输入有误"},
        Refusal{"zeroWidth", {"Text8=0"}, plan, "输入有误"},
        Refusal{"emptyWidth", {"Text8="}, plan, "输入有误"},
        Refusal{"waterAtBottomSlab", {"Text10=-4.5"}, noUplift, "输入有误"},
        // the elevation message would come after the calculation: not shown
        Refusal{"noUpliftAndBadElevations", {"Text10=-4.5", "Text2=-4.5"}, noUplift, "输入有误"}),
    test::refusalName);

TEST(Form14, StartsWithABlankReportAndNoVerdict) {
    auto page = test::pageAfter("Form14", {});
    EXPECT_EQ(test::textOf(*page, "Text12"), " ");
    EXPECT_EQ(test::textOf(*page, "Text19"), "");
}

TEST(Form14, CalculationLeavesTheScreedFieldsAsTheCheckBoxSetsThem) {
    auto page = test::pageAfter("Form14", {"Check1", "Command1"});
    for (const char* name : {"Text13", "Text14", "Label13", "Label14", "Label15", "Label16"})
        EXPECT_TRUE(page->find(name)->enabled()) << name;
}

TEST(Form14, BadElevationsKeepTheResultsAndReplaceTheReport) {
    // The roof above the ground (H1 = -0.5 < H2 = 0) is judged after the results are written.
    auto page = test::pageAfter("Form14", {"Text2=0", "Command1"});
    ASSERT_EQ(page->messages().size(), 1u);
    EXPECT_EQ(page->messages()[0].text, "请正确输入标高");
    EXPECT_EQ(test::textOf(*page, "Text17"), "40.00"); // 10 × |−4.5 − (−0.5)|
    EXPECT_EQ(test::textOf(*page, "Text12"), "大笨蛋");
}

TEST(Form14, ReportNamesEachElevationAndLengthInItsUnit) {
    // Defaults: H1 −0.5, H2 −1.0 m, so do = |H2 − H1| = 0.5 m; walls d3 = 300 mm, h = 3500 mm,
    // A 16 m, B 9 m: G5 = 0.3 × 3.5 × 2 × 25 × 25 / 144 = 9.11 kN/m².
    auto page = test::pageAfter("Form14", {"Command1"});
    const std::string text = test::textOf(*page, "Text12");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[2], "一、条件：地面标高H1=-0.500m，顶板标高H2=-1.000m，底板标高H3=-4.500m，"
                        "设防水位标高Hw=-0.500m；");
    EXPECT_EQ(lines[3], "         地下室长度A=16000mm，宽度B=9000mm，底板悬挑宽度L=500mm，"
                        "覆土厚度do=0.500m,容重γ=18kN/m\uE011；");
    EXPECT_EQ(lines[4], "         顶板厚度d1=150mm，底板厚度d2=300mm，挡土墙墙厚度d3=300mm，"
                        "地下室层高h=3500mm。");
    EXPECT_EQ(lines[15], "     (5)、挡土墙重量折算为面积重量：G5=d3×h×2×(A+B)×25/(A×B)");
    EXPECT_EQ(lines[16], "                   =0.300×3.5×2×(16+9)×25/(16×9)=9.11 kN/m\uE010");
}

TEST(Form14, OverhangSoilBelowTheWaterCountsWithItsBuoyantWeight) {
    // Water acts under A×B only, so the soil on the overhang strip 2·(A+B)·L = 2·25·0.5 = 25 m²
    // weighs γ above the water and γ − 10 below it. Defaults: G1 3.75, G2 7.5, Go 9,
    // G5 9.1146, G6 8·25/144 = 1.3889, soil over the strip |−4.5 − (−0.5)| = 4 m.
    struct Case {
        const char* water;
        const char* line15; // G3 line
        const char *fw, *w, *verdict;
    } cases[] = {
        // water at the ground: Fw = 40, G3 = 25/144·(18·4 − 10·4) = 5.556, W = 36.31,
        // W/Fw = 0.908 (the full-weight soil gave 12.50, 43.25 and 1.08 > 1.05)
        {"-0.500",
         "                   =0.500×[|-4.500--0.500|×18-4.000×10]×2×(16+9)/(16×9)=5.56 "
         "kN/m\uE010，水位以下土高hs=4.000m",
         "40.00", "36.31", "不满足要求"},
        // water 1.5 m over the underside: Fw = 15, G3 = 25/144·(18·4 − 10·1.5) = 9.896,
        // W = 40.65, W/Fw = 2.71
        {"-3.000",
         "                   =0.500×[|-4.500--0.500|×18-1.500×10]×2×(16+9)/(16×9)=9.90 "
         "kN/m\uE010，水位以下土高hs=1.500m",
         "15.00", "40.65", "满足要求"},
    };
    for (const auto& c : cases) {
        auto page = test::pageAfter("Form14", {std::string("Text10=") + c.water, "Command1"});
        EXPECT_EQ(test::textOf(*page, "Text17"), c.fw) << c.water;
        EXPECT_EQ(test::textOf(*page, "Text18"), c.w) << c.water;
        EXPECT_EQ(test::textOf(*page, "Text19"), c.verdict) << c.water;
        const std::string report = test::textOf(*page, "Text12");
        EXPECT_NE(report.find(std::string("\r\n") + c.line15 + "\r\n"), std::string::npos)
            << c.water;
    }
}

// The check of each edition: W/Fw > 1.05 (DBJ 15-31 5.2.1) in 2002, Gk/Nw,k ≥ Kw = 1.05
// (GB 50007-2011 5.4.3) in the current one. Only the soil cover weighs in the equality case:
// Go = 84 × |−1.0 − (−0.5)| = 42 kN/m², Fw = 10 × |−4.5 − (−0.5)| = 40 kN/m², k = 1.05 exactly.
struct EditionCase {
    const char* name;
    Edition edition;
    std::vector<std::string> inputs;
    const char* line2;
    const char* line21;
    const char* line23;
    const char* verdict;
};

class Form14Editions : public ::testing::TestWithParam<EditionCase> {};

TEST_P(Form14Editions, CheckAndClause) {
    const EditionCase& c = GetParam();
    std::vector<std::string> actions = c.inputs;
    actions.push_back("Command1");
    auto page = test::pageAfter("Form14", actions, c.edition);
    const std::string report = test::textOf(*page, "Text12");
    EXPECT_EQ(reportLine(report, 2), c.line2);
    EXPECT_EQ(reportLine(report, 21), c.line21);
    EXPECT_EQ(reportLine(report, 23), c.line23);
    EXPECT_EQ(test::textOf(*page, "Text19"), c.verdict);
}

const std::vector<std::string> onlyCover{"Text4=0",  "Text5=0",  "Text9=0",
                                         "Text15=0", "Text16=0", "Text11=84"};
const char* clause2002 = "      根据《广东省标准建筑地基基础设计规范》5.2.1条：";
const char* clauseNow = "      根据《建筑地基基础设计规范》GB "
                        "50007-2011第5.4.3条：Gk/Nw,k≥Kw，抗浮稳定安全系数Kw=1.05：";

INSTANTIATE_TEST_SUITE_P(
    Cases, Form14Editions,
    ::testing::Values(EditionCase{"equality2002", Edition::Code2002, onlyCover, "", clause2002,
                                  "                 ≤1.05，不满足要求。", "不满足要求"},
                      EditionCase{"equalityCurrent", Edition::Current, onlyCover,
                                  "按现行规范：GB 50007-2011", clauseNow,
                                  "                 ≥1.05，满足要求。", "满足要求"},
                      // Defaults: W = 36.31, Fw = 40, k = 0.91.
                      EditionCase{"defaultsCurrent",
                                  Edition::Current,
                                  {},
                                  "按现行规范：GB 50007-2011",
                                  clauseNow,
                                  "                 <1.05，不满足要求。",
                                  "不满足要求"}),
    [](const ::testing::TestParamInfo<EditionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace daimo
