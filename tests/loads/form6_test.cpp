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
                {"Text1=0.1", "Text3=400", "Text4=200"},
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

TEST(Form6, StructureOptionsFormOneGroup) {
    auto page = test::pageAfter("Form6", {"Option2"});
    EXPECT_FALSE(static_cast<OptionButton*>(page->find("Option1"))->checked());
    EXPECT_TRUE(static_cast<OptionButton*>(page->find("Option2"))->checked());
}

} // namespace
} // namespace daimo
