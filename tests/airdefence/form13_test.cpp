// Slab local load: inputs the check cannot go on with leave the page as it was.
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form13Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form13Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form13", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form13Blocked,
                         ::testing::Values(Refusal{"width0", {"Text2=0"}},
                                           Refusal{"length0", {"Text1=0"}},
                                           Refusal{"gradeWithoutBetaC", {"Text4=15"}}),
                         daimo::test::refusalName);

TEST(Form13, VerdictsStayHiddenWhenTheFirstCheckCannotGoOn) {
    auto page = daimo::createPage("Form13");
    ASSERT_FALSE(daimo::runAction(*page, "Text4=15"));
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    EXPECT_FALSE(page->find("Label4")->visible());
    EXPECT_FALSE(page->find("Label5")->visible());
    EXPECT_EQ(page->find("Text5")->text(), "");
    ASSERT_EQ(page->messages().size(), 1u);
}

} // namespace
