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

} // namespace
} // namespace daimo
