#include "loads/form4.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

TEST(Form4Current, EachEditionShowsItsOwnSteelLists) {
    // The 2002 lists hold HPB235; the current ones the steels of GB 50010-2010 table 4.2.3-1.
    auto old = test::pageAfter("Form4", {});
    auto now = test::pageAfter("Form4", {}, Edition::Current);
    for (const char* name : {"Combo1", "Combo2"}) {
        EXPECT_TRUE(old->find(name)) << name;
        EXPECT_FALSE(now->find(name)) << name;
    }
    for (const char* name : {"Combo3", "Combo4"}) {
        EXPECT_FALSE(old->find(name)) << name;
        ASSERT_TRUE(now->find(name)) << name;
        EXPECT_EQ(test::textOf(*now, name), "HRB400") << name;
    }
}

TEST(Form4Current, RefusesASteelOutsideItsLists) {
    for (const char* input : {"Combo3=HPB235", "Combo4=HPB235", "Combo4=HRB600"}) {
        auto page = test::pageAfter("Form4", {"Command1"}, Edition::Current);
        ASSERT_FALSE(runAction(*page, input)) << input;
        test::expectRefusedOn(
            *page, "Command1",
            "钢筋等级应为HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500、HRBF500之一",
            "钢筋等级输入有误");
    }
}

} // namespace
} // namespace daimo
