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
