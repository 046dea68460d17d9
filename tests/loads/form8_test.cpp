#include "loads/form8.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

struct AngleCase {
    double E, D, theta;
};

TEST(Form8SpreadAngle, RowsAndColumnsOfTheTable) {
    const AngleCase cases[] = {
        {0.2, 4, 0},       {0.2499, 12, 0}, // below 0.25: no spread
        {0.25, 2, 6},      {0.25, 4, 8},     {0.25, 7.5, 15},   {0.25, 12, 20},  {0.375, 3, 14.5},
        {0.375, 4, 10.25}, {0.375, 5, 14.5}, {0.375, 10, 17.5}, {0.375, 12, 25}, {0.5, 4, 24},
        {0.6, 2, 23},      {0.64, 4, 24},    {0.6, 7, 27},      {0.6, 10, 30},   {0.6, 12, 30},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(footing::spreadAngle(c.E, c.D), c.theta) << c.E << " " << c.D;
}

TEST(Form8SpreadAngle, MiddleRowIsHeldInSinglePrecision) {
    // E = 0.3: t3 = 9.4 and the last column 22 are formed in single precision.
    EXPECT_EQ(footing::spreadAngle(0.3, 3), static_cast<double>(9.4f));
    EXPECT_EQ(footing::spreadAngle(0.3, 4), 6 + 1 * static_cast<double>(9.4f - 6.0f) / 2);
    EXPECT_EQ(footing::spreadAngle(0.3, 11), static_cast<double>(22.0f));
    EXPECT_NE(footing::spreadAngle(0.3, 3), 9.4);
}

using test::Refusal;

class Form8Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form8Refuses, AndLeavesThePageAsItWas) {
    // Start from a covered report so that the cover's visibility must survive too.
    std::vector<std::string> setup{"Text1=900", "Command1", "Text1=250"};
    setup.insert(setup.end(), GetParam().inputs.begin(), GetParam().inputs.end());
    test::expectRefused("Form8", setup, "Command1", GetParam().text, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form8Refuses,
    ::testing::Values(
        Refusal{"zeroB", {"Text7=0"}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"emptyB", {"Text7="}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"zeroL", {"Text8=0"}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"noVerticalLoad", {"Text2=0", "Text16=0"}, "Fk+Gk为0，无法计算偏心距", "无法计算"},
        Refusal{"upliftCancelsWeight", {"Text2=-150"}, "Fk+Gk为0，无法计算偏心距", "无法计算"},
        Refusal{"zeroEs2", {"Text10=0"}, "软卧层压缩模量Es2不能为0", "无法计算"}),
    test::refusalName);

TEST(Form8, MessagesComeInTheOrderOfTheChecks) {
    // pk > f1, then e >= b/2, then pkmax > 1.2 f1, then pz + pcz > f2.
    auto page = test::pageAfter("Form8", {"Text1=900", "Text11=100", "Text12=50", "Command1"});
    std::vector<std::string> texts;
    for (const Message& m : page->messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"请加大基础尺寸", "偏心距太大", "请加大基础尺寸",
                                               "请加大基础尺寸"}));
    EXPECT_TRUE(page->find("Picture2")->visible());
}

} // namespace
} // namespace daimo
