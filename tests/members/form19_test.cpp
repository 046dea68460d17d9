// Section conversion page: key rules, the T-section type label, and inputs that cannot be
// calculated (the worked conversions are in golden/form19.json).
#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace daimo {
namespace {

class Form19Test : public ::testing::Test {
protected:
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    const Control& control(const char* name) const { return *page->find(name); }

    std::unique_ptr<Page> page = createPage("Form19");
};

TEST_F(Form19Test, SlashFieldsTakeASlashAndThePointTheOthersDigitsOnly) {
    struct Case {
        const char* field;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"Text5", "30/5.a-0", "30/5.0"}, {"Text6", "25a0/", "250/"}, {"Text7", "7.0-", "7.0"},
        {"Text1", "2/0.5", "205"},       {"Text4", "3a000", "3000"}, {"Text9", "3.0", "30"},
        {"Text13", "1-0", "10"},         {"Text14", "1/2", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string field = c.field;
        act({field + "=", "type:" + field + "=" + c.keys + "\\r"});
        EXPECT_EQ(control(c.field).text(), c.text);
        EXPECT_NE(page->focus()->name(), field); // Enter moved on
    }
}

TEST_F(Form19Test, TheTeeTypeStaysShownAndFollowsTheLastTeeConversion) {
    EXPECT_FALSE(control("Label22").visible());
    act({"Command2"});
    EXPECT_TRUE(control("Label22").visible());
    EXPECT_EQ(control("Label22").caption(), "为第一类“T”型截面");
    act({"Command1", "Command3", "Text5=15", "Command2"});
    EXPECT_TRUE(control("Label22").visible());
    EXPECT_EQ(control("Label22").caption(), "为第一类“T”型截面");
    act({"Text5=30", "Text13=400", "Command2"});
    EXPECT_EQ(control("Label22").caption(), "为第二类“T”型截面");
}

TEST_F(Form19Test, InputsThatCannotBeCalculatedLeaveThePageAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        const char* button;
    };
    const Case cases[] = {
        {"new grade C52: no concrete values", {"Text9=52"}, "Command1"},
        {"new grade C15 is below the page's range", {"Text9=15"}, "Command1"},
        {"given grade outside C20..C80 has no message of its own here", {"Text5=90"}, "Command1"},
        {"given grade not a multiple of 5", {"Text5=32"}, "Command1"},
        {"given grade not a multiple of 5", {"Text5=32"}, "Command2"},
        {"given grade not a multiple of 5", {"Text5=32"}, "Command3"},
        {"new steel that is no list item", {"Combo1=HRB500"}, "Command1"},
        {"given steel that is no list item", {"Combo2=HRB500"}, "Command1"},
        {"given steel that is no list item", {"Combo2="}, "Command2"},
        {"given steel that is no list item", {"Combo2=hrb335"}, "Command3"},
        {"zero given width", {"Text1=0"}, "Command1"},
        {"zero given width", {"Text1=0"}, "Command3"},
        {"zero given effective depth", {"Text2=35"}, "Command2"},
        {"zero new width", {"Text6=0"}, "Command1"},
        {"zero new effective depth", {"Text7=35"}, "Command1"},
        {"no steel and no flange width", {"Text4=0", "Text13=0"}, "Command2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.button);
        page = createPage("Form19");
        act({"Command2"}); // results and the tee type on show
        act(c.actions);
        const auto before = pageJson(*page)["controls"];
        const std::size_t shown = page->messages().size();
        act({c.button});
        EXPECT_EQ(pageJson(*page)["controls"], before);
        ASSERT_EQ(page->messages().size(), shown + 1);
        EXPECT_EQ(page->messages().back().icon, Icon::Critical);
    }
}

} // namespace
} // namespace daimo
