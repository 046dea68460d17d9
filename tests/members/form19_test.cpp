// Section conversion page: key rules, the T-section type label, and inputs that cannot be
// calculated (the worked conversions are in golden/form19.json).
#include "support/page_fixture.h"

namespace daimo {
namespace {

class Form19Test : public ::testing::Test {
protected:
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) ASSERT_FALSE(runAction(*page, a)) << a;
    }
    const Control& control(const char* name) const { return *page->find(name); }

    std::unique_ptr<Page> page = test::pageAfter("Form19", {});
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

// A run that must be refused and the button that runs it.
struct Form19Refusal {
    const char* name;
    std::vector<std::string> inputs;
    const char* button;
};

class Form19Refused : public ::testing::TestWithParam<Form19Refusal> {};

// After a tee conversion, so that the results and the tee type on show must be kept.
TEST_P(Form19Refused, LeavesThePageAsItWas) {
    auto page = test::pageAfter("Form19", {"Command2"});
    for (const std::string& a : GetParam().inputs) ASSERT_FALSE(runAction(*page, a)) << a;
    test::expectRefusedOn(*page, GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form19Refused,
    ::testing::Values(Form19Refusal{"NewGradeC52HasNoConcreteValues", {"Text9=52"}, "Command1"},
                      Form19Refusal{"NewGradeC15BelowThePagesRange", {"Text9=15"}, "Command1"},
                      // Outside C20..C80 the given grade has no message of its own here.
                      Form19Refusal{"GivenGradeOutsideTheRange", {"Text5=90"}, "Command1"},
                      Form19Refusal{"GivenGradeNotAMultipleOfFive", {"Text5=32"}, "Command1"},
                      Form19Refusal{"GivenGradeNotAMultipleOfFiveTee", {"Text5=32"}, "Command2"},
                      Form19Refusal{"GivenGradeNotAMultipleOfFiveDoubly", {"Text5=32"}, "Command3"},
                      Form19Refusal{"NewSteelNoListItem", {"Combo1=HRB500"}, "Command1"},
                      Form19Refusal{"GivenSteelNoListItem", {"Combo2=HRB500"}, "Command1"},
                      Form19Refusal{"GivenSteelEmptyTee", {"Combo2="}, "Command2"},
                      Form19Refusal{"GivenSteelLowerCaseDoubly", {"Combo2=hrb335"}, "Command3"},
                      Form19Refusal{"ZeroGivenWidth", {"Text1=0"}, "Command1"},
                      Form19Refusal{"ZeroGivenWidthDoubly", {"Text1=0"}, "Command3"},
                      Form19Refusal{"ZeroGivenEffectiveDepthTee", {"Text2=35"}, "Command2"},
                      Form19Refusal{"ZeroNewWidth", {"Text6=0"}, "Command1"},
                      Form19Refusal{"ZeroNewEffectiveDepth", {"Text7=35"}, "Command1"},
                      Form19Refusal{
                          "NoSteelAndNoFlangeWidth", {"Text4=0", "Text13=0"}, "Command2"}),
    [](const ::testing::TestParamInfo<Form19Refusal>& info) { return info.param.name; });

// The new section is checked before the given one is read: its refusal comes first.
TEST(Form19, TheNewSectionIsCheckedBeforeTheGivenOne) {
    test::expectRefused("Form19", {"Text9=52", "Text1=1e999"}, "Command1",
                        "换算混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
}

// Steel beyond the effective depth says so before the compression bars are read; bars beyond
// single precision then stop the run, the page as it was.
TEST(Form19, TheAllSteelMessageComesBeforeARefusalOfTheCompressionBars) {
    auto page = test::pageAfter("Form19", {"Command3", "Text4=100000", "Text14=1e300"});
    const auto before = pageJson(*page)["controls"];
    const std::size_t shown = page->messages().size();
    ASSERT_FALSE(runAction(*page, "Command3"));
    EXPECT_EQ(pageJson(*page)["controls"], before);
    ASSERT_EQ(page->messages().size(), shown + 2);
    EXPECT_EQ(page->messages()[shown].text, "全钢结构吗？");
    EXPECT_EQ(page->messages()[shown + 1].icon, Icon::Critical);
}

} // namespace
} // namespace daimo
