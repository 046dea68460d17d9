// Air-defence side wall: inputs the calculation cannot go on with leave the page as it was.
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form17Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form17Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form17", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form17Blocked,
    ::testing::Values(Refusal{"spacing0", {"Text15=0"}}, Refusal{"wall0", {"Text4=0"}},
                      Refusal{"bar0", {"Text14=0"}},
                      Refusal{"effectiveDepth0", {"Text4=57"}}, // 57 - 50 - 14/2
                      Refusal{"moment0", {"choose:Combo1=低于底板", "Text9=0", "Text7=0"}},
                      Refusal{"gradeNotInTable", {"Text6=32"}},
                      Refusal{"steelNoItem", {"Combo2=HRB500"}},
                      Refusal{"waterNoItem", {"Combo1=高于地面"}}),
    daimo::test::refusalName);

TEST(Form17, HingedWarningComesBeforeAStoppedRun) {
    // The hinged-roof warning is shown first; a run that then cannot go on still restores.
    auto page = daimo::createPage("Form17");
    for (const char* a : {"Option2", "Text5=5500", "Text15=0", "Command1"})
        ASSERT_FALSE(daimo::runAction(*page, a));
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(page->find("Text16")->text(), "");
    EXPECT_EQ(page->find("Text17")->text(), "");
}

} // namespace
