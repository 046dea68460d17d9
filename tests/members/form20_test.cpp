// Doubly reinforced section page: key rules, inputs that cannot be calculated, and the checks
// after the report (the worked cases are in golden/form20.json).
#include "app/driver.h"
#include "app/menu.h"
#include "app/report.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace daimo {
namespace {

class Form20Test : public ::testing::Test {
protected:
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return page->find(name)->text(); }

    std::unique_ptr<Page> page = createPage("Form20");
};

TEST_F(Form20Test, IntegerFieldsTakeDigitsOnlyAndTheMomentTakesAPoint) {
    const char* integerFields[] = {"Text1", "Text2", "Text3", "Text13",
                                   "Text4", "Text5", "Text7", "Text8"};
    for (const char* name : integerFields) {
        act({std::string(name) + "=", std::string("type:") + name + "=1.5a-\r"});
        EXPECT_EQ(text(name), "15") << name;
        EXPECT_NE(page->focus()->name(), name) << name;
    }
    act({"Text6=", "type:Text6=192.5-\r"});
    EXPECT_EQ(text("Text6"), "192.5");
    EXPECT_EQ(page->focus()->name(), "Text7");
}

TEST_F(Form20Test, AFailedCheckEmptiesTheEarlierReportAndKeepsTheNewResults) {
    act({"Command1"});
    ASSERT_EQ(reportLines(text("Text12")).size(), 76u);
    act({"Text8=41", "Command1"});
    EXPECT_EQ(text("Text12"), "");
    EXPECT_EQ(text("Text10"), "-160.63"); // M1 with two 41 mm bars is written all the same
    act({"Text8=20", "Command1"});
    EXPECT_EQ(reportLines(text("Text12")).size(), 76u);
}

TEST_F(Form20Test, InputsThatCannotBeCalculatedLeaveThePageAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"grade inside C20..C80 but not a multiple of 5", {"Text4=57"}},
        {"zero width", {"Text1=0"}},
        {"zero fy", {"Text5=0"}},
        {"zero effective depth", {"Text2=35"}},
        {"compression bars at the tension bars: h0 = as'", {"Text2=70"}},
        {"zero width with the narrow-section message not yet shown", {"Text1=0", "Text2=50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form20");
        act({"Command1"});
        act(c.actions);
        const auto before = pageJson(*page)["controls"];
        const std::size_t shown = page->messages().size();
        act({"Command1"});
        EXPECT_EQ(pageJson(*page)["controls"], before);
        ASSERT_EQ(page->messages().size(), shown + 1);
        EXPECT_EQ(page->messages().back().icon, Icon::Critical);
        EXPECT_NE(page->messages().back().text, "输入有误");
    }
}

} // namespace
} // namespace daimo
