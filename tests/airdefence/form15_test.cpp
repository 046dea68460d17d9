// Air-defence partition wall: inputs the calculation cannot go on with leave the page as it was.
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form15Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form15Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form15", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form15Blocked,
                         ::testing::Values(Refusal{"axialForce0", {"Text5=0"}},
                                           Refusal{"wall0", {"Text1=0"}},
                                           Refusal{"effectiveDepth0", {"Text1=25"}},
                                           Refusal{"effectiveDepthEqualsA", {"Text1=50"}},
                                           Refusal{"gradeNotInTable", {"Text4=33"}},
                                           Refusal{"steelNoItem", {"Combo1=HRB500"}}),
                         daimo::test::refusalName);

TEST(Form15, GradeOutsideTheTableKeepsTheLastResultsAndEmptiesTheReport) {
    // Nothing is computed for C90: the fields keep the last run, the report is emptied after
    // the grade message and the thin-wall minimum.
    auto page = daimo::test::pageAfter("Form15", {"Command1"});
    ASSERT_TRUE(page);
    const std::string state = daimo::test::textOf(*page, "Text7");
    const std::string area = daimo::test::textOf(*page, "Text9");
    ASSERT_FALSE(area.empty());
    for (const char* a : {"Text4=90", "Text1=150", "Text5=5000", "Command1"})
        ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "请正确输入混凝土强度等级！");
    EXPECT_EQ(shown[1].text, "人防隔墙厚度不能小于200！");
    EXPECT_EQ(daimo::test::textOf(*page, "Text7"), state);
    EXPECT_EQ(daimo::test::textOf(*page, "Text9"), area);
    EXPECT_EQ(daimo::test::textOf(*page, "Text8"), "");
}

} // namespace
