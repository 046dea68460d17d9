// Beam reinforcement page: what the worked cases in golden/form18.json do not show — the
// visibility switches, key rules, the order of several messages in one run, the governing
// stirrup area when two candidates tie, and inputs that cannot be calculated.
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

class Form18Test : public ::testing::Test {
protected:
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    const Control& control(const char* name) const {
        const Control* c = page->find(name);
        EXPECT_TRUE(c) << name;
        return *c;
    }
    std::string text(const char* name) const { return control(name).text(); }
    bool visible(const char* name) const { return control(name).visible(); }
    std::string reportLine(int n) const { return daimo::reportLine(text("Text18"), n); }

    std::unique_ptr<Page> page = createPage("Form18");
};

TEST_F(Form18Test, SectionTypeSwitchesDrawingAndFlangeFields) {
    const char* flange[] = {"Label5", "Text17", "Label6", "Text11", "Label7"};
    auto expectTee = [&](bool tee) {
        EXPECT_EQ(visible("OLE2"), tee);
        EXPECT_EQ(visible("OLE1"), !tee);
        for (const char* name : flange) EXPECT_EQ(visible(name), tee) << name;
    };
    expectTee(false);
    act({"Option2"});
    expectTee(true);
    act({"Option2"}); // choosing it again changes nothing
    expectTee(true);
    act({"Option1"});
    expectTee(false);
}

TEST_F(Form18Test, TorsionBoxShowsTorqueAndAxialForce) {
    const char* fields[] = {"Label10", "Text20", "Label11", "Text21", "Label12"};
    for (const char* name : fields) EXPECT_FALSE(visible(name)) << name;
    act({"Check2"});
    for (const char* name : fields) EXPECT_TRUE(visible(name)) << name;
    act({"Check2"});
    for (const char* name : fields) EXPECT_FALSE(visible(name)) << name;
}

TEST_F(Form18Test, BendingAndShearCannotBeUnticked) {
    act({"Check1", "Check3"});
    EXPECT_TRUE(static_cast<const CheckBox&>(control("Check1")).checked());
    EXPECT_TRUE(static_cast<const CheckBox&>(control("Check3")).checked());
}

TEST_F(Form18Test, DecimalFieldsFilterKeysAndEnterMovesOn) {
    act({"Text1=", "type:Text1=2a-5.0\r"});
    EXPECT_EQ(text("Text1"), "25.0");
    EXPECT_EQ(page->focus()->name(), "Text2");
    act({"type:Text10=\r"});
    EXPECT_NE(page->focus()->name(), "Text10");
}

TEST_F(Form18Test, FieldsWithoutKeyRulesTakeAnyKeyAndKeepTheFocusOnEnter) {
    act({"Option2"});
    for (const char* name : {"Text17", "Text11", "Text12", "Text13"}) {
        act({std::string("Text13=100"), std::string("type:") + name + "=x\r"});
        EXPECT_EQ(page->focus()->name(), name);
        EXPECT_EQ(text(name).back(), 'x') << name;
    }
}

TEST_F(Form18Test, MessagesFollowTheOrderOfTheSteps) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        std::vector<std::pair<std::string, std::string>> messages;
    };
    const Case cases[] = {
        {"narrow web, then hw >= h, then no root, then shear",
         {"Option2", "Text1=90", "Text11=600", "Text6=5000", "Text10=900"},
         {{"输入有误", "请正确输入"},
          {"输入有误", "请正确输入"},
          {"截面不够", "请重新输入"},
          {"截面不够", "违反规范7.5.1"}}},
        {"cover above 100 and x beyond xib h0 and the torsion section",
         {"Text3=101", "Text6=400", "Check2", "Text20=200"},
         {{"输入有误", "请正确输入"}, {"截面不够", "请重新输入"}, {"截面不够", "违反规范7.6.1"}}},
        {"a rectangle with a zero cover has hw = h", {"Text3=0"}, {{"输入有误", "请正确输入"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form18");
        act(c.actions);
        act({"Command1"});
        std::vector<std::pair<std::string, std::string>> shown;
        for (const Message& m : page->messages()) {
            EXPECT_EQ(m.icon, Icon::Critical);
            shown.emplace_back(m.text, m.title);
        }
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(reportLines(text("Text18")).size(), 76u);
    }
}

TEST_F(Form18Test, NoRootLeavesXZeroAndNoCheckLine) {
    act({"Text6=2000", "Command1"});
    EXPECT_EQ(text("Text7"), "0.00");
    EXPECT_EQ(text("Text8"), "0");
    EXPECT_EQ(reportLine(14), "");
    act({"Option2", "Text6=5000", "Command1"}); // web zone, no root: the flanges alone
    EXPECT_EQ(text("Text7"), "0.00");
    EXPECT_EQ(text("Text8"), "7,140");
    EXPECT_EQ(reportLine(16), "");
}

// A tie for the largest stirrup area still gives the governing area: the tied value.
TEST_F(Form18Test, TiedStirrupAreasStillGiveTheGoverningArea) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        const char* text16;
        const char* text19;
    };
    const Case cases[] = {
        // 0.85 V = 0.42 ft b h0 exactly: AsvE = 0 = Asvmin of a grade that is no list item,
        // both above Asv0 < 0.
        {"seismic area and detailing minimum both 0",
         {"Text1=200", "Text2=400", "Text10=45.80964705882352", "Combo1=五"},
         "0.00",
         "0.00"},
        {"zero spacing: all three are 0", {"Text13=0"}, "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form18");
        act(c.actions);
        act({"Command1"});
        EXPECT_EQ(text("Text16"), c.text16);
        EXPECT_EQ(text("Text19"), c.text19);
        EXPECT_EQ(reportLine(29), ""); // AsvE is 0
        EXPECT_EQ(reportLine(33), "          最后配箍面积为Asv=0mm\uE010");
    }
}

TEST_F(Form18Test, InputsThatCannotBeCalculatedLeaveThePageAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"grade not a multiple of 5", {"Text4=22"}},
        {"grade C15 is below the page's range", {"Text4=15"}},
        {"grade above C80", {"Text4=85"}},
        {"empty grade", {"Text4="}},
        {"zero web width", {"Text1=0"}},
        {"zero effective depth", {"Text2=35"}},
        {"zero fy", {"Text5=0"}},
        {"zero fyv", {"Text12=0"}},
        {"torsion with Wt = 0 (b = 3h)", {"Text2=100", "Check2"}},
        {"T section designed on a zero flange width", {"Option2", "Text17=0", "Text6=-1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form18");
        act({"Command1"}); // results and report of the defaults on show
        act(c.actions);
        const auto before = pageJson(*page)["controls"];
        const std::size_t shown = page->messages().size();
        act({"Command1"});
        EXPECT_EQ(pageJson(*page)["controls"], before);
        ASSERT_EQ(page->messages().size(), shown + 1);
        EXPECT_EQ(page->messages().back().icon, Icon::Critical);
    }
}

} // namespace
} // namespace daimo
