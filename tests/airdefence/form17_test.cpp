// Air-defence side wall: inputs the calculation cannot go on with leave the page as it was.
#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Blocked {
    const char* what;
    std::vector<std::string> inputs;
};

class Form17Blocked : public ::testing::TestWithParam<Blocked> {};

TEST_P(Form17Blocked, PageUnchanged) {
    auto page = daimo::createPage("Form17");
    ASSERT_TRUE(page);
    // A first run fills the results, so a restored page differs from a fresh one.
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    for (const std::string& a : GetParam().inputs) ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto before = daimo::pageJson(*page);
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    const auto after = daimo::pageJson(*page);
    EXPECT_EQ(before["controls"], after["controls"]);
    EXPECT_EQ(before["focus"], after["focus"]);
    ASSERT_EQ(after["messages"].size(), before["messages"].size() + 1);
    EXPECT_EQ(after["messages"].back()["icon"], "critical");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form17Blocked,
    ::testing::Values(Blocked{"spacing0", {"Text15=0"}}, Blocked{"wall0", {"Text4=0"}},
                      Blocked{"bar0", {"Text14=0"}},
                      Blocked{"effectiveDepth0", {"Text4=57"}}, // 57 - 50 - 14/2
                      Blocked{"moment0", {"choose:Combo1=低于底板", "Text9=0", "Text7=0"}},
                      Blocked{"gradeNotInTable", {"Text6=32"}},
                      Blocked{"steelNoItem", {"Combo2=HRB500"}},
                      Blocked{"waterNoItem", {"Combo1=高于地面"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Form17, HingedWarningComesBeforeAStoppedRun) {
    // The hinged-roof warning is shown first; a run that then cannot go on still restores.
    auto page = daimo::createPage("Form17");
    for (const char* a : {"Option2", "Text5=5500", "Text15=0", "Command1"})
        ASSERT_FALSE(daimo::runAction(*page, a));
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(page->find("Text17")->text(), "");
    EXPECT_EQ(page->find("Text16")->text(), "");
}

} // namespace
