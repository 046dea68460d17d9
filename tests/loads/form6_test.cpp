#include "loads/form6.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

using test::Refusal;

class Form6Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form6Refuses, AndLeavesThePageAsItWas) {
    std::vector<std::string> setup{"Command1"}; // a report and results to keep
    setup.insert(setup.end(), GetParam().inputs.begin(), GetParam().inputs.end());
    test::expectRefused("Form6", setup, "Command1", GetParam().text, GetParam().title);
}

const char* sizes = "结构总高度H和总宽度B应大于0";
const char* sizesTitle = "结构尺寸输入有误";
const char* terrainText = "地面粗糙度应为A、B、C、D之一";
const char* terrainTitle = "地面粗糙度输入有误";

INSTANTIATE_TEST_SUITE_P(
    Cases, Form6Refuses,
    ::testing::Values(
        Refusal{"zeroHeight", {"Text3=0"}, sizes, sizesTitle},
        Refusal{"emptyHeight", {"Text3="}, sizes, sizesTitle},
        Refusal{"zeroWidth", {"Text4=0"}, sizes, sizesTitle},
        Refusal{"negativeWidth", {"Text4=-20"}, sizes, sizesTitle},
        Refusal{"emptyTerrain", {"Text6="}, terrainText, terrainTitle},
        Refusal{"twoLetters", {"Text6=AB"}, terrainText, terrainTitle},
        Refusal{"lowerCase", {"Text6=a"}, terrainText, terrainTitle},
        Refusal{"letterE", {"Text6=E"}, terrainText, terrainTitle},
        Refusal{"amplificationBeyond30",
                {"Text1=100"},
                "woT1\uE010大于30，超出表7.4.3的范围（woT1\uE010≤30），查不到脉动增大系数ξ",
                "超出规范表格范围"},
        Refusal{"slendernessBeyond3",
                {"Text3=100"},
                "H/B大于3，超出表7.4.4-3的范围（H/B≤3），查不到脉动影响系数ν",
                "超出规范表格范围"},
        Refusal{"heightBeyond350",
                {"Text1=0.08", "Text3=400", "Text4=200"},
                "H大于350m，超出表7.4.4-3的范围（H≤350m），查不到脉动影响系数ν",
                "超出规范表格范围"}),
    test::refusalName);

TEST(Form6, RefusalComesBeforeTheHeightMessage) {
    // z > H would warn first; an unusable width must not leave that warning behind.
    auto page = test::pageAfter("Form6", {"Text5=60", "Text4=0", "Command1"});
    ASSERT_EQ(page->messages().size(), 1u);
    EXPECT_EQ(page->messages()[0].title, sizesTitle);
}

TEST(Form6, WarningBeforeARefusalIsStillShown) {
    // z > H warns, then H/B = 100/20 > 3 is beyond table 7.4.4-3: both messages, in this order.
    auto page = test::pageAfter("Form6", {"Text5=200", "Text3=100", "Command1"});
    ASSERT_EQ(page->messages().size(), 2u);
    EXPECT_EQ(page->messages()[0].title, "计算高度输入有误");
    EXPECT_EQ(page->messages()[1].text,
              "H/B大于3，超出表7.4.4-3的范围（H/B≤3），查不到脉动影响系数ν");
    EXPECT_EQ(test::textOf(*page, "Text10"), "");
}

TEST(Form6, LargeAmplificationIsHarmlessWithoutVibration) {
    // H <= 30 and H/B <= 1.5: βz = 1 by clause 7.4.1, whatever table 7.4.3 would give.
    auto page = test::pageAfter("Form6", {"Text1=200", "Text3=30", "Command1"});
    EXPECT_TRUE(page->messages().empty());
    EXPECT_EQ(test::textOf(*page, "Text10"), "1.00");
    EXPECT_EQ(test::textOf(*page, "Text8"), "358.80"); // 1.3 × 1.38 × 200
}

