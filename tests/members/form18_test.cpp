// Beam reinforcement page: what the worked cases in golden/form18.json do not show — the
// visibility switches, key rules, the order of several messages in one run, the governing
// stirrup area when two candidates tie, and inputs that cannot be calculated.
#include "app/report.h"
#include "members/form18_calc.h"
#include "support/page_fixture.h"

namespace daimo {
namespace {

using test::textOf;

class Form18Test : public ::testing::Test {
protected:
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) ASSERT_FALSE(runAction(*page, a)) << a;
    }
    const Control& control(const char* name) const { return *page->find(name); }
    std::string text(const char* name) const { return textOf(*page, name); }
    bool visible(const char* name) const { return control(name).visible(); }
    std::string reportLine(int n) const { return daimo::reportLine(text("Text18"), n); }

    std::unique_ptr<Page> page = test::pageAfter("Form18", {});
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

class Form18Refused : public ::testing::TestWithParam<test::Refusal> {};

// After a run of the defaults, so that the results and the report on show must be kept.
TEST_P(Form18Refused, LeavesThePageAsItWas) {
    test::expectRefusedAfterARun("Form18", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form18Refused,
    ::testing::Values(
        test::Refusal{"GradeNotAMultipleOfFive", {"Text4=22"}},
        test::Refusal{"GradeC15BelowThePagesRange", {"Text4=15"}},
        test::Refusal{"GradeAboveC80", {"Text4=85"}}, test::Refusal{"EmptyGrade", {"Text4="}},
        test::Refusal{"ZeroWebWidth", {"Text1=0"}},
        test::Refusal{"ZeroEffectiveDepth", {"Text2=35"}}, test::Refusal{"ZeroFy", {"Text5=0"}},
        test::Refusal{"ZeroFyv", {"Text12=0"}},
        test::Refusal{"TorsionWithWtZero", {"Text2=100", "Check2"}}, // b = 3h
        test::Refusal{"TeeOnAZeroFlangeWidth", {"Option2", "Text17=0", "Text6=-1000"}},
        test::Refusal{"TransferStirrupRatioBeyondSingle", {"Check4", "Text12=1e-300"}}),
    test::refusalName);

// What the run said before a later step refuses is shown first, then the refusal, and the page
// is as it was.
TEST(Form18, MessagesBeforeARefusalAreShownFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        std::vector<std::string> said; // before the critical message of the refusal
    };
    const Case cases[] = {
        {"narrow web, then ρsv = k·ft/fyv beyond single precision",
         {"Text1=90", "Text12=1e-300"},
         {"输入有误"}},
        {"narrow web and hw ≥ h, then the zero flange width of the T section",
         {"Option2", "Text1=90", "Text11=700", "Text17=0", "Text6=-1000"},
         {"输入有误", "输入有误"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = test::pageAfter("Form18", {"Command1"});
        for (const std::string& a : c.inputs) ASSERT_FALSE(runAction(*page, a)) << a;
        const auto before = pageJson(*page)["controls"];
        const std::size_t shown = page->messages().size();
        ASSERT_FALSE(runAction(*page, "Command1"));
        EXPECT_EQ(pageJson(*page)["controls"], before);
        ASSERT_EQ(page->messages().size(), shown + c.said.size() + 1);
        for (std::size_t i = 0; i < c.said.size(); ++i)
            EXPECT_EQ(page->messages()[shown + i].text, c.said[i]);
        EXPECT_EQ(page->messages().back().icon, Icon::Critical);
    }
}

// The calculation on plain data: the defaults of the page (b = 300, h = 600, αs = 35, C25
// fc = 11.9) with torsion and an axial force beyond 0.3·fc·b·h0 = 3.57·300·565 = 605115 N.
TEST(Form18Calculate, HoldsTheAxialForceAtItsCapWithoutAMessage) {
    Form18Inputs in;
    in.b = 300, in.h = 600, in.as = 35, in.grade = 25, in.fy = 300, in.m = 200, in.v = 100000;
    in.fyv = 210, in.s = 100, in.bf = 1200, in.webHeightText = "400", in.t = 20, in.n = 10000;
    in.withTorsion = true;
    in.seismicText = "二";
    Notices said;
    const Form18Results out = form18Calculate(in, said);
    EXPECT_TRUE(said.messages.empty());
    EXPECT_TRUE(out.limited);
    EXPECT_NEAR(out.nLimit, 605115.0, 1e-6);
    EXPECT_EQ(out.n, static_cast<double>(static_cast<float>(605.115))); // held in single
    EXPECT_EQ(out.torsionRange, gb50010_2002::Slender::Low);            // h0/b = 1.88
}

} // namespace
} // namespace daimo
