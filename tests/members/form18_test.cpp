// Beam reinforcement page: what the worked cases in golden/form18.json do not show — the
// visibility switches, key rules, the order of several messages in one run, the governing
// stirrup area when two candidates tie, and inputs that cannot be calculated.
#include "app/report.h"
#include "app/signs.h"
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

// Defaults (C25, b 300, h0 565, 二级): 11.3.3 allows 0.20·1·11.9·300·565/0.85 = 474.6 kN and
// 7.5.1/6.3.1 0.25·1·11.9·300·565 = 504.26 kN. A section above its limit gets no final stirrup
// area, in either edition; at the limit it still does.
TEST(Form18Section, FailingShearSectionHasNoStirrupResult) {
    struct Case {
        const char* v;
        bool final;
    };
    const Case cases[] = {{"474", true}, {"500", false}, {"550", false}};
    for (Edition e : {Edition::Code2002, Edition::Current}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(e)) + " V=" + c.v);
            auto page = test::pageAfter("Form18", {std::string("Text10=") + c.v, "Command1"}, e);
            const std::string l = daimo::reportLine(textOf(*page, "Text18"), 33);
            if (c.final)
                EXPECT_EQ(l.rfind("          最后配箍面积为Asv=", 0), 0u) << l;
            else
                EXPECT_EQ(l, "");
        }
    }
}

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
          {"截面不够", "违反规范7.5.1"},
          {"截面不够", "违反规范11.3.3"}}},
        {"cover above 100 and x beyond xib h0, then 0.35h0 and the torsion section",
         {"Text3=101", "Text6=400", "Check2", "Text20=200"},
         {{"输入有误", "请正确输入"},
          {"截面不够", "请重新输入"},
          {"截面不够", "违反规范11.3.1"},
          {"截面不够", "违反规范7.6.1"}}},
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

// A seismic beam (grades 一 to 四) at the defaults b = 300, h0 = 565, C25 fc = 11.9, ft = 1.27,
// fyv = 210, s = 100: x ≤ 0.25·h0 = 141.25 (一级), ≤ 0.35·h0 = 197.75 (二、三级), none for 四级
// (11.3.1); V ≤ 0.20·βc·fc·b·h0/γRE = 0.20·11.9·300·565/0.85 = 474600 N (11.3.3).
TEST_F(Form18Test, SeismicBeamSectionIsCheckedBeforeItsFormulas) {
    const std::string depthFails = "截面不够/违反规范11.3.1",
                      shearFails = "截面不够/违反规范11.3.3";
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        std::vector<std::string> messages; // text/title
        const char* x;                     // Text7
        const char* checkLine;             // report line 14
        const char* asvE;                  // Text16
    };
    const Case cases[] = {
        // x = 565 − √(565² − 2·330e6/(11.9·300)) = 565 − √134351.05 = 198.46 > 197.75
        {"11.3.1: 二级 M = 330",
         {"Text6=330"},
         {depthFails},
         "198.46",
         "          x>0.35ho 不满足《砼》规11.3.1！请重新输入",
         "0"},
        {"11.3.1: 三级 M = 330",
         {"Text6=330", "Combo1=三"},
         {depthFails},
         "198.46",
         "          x>0.35ho 不满足《砼》规11.3.1！请重新输入",
         "0"},
        {"11.3.1: 四级 has no depth limit",
         {"Text6=330", "Combo1=四"},
         {},
         "198.46",
         "          x <ξ 满足要求！",
         "0"},
        // x = 565 − √(565² − 2·250e6/3570) = 565 − √179169.0 = 141.72 > 141.25, < 197.75
        {"11.3.1: 一级 M = 250",
         {"Text6=250", "Combo1=一"},
         {depthFails},
         "141.72",
         "          x>0.25ho 不满足《砼》规11.3.1！请重新输入",
         "0"},
        {"11.3.1: 二级 M = 250",
         {"Text6=250"},
         {},
         "141.72",
         "          x <ξ，x≤0.35ho 满足要求！",
         "0"},
        // 490000 > 474600 (7.5.1 still holds: 0.25·11.9·300·565 = 504262.5): AsvE stays 0
        {"11.3.3: V = 490 kN",
         {"Text10=490"},
         {shearFails},
         "109.83",
         "          x <ξ，x≤0.35ho 满足要求！",
         "0.00"},
        // 11.3.4-1: 100·(0.85·470000 − 0.42·1.27·300·565)/(1.25·210·565)
        //         = 100·(399500 − 90411.3)/148312.5 = 208.40
        {"11.3.3: V = 470 kN",
         {"Text10=470"},
         {},
         "109.83",
         "          x <ξ，x≤0.35ho 满足要求！",
         "208.40"},
        // 11.3.4-1 at the defaults: 100·(85000 − 90411.3)/148312.5 = −3.65, none required
        {"defaults: a negative AsvE shows as 0",
         {},
         {},
         "109.83",
         "          x <ξ，x≤0.35ho 满足要求！",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form18");
        act(c.actions);
        act({"Command1"});
        std::vector<std::string> shown;
        for (const Message& m : page->messages()) shown.push_back(m.text + "/" + m.title);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(text("Text7"), c.x);
        EXPECT_EQ(reportLine(14), c.checkLine);
        EXPECT_EQ(text("Text16"), c.asvE);
    }
    page = createPage("Form18");
    act({"Text10=490", "Command1"});
    EXPECT_EQ(reportLine(10),
              "         ξb×ho=310.75mm，2αs=2×35=70mm，x≤0.35ho=197.75mm《砼》规11.3.1");
    EXPECT_EQ(reportLine(26), "          按二级抗震设计，0.20βc×fc×b×ho/γRE=0.20×1×11.9×300×565/"
                              "0.85=474600N<V，不满足《砼》规11.3.3！请重新输入");
    EXPECT_EQ(reportLine(29), "");      // AsvE not formed
    EXPECT_EQ(text("Text9"), "228.78"); // 7.5.4-2: 100·(490000 − 150685.5)/148312.5
}

