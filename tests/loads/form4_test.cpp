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

} // namespace
} // namespace daimo
