#include "loads/form4.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

using test::Refusal;

class Form4Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form4Refuses, AndLeavesThePageAsItWas) {
    std::vector<std::string> setup{"Command1"};
    setup.insert(setup.end(), GetParam().inputs.begin(), GetParam().inputs.end());
    test::expectRefused("Form4", setup, "Command1", GetParam().text, GetParam().title);
}

const char* ratioText = "短边与长边之比小于0.5，静力手册表中查不到弯矩系数";
const char* ratioTitle = "跨度比超出表格范围";

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4Refuses,
    ::testing::Values(
        Refusal{"gradeNotInTable",
                {"Text14=22"},
                "混凝土强度等级应为C15～C80中5的倍数",
                "混凝土强度等级输入有误"},
        Refusal{"slabSteelNotInList",
                {"Combo1=HRB500"},
                "钢筋等级应为HPB235、HRB335、HRB400之一",
                "钢筋等级输入有误"},
        Refusal{"wallSteelEmpty",
                {"Combo2="},
                "钢筋等级应为HPB235、HRB335、HRB400之一",
                "钢筋等级输入有误"},
        Refusal{"ratioBelowHalf", {"Text10=1900"}, ratioText, ratioTitle},
        Refusal{"noShortSpan", {"Text10=0"}, ratioText, ratioTitle},
        Refusal{"noSpans", {"Text9=0", "Text10=0"}, "底板跨度应大于0", "跨度输入有误"},
        Refusal{"zeroSpacing", {"Text4=0"}, "钢筋间距不能为0", "无法计算"},
        Refusal{"zeroWallSpacing", {"Text18="}, "钢筋间距不能为0", "无法计算"},
        Refusal{"slabWithoutDepth", {"Text13=25"}, "底板厚度应大于25mm", "底板厚度输入有误"},
        Refusal{"wallWithoutDepth", {"Text11=20"}, "侧墙厚度应大于25mm", "侧墙厚度输入有误"},
        Refusal{"noCrackBars", {"Text5=0"}, "钢筋面积为0，无法计算裂缝宽度", "无法计算"},
        Refusal{"noCrackMoment",
                {"Text9=500", "Text10=500"},
                "弯矩标准值为0，无法计算裂缝宽度",
                "无法计算"},
        Refusal{"momentBeyond16Bits",
                {"Text12=99999999"},
                "计算结果超出整数范围（-32768～32767）",
                "数值溢出"},
        Refusal{"barAreaBeyond16Bits",
                {"Text1=1000"},
                "计算结果超出整数范围（-32768～32767）",
                "数值溢出"}),
    test::refusalName);

TEST(Form4, SwappedSpansStopBeforeWritingAnything) {
    // Ly > Lx after a good run: the message only, the results of the run before stay.
    auto page = test::pageAfter("Form4", {"Command1", "Text10=5000", "Command1"});
    ASSERT_EQ(page->messages().size(), 1u);
    EXPECT_EQ(page->messages()[0].text, "请正确输入长短边！");
    // GB 50010-2002 8.1.2 at the defaults (HPB235 ν 0.7, 10 @ 100, As 785, h 160, ho 135, C25
    // ftk 1.78, Mk 15): ρte 785/80000 < 0.01 → 0.01, σsk = 15e6/(0.87·135·785) = 162.69,
    // ψ = 1.1 − 0.65·1.78/(0.01·162.69) = 0.3888, c 15 → 20, deq = 10/0.7 = 14.286:
    // ωmax = 2.1·0.3888·162.69/210000·(1.9·20 + 0.08·14.286/0.01) = 0.0963.
    EXPECT_EQ(test::textOf(*page, "Text16"), "0.096");
    EXPECT_NE(test::textOf(*page, "Text15"), "");
}

TEST(Form4, FailedCheckKeepsTheCrackWidthsOfThisRun) {
    // A run with thin Y bars after a good one: new widths, empty report.
    auto page = test::pageAfter("Form4", {"Command1", "Text5=8", "Command1"});
    // 8.1.2 with 8 @ 100 (As 503): σsk = 15e6/(0.87·135·503) = 253.91,
    // ψ = 1.1 − 0.65·1.78/(0.01·253.91) = 0.6443, deq = 8/0.7 = 11.429:
    // ωmax = 2.1·0.6443·253.91/210000·(38 + 0.08·11.429/0.01) = 0.2117.
    EXPECT_EQ(test::textOf(*page, "Text16"), "0.212");
    EXPECT_EQ(test::textOf(*page, "Text15"), "");
}

TEST(Form4, SideWallStrengthIsCheckedAgainstTheDesignMoment) {
    // Wall L = 2.5 m under water: q = 25 kN/m², m = 25 × 2.5² / 15 = 10.42 → 10 kN·m, the design
    // moment 1.35 × 10 = 13.5 → 14 (halves to even), as the slab's 1.35·M. HPB235 fy 210, C25
    // α1·fc = 11.9, ho = 150 − 25 = 125; As = 1000·π·d²/4/s, X = 210·As/11900,
    // Mu = 11.9·X·(125 − X/2)/1000, each whole.
    struct Case {
        const char* bars;
        const char* spacing;
        const char* line47; // the check line, or nullptr when the run fails
    } cases[] = {
        // 10 @ 200: As 393, X 6.94 → 7, Mu = 11.9·7·121.5/1000 = 10.12 → 10 < 14
        {"10", "200", nullptr},
        // 10 @ 150: As 524, X 9.25 → 9, Mu = 11.9·9·120.5/1000 = 12.91 → 13 < 14 (≥ m = 10)
        {"10", "150", nullptr},
        // 10 @ 140: As 561, X 9.90 → 10, Mu = 11.9·10·120/1000 = 14.28 → 14 = 14 holds
        {"10", "140", "      =14 kN.m≥1.35×m=14 kN.m；(满足要求！)"},
        // 10 @ 120: As 654, X 11.54 → 12, Mu = 11.9·12·119/1000 = 16.99 → 17 ≥ 14
        {"10", "120", "      =17 kN.m≥1.35×m=14 kN.m；(满足要求！)"},
    };
    for (const auto& c : cases) {
        auto page = test::pageAfter("Form4", {std::string("Text17=") + c.bars,
                                              std::string("Text18=") + c.spacing, "Command1"});
        const std::string report = test::textOf(*page, "Text15");
        if (!c.line47) {
            ASSERT_EQ(page->messages().size(), 1u) << c.spacing;
            EXPECT_EQ(page->messages()[0].text, "请加强侧墙钢筋！");
            EXPECT_EQ(page->messages()[0].title, "侧墙钢筋不够！");
            EXPECT_EQ(report, "") << c.spacing;
            continue;
        }
        EXPECT_TRUE(page->messages().empty()) << c.spacing;
        EXPECT_NE(report.find(std::string("\r\n") + c.line47 + "\r\n"), std::string::npos)
            << c.spacing;
    }
}

} // namespace
} // namespace daimo