// The T section at its defaults: b = 300, bf′ = 1200, hf′ = 600 − 400 = 200, h0 = 565, C25.
TEST_F(Form18Test, TeeSectionTypeByTheWholeFlangeAndTorsionFlangeNoWiderThanB6hf) {
    // 7.2.2-1: α1·fc·bf′·hf′·(h0 − hf′/2) = 11.9·1200·200·465 = 1,328,040,000 N·mm ≥ M = 1200
    // kN·m: the first type, a rectangle bf′ wide (the overhangs alone carry 996.03 kN·m).
    // x = 565 − √(565² − 2·1200e6/(11.9·1200)) = 565 − √151157.77 = 176.21,
    // As = 11.9·1200·176.21/300 = 8388 (7.2.1-2).
    act({"Option2", "Text6=1200", "Command1"});
    EXPECT_EQ(text("Text7"), "176.21");
    EXPECT_EQ(text("Text8"), "8,388");
    EXPECT_EQ(reportLine(11),
              "         α1×fc×bf×hf×(h0-hf/2)=1×11.9×1200×200×(565-200/2)=1328040000N.mm");
    EXPECT_EQ(reportLine(17), "          As=α1×fc×bf×x/fy     《砼》规公式7.2.1-2 ");
    // 7.6.3: with hf′ = 100 the flange counts to b + 6·hf′ = 900 mm, Wtf = 100²·(900 − 300)/2.
    act({"Text11=500", "Check2", "Command1"});
    EXPECT_EQ(reportLine(37), "          Wtf=hf" + sup2 + "×(bf-b)/2=100" + sup2 +
                                  "×(900-300)/2=3,000,000mm" + sup3 +
                                  "，bf取b+6hf=900mm《砼》规7.6.3");
}

// 7.1.4: ξb = β1/(1 + fy/(Es·εcu)) with Es = 200000, printed with the β1 and Es it uses.
TEST_F(Form18Test, BalancedDepthLinesPrintTheBeta1AndEsUsed) {
    struct Case {
        const char* grade;
        const char* formula; // line 8
        const char* xib;     // line 9
    };
    const Case cases[] = {
        // C25 β1 = 0.8: 0.8/(1 + 300/(200000·0.0033)) = 0.8/1.454545 = 0.5500
        {"Text4=25", "         ξb=0.8÷[1+300÷(200000×0.0033)]《砼》规公式7.1.4", "=0.5500"},
        // C70 β1 = 0.76, εcu = 0.0033 − 20·0.00001 = 0.0031: 0.76/(1 + 300/620) = 0.5122
        {"Text4=70", "         ξb=0.76÷{1+300÷[200000×(0.0033-<70-50>×0.00001)]}《砼》规公式7.1.4",
         "=0.5122"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        act({c.grade, "Command1"});
        EXPECT_EQ(reportLine(8), c.formula);
        EXPECT_EQ(reportLine(9), std::string("            ") + c.xib + "     ");
        EXPECT_EQ(reportLine(22), "          满足《砼》规7.5.1，根据《砼》规公式7.5.4-2 ");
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
        // h0 < hf/2: the flange alone carries M = 0, so the section is one of width bf = 0.
        test::Refusal{"TeeOnAZeroFlangeWidth",
                      {"Option2", "Text17=0", "Text2=150", "Text3=100", "Text11=10", "Text6=0"}},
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
         {"Option2", "Text1=90", "Text11=700", "Text17=0", "Text6=0"},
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
