// Slab local load: inputs the check cannot go on with leave the page as it was.
#include "unchanged.h"

namespace {

using airdefence_test::Blocked;

class Form13Blocked : public ::testing::TestWithParam<Blocked> {};

TEST_P(Form13Blocked, PageUnchanged) {
    airdefence_test::expectUnchanged("Form13", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form13Blocked,
                         ::testing::Values(Blocked{"width0", {"Text2=0"}},
                                           Blocked{"length0", {"Text1=0"}},
                                           Blocked{"gradeWithoutBetaC", {"Text4=15"}}),
                         airdefence_test::blockedName);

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