std::vector<std::string> reportLines(const Page& page) {
    const std::string text = test::textOf(page, "Text9");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST(Form6, RoughClassesReadXiWithScaledBasicPressure) {
    // Frame, H 100, B 40, z = H: T1 = 0.25 + 0.53e-3 × 100² / ∛40 = 1.7997 s (E.2.1-3),
    // T1² = 3.2390; H/B 2.5 reads the H/B ≤ 3 row of table 7.4.4-3 at H ≤ 100; φz(1) = 1.
    struct Case {
        const char* clause;
        const char* w0;
        const char* terrain;
        const char* betaz;
        const char* wk;
        const char* line12;
        const char* line13;
    } cases[] = {
        // Note to table 7.4.3: 0.62 × 0.5 × 3.2390 = 1.0041, ξ = 1.44 + 0.0041 × 0.10 = 1.4404;
        // 7.4.2: ν 0.49, μz 1.70: βz = 1 + 1.4404 × 0.49 / 1.70 = 1.415;
        // 7.1.1-1: wk = 0.5 × 1.415 × 1.70 × 1.3 = 1.564.
        {"class C", "0.5", "C", "1.42", "1.56",
         "       查表7.4.3，当woT1\uE010=0.62×0.50×1.80\uE010=1.00时，按线性插入为",
         "       ξ=1.44（表7.4.3注：C类地区wo乘以0.62后代入）"},
        // Note to table 7.4.3: 0.32 × 0.75 × 3.2390 = 0.7774, ξ = 1.38 + 0.1774/0.2 × 0.04 =
        // 1.4155; 7.4.2: ν 0.49, μz 1.27: βz = 1 + 1.4155 × 0.49 / 1.27 = 1.546;
        // 7.1.1-1: wk = 0.75 × 1.546 × 1.27 × 1.3 = 1.914.
        {"class D", "0.75", "D", "1.55", "1.91",
         "       查表7.4.3，当woT1\uE010=0.32×0.75×1.80\uE010=0.78时，按线性插入为",
         "       ξ=1.42（表7.4.3注：D类地区wo乘以0.32后代入）"},
    };
    for (const auto& c : cases) {
        auto page =
            test::pageAfter("Form6", {std::string("Text1=") + c.w0, "Text3=100", "Text4=40",
                                      "Text5=100", std::string("Text6=") + c.terrain, "Command1"});
        EXPECT_EQ(test::textOf(*page, "Text10"), c.betaz) << c.clause;
        EXPECT_EQ(test::textOf(*page, "Text8"), c.wk) << c.clause;
        const auto lines = reportLines(*page);
        ASSERT_GE(lines.size(), 19u) << c.clause;
        EXPECT_EQ(lines[11], c.line12) << c.clause;
        EXPECT_EQ(lines[12], c.line13) << c.clause;
    }
}

TEST(Form6, ClassAAndTheShapeFactorAsTyped) {
    // Defaults, class A: T1 = 0.25 + 0.53e-3 × 50² / ∛20 = 0.7381 s; note to table 7.4.3:
    // 1.38 × 0.75 × 0.5448 = 0.5639, ξ = 1.34 + 0.1639/0.2 × 0.04 = 1.3728; ν 0.51, φz 0.08,
    // μz 1.38: βz = 1 + 1.3728 × 0.51 × 0.08 / 1.38 = 1.0406 (7.4.2);
    // wk = 0.75 × 1.0406 × 1.38 × 1.35 = 1.454 (7.1.1-1), with μs = 1.35 printed as used.
    auto page = test::pageAfter("Form6", {"Text2=1.35", "Command1"});
    EXPECT_EQ(test::textOf(*page, "Text10"), "1.04");
    EXPECT_EQ(test::textOf(*page, "Text8"), "1.45");
    const auto lines = reportLines(*page);
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[19], "  ∴ wk =0.75×1.04×1.38×1.35=1.45kN/m\uE010");
}

TEST(Form6, StructureOptionsFormOneGroup) {
    auto page = test::pageAfter("Form6", {"Option2"});
    EXPECT_FALSE(static_cast<OptionButton*>(page->find("Option1"))->checked());
    EXPECT_TRUE(static_cast<OptionButton*>(page->find("Option2"))->checked());
}

} // namespace
} // namespace daimo
