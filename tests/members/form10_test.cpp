// Special-shaped column centroid page: the leave-field check of every dimension field with its
// own repair, and the sections whose centroid cannot be given.
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> dimensionFields = {
    "Text14", "Text13", "Text11", "Text10",                     // L
    "Text1",  "Text2",  "Text4",  "Text5",  "Text7",            // T
    "Text20", "Text19", "Text28", "Text17", "Text16", "Text8",  // cross
    "Text21", "Text22", "Text29", "Text24", "Text25", "Text27", // Z
};

class Form10Test : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = daimo::test::pageAfter("Form10", {});

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    daimo::TextBox& box(const std::string& name) {
        return static_cast<daimo::TextBox&>(*page->find(name));
    }
};

TEST_F(Form10Test, FailedLeaveCheckRepairsEachFieldItsOwnWay) {
    const std::set<std::string> focusToT = {"Text19", "Text10"};
    ASSERT_EQ(dimensionFields.size(), 21u);
    for (const std::string& name : dimensionFields) {
        SCOPED_TRACE(name);
        page = daimo::test::pageAfter("Form10", {});
        act({name + "=", "type:" + name + "=abc"});
        ASSERT_EQ(page->focus(), &box(name));
        act({"leave:" + name});
        ASSERT_EQ(page->messages().size(), 1u);
        EXPECT_EQ(page->messages()[0].text, "警告,请输入一个数");
        EXPECT_EQ(page->messages()[0].title, "  !  !  !");
        EXPECT_EQ(page->messages()[0].icon, daimo::Icon::None);
        if (focusToT.count(name)) {
            EXPECT_EQ(box(name).text(), "abc");
            EXPECT_EQ(page->focus(), &box("Text1"));
        } else {
            EXPECT_EQ(box(name).text(), "200");
            EXPECT_EQ(page->focus(), &box(name));
        }
    }
}

TEST_F(Form10Test, LeaveCheckReadsA16BitInteger) {
    struct Case {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"12.5", true},     {" 300 ", true},  {"-32768", true},  {"32767", true},
        {"32767.5", false}, {"32768", false}, {"-32769", false}, {"", false},
        {"1.2.3", false},   {"12mm", false},  {".", false},      {"1e3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page = daimo::test::pageAfter("Form10", {});
        act({std::string("Text13=") + c.text, "leave:Text13"});
        EXPECT_EQ(page->messages().empty(), c.passes);
        EXPECT_EQ(box("Text13").text(), c.passes ? c.text : "200");
    }
}

TEST_F(Form10Test, ResultFieldsAndEnterHaveNoHandling) {
    act({"Text12=abc", "leave:Text12"});
    EXPECT_TRUE(page->messages().empty());
    auto& x1 = box("Text14");
    page->typeKey(x1, daimo::keyEnter);
    EXPECT_EQ(page->focus(), &x1);
    EXPECT_EQ(x1.text(), "200");
    page->typeKey(x1, U'a');
    EXPECT_EQ(x1.text(), "200a");
}

TEST_F(Form10Test, CentroidsOfOtherSections) {
    struct Case {
        std::vector<std::string> inputs;
        const char* button;
        const char* xcField;
        const char* xc;
        const char* ycField;
        const char* yc;
    };
    const Case cases[] = {
        // A plain rectangle 300 x 500 as an L without a foot.
        {{"Text14=300", "Text13=0", "Text11=250", "Text10=250"},
         "Command2",
         "Text12",
         "150.00",
         "Text9",
         "250.00"},
        // T, yc = ΣAi·yi/ΣAi with its decimals: A1 = 200·690, A2 = 300·200;
        // (138000·345 + 60000·300)/198000 = 331.36.
        {{"Text7=290"}, "Command1", "Text3", "175.76", "Text6", "331.36"},
        // (52500·262.5 + 60000·300)/112500 = 282.5 and (127500·637.5 + 18e6)/187500 = 529.5.
        {{"Text1=100", "Text7=125"}, "Command1", "Text3", "156.67", "Text6", "282.50"},
        {{"Text1=100", "Text7=875"}, "Command1", "Text3", "114.00", "Text6", "529.50"},
        // yc (200·100400·50200 + 18e6)/20140000 = 50051.34, no whole-number range to leave;
        // xc (20080000·100 + 60000·350)/20140000 = 100.74.
        {{"Text7=100000"}, "Command1", "Text3", "100.74", "Text6", "50,051.34"},
        // Cross without arms: the bar alone.
        {{"Text20=0", "Text28=0"}, "Command3", "Text18", "100.00", "Text15", "400.00"},
        // Z with equal flanges is symmetric about the web's centre.
        {{"Text29=200", "Text24=400"}, "Command4", "Text23", "300.00", "Text26", "500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        page = daimo::test::pageAfter("Form10", {});
        act(c.inputs);
        act({c.button});
        EXPECT_EQ(daimo::test::textOf(*page, c.xcField), c.xc);
        EXPECT_EQ(daimo::test::textOf(*page, c.ycField), c.yc);
    }
}

// A negative dimension warns (no critical icon) and blanks the tool's two fields, three spaces
// in the first of them as the page has always shown them.
TEST_F(Form10Test, NegativeDimensionWarnsAndBlanksTheCentroid) {
    struct Case {
        const char* input;
        const char* button;
        const char* spaced;
        const char* emptied;
    };
    const Case cases[] = {
        {"Text10=-1", "Command2", "Text9", "Text12"}, // L: yc gets the spaces
        {"Text7=-1", "Command1", "Text3", "Text6"},
        {"Text28=-1", "Command3", "Text18", "Text15"},
        {"Text27=-1", "Command4", "Text23", "Text26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        page = daimo::test::pageAfter("Form10", {c.button, c.input, c.button});
        ASSERT_EQ(page->messages().size(), 1u);
        EXPECT_EQ(page->messages()[0].text, "警告,你输入有误,请重新输入");
        EXPECT_EQ(page->messages()[0].title, "  !  !  !");
        EXPECT_EQ(page->messages()[0].icon, daimo::Icon::None);
        EXPECT_EQ(daimo::test::textOf(*page, c.spaced), "   ");
        EXPECT_EQ(daimo::test::textOf(*page, c.emptied), "");
    }
}

TEST_F(Form10Test, SectionsWithoutCentroidLeaveThePageAsItWas) {
    struct Case {
        std::vector<std::string> inputs;
        const char* button;
    };
    const Case cases[] = {
        {{"Text14=0", "Text13=0"}, "Command2"},             // no area
        {{"Text1=0", "Text2=0"}, "Command1"},               // no area
        {{"Text20=0", "Text19=0", "Text28=0"}, "Command3"}, // no area
        {{"Text24=0", "Text25=0", "Text27=0"}, "Command4"}, // no area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        page = daimo::test::pageAfter("Form10", {"Command1", "Command2", "Command3", "Command4"});
        act(c.inputs);
        daimo::test::expectRefusedOn(*page, c.button);
    }
}

} // namespace
