#include "loads/form8.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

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
