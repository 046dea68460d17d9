// Detailing tools page: the failures of each tool and how the grade lists are read.
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Form9Test : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = daimo::test::pageAfter("Form9", {});

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const std::string& name) { return daimo::test::textOf(*page, name); }

    // Runs every tool once, then the inputs, then the button, which must change nothing.
    void expectUnchanged(const std::vector<std::string>& inputs, const std::string& button,
                         const std::string& messageText) {
        page = daimo::test::pageAfter("Form9",
                                      {"Command3", "Command4", "Command1", "Command6", "Command2"});
        act(inputs);
        if (messageText.empty())
            daimo::test::expectRefusedOn(*page, button);
        else if (messageText.find("不是一个数") != std::string::npos) // no number: named
            daimo::test::expectRefusedOn(*page, button, messageText.c_str(), "请正确输入");
        else
            daimo::test::expectRefusedOn(*page, button, messageText.c_str(), "输入数据有误");
    }
};

TEST_F(Form9Test, FailuresLeaveTheResultsAsTheyWere) {
    struct Case {
        std::vector<std::string> inputs;
        const char* button;
        const char* message; // empty: the page's own cannot-proceed message
    };
    const Case cases[] = {
        {{"Text15=-30"}, "Command3", "请正确输入"}, // d + st = 0 (pasted)
        {{"Text15=-25"}, "Command3", "请正确输入"}, // d + sb = 0 (pasted)
        {{"Text9=1.2.3"}, "Command2", "请正确输入"},
        {{"Text18=."}, "Command2", "请正确输入"},
        {{"Text11=abc"}, "Command2", "“Y2”不是一个数，请重新输入"},
        {{"Text25=150mm"}, "Command2", "“XC”不是一个数，请重新输入"},
        {{"Text17=1,5"}, "Command3", "“b”不是一个数，请重新输入"},
        {{"Text10="}, "Command2", "请正确输入"},
        {{"Text10=100"}, "Command2", "请正确输入"},                   // X2 = X1
        {{"Text11=1e300", "Text25=1e300"}, "Command2", "请正确输入"}, // beyond single range
        {{"Text23=-50"}, "Command4", ""},                             // d + 50 = 0 (pasted)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        expectUnchanged(c.inputs, c.button, c.message);
    }
}

TEST_F(Form9Test, InterpolationReadsTheWholeText) {
    act({"Text9= 100 ", "Text25=1.5e2", "Command2"});
    EXPECT_EQ(text("Text26"), "65");
    EXPECT_TRUE(page->messages().empty());
}

TEST_F(Form9Test, RampNeedsARisingRampAndPositiveLengths) {
    struct Case {
        std::vector<std::string> inputs;
        const char* hx;
    };
    const Case cases[] = {
        {{"Text19=12.5"}, "20.625"}, // beyond L extrapolates
        {{"Text7=19.5"}, "笨蛋"},    {{"Text8=0"}, "笨蛋"},
        {{"Text8=-10"}, "笨蛋"},     {{"Text19=-1"}, "笨蛋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        page = daimo::test::pageAfter("Form9", {});
        act(c.inputs);
        act({"Command6"});
        EXPECT_EQ(text("Text34"), c.hx);
        EXPECT_EQ(page->messages().size(), std::string(c.hx) == "笨蛋" ? 1u : 0u);
    }
}

TEST_F(Form9Test, GradeListTextsIgnoreLeadingBlanksOnly) {
    act({"Combo1=II", "Command1"});
    const std::string grade2 = text("Text5");
    act({"Combo1=   II", "Command1"});
    EXPECT_EQ(text("Text5"), grade2);
    act({"Combo1=II ", "Command1"}); // no grade: 8 mm stirrups keep 210
    EXPECT_EQ(text("Text5"), "193.955261219721");
    act({"Combo1=", "Command1"});
    EXPECT_EQ(text("Text5"), "193.955261219721");
}

TEST_F(Form9Test, StirrupStrengthByDiameterWithoutGrade) {
    // 10 mm is still the lower strength, 10.5 mm the higher.
    act({"Combo1=", "Combo2=", "Text2=10", "Command1"});
    const double at10 = std::stod(text("Text5"));
    EXPECT_NEAR(at10, 210 * 2 * 3 * 3.1415926 * 100 / 4 / 1000, 1e-9);
    act({"Text2=10.5", "Command1"});
    EXPECT_NEAR(std::stod(text("Text5")), 300 * 2 * 3 * 3.1415926 * 110.25 / 4 / 1000, 1e-9);
}

// The current edition takes the grade classes as HPB300 (270), HRB335 (300), HRB400 (360) of
// GB 50010-2010 table 4.2.3-1; F = (fyv·Asv + fy·Ash·sin α)/1000 of 9.2.11 as before. Defaults
// (3 Φ8 stirrups a side, 2 Φ14 hangers at 45°, π 3.1415926): Asv = 2·3·π·8²/4 = 301.5929,
// Ash = 2·2·π·14²/4 = 615.7521; 2002 (210, 300): 63.3245 + 130.6308 = 193.9553 kN; current
// (270, 300): 81.4301 + 130.6308 = 212.0508 kN. Without a grade, 8 mm stirrups are class I.
TEST(Form9Editions, TransverseSteelByEdition) {
    struct Case {
        daimo::Edition edition;
        std::vector<std::string> inputs;
        double capacity;
    };
    const Case cases[] = {
        {daimo::Edition::Code2002, {}, 193.95526121972},
        {daimo::Edition::Current, {}, 212.05083459572},
        {daimo::Edition::Current, {"Combo1="}, 212.05083459572},
        // III for both, capped at 360 for stirrups: (360·301.5929 + 360·615.7521·sin 45°)/1000.
        {daimo::Edition::Current, {"Combo1=III", "Combo2=III"}, 265.31834554047},
    };
    for (const Case& c : cases) {
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Command1");
        auto page = daimo::test::pageAfter("Form9", actions, c.edition);
        EXPECT_NEAR(std::stod(daimo::test::textOf(*page, "Text5")), c.capacity, 1e-9)
            << daimo::editionName(c.edition) << " " << c.inputs.size();
    }
}

TEST_F(Form9Test, EveryFieldTakesDecimalKeys) {
    for (const char* name : {"Text17", "Text14", "Text24", "Text5", "Text20", "Text34", "Text26"}) {
        SCOPED_TRACE(name);
        auto& box = static_cast<daimo::TextBox&>(*page->find(name));
        box.setText("");
        for (char32_t k : U"1.5a-") page->typeKey(box, k);
        // The result fields keep their rule for Enter but take no text.
        EXPECT_EQ(box.text(), box.isResult() ? "" : "1.5");
        page->typeKey(box, daimo::keyEnter);
        EXPECT_NE(page->focus(), &box);
    }
}

} // namespace
