// Three-storey basement wall: inputs the calculation cannot take, the water-level cases at
// their boundaries, the minimum-ratio note and the key rules.
#include "app/driver.h"
#include "app/menu.h"
#include "app/report.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace daimo {
namespace {

class Form3Page : public ::testing::Test {
protected:
    std::unique_ptr<Page> page = createPage("Form3");

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return page->find(name)->text(); }
    std::string line(int n) const { return reportLine(text("Text33"), n); }
};

TEST_F(Form3Page, CaptionFromTheTable) {
    EXPECT_EQ(page->caption(), "三层地下室侧墙计算");
}

TEST_F(Form3Page, CannotProceedLeavesThePageUnchanged) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
    };
    const Case cases[] = {
        {"grade that is no number", {"Text14=C30"}},
        {"empty grade", {"Text14="}},
        {"grade 30.5 finds no row", {"Text14=30.5"}},
        {"grade C65 above the accepted rows", {"Text14=65"}},
        {"grade C15 below the accepted rows", {"Text14=15"}},
        {"spacing 0 in storey 1", {"Text17=0"}},
        {"empty spacing in storey 3", {"Text25="}},
        {"storey 2 too thin: negative root", {"Text9=90"}},
        {"storey 3 too thin: negative root", {"Text10=90"}},
        {"air-defence load too large for its section", {"Text36=5000"}},
        {"fy 335 with air defence", {"Text15=335"}},
        {"storey height 0", {"Text6=0"}},
        {"walls of zero thickness", {"Text8=0", "Text9=0", "Text10=0"}},
        {"fy 0", {"Text15=0"}},
        {"crack width too large to read back", {"Text24=0.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form3");
        act({"Option1", "Command1"});
        ASSERT_FALSE(text("Text12").empty());
        act(c.inputs);
        const nlohmann::json before = pageJson(*page)["controls"];
        const std::size_t shown = page->messages().size();
        act({"Command1"});
        EXPECT_TRUE(pageJson(*page)["controls"] == before) << "the page changed";
        ASSERT_EQ(page->messages().size(), shown + 1);
        EXPECT_EQ(page->messages().back().icon, Icon::Critical);
        const std::string dump = pageJson(*page).dump();
        EXPECT_EQ(dump.find("nan"), std::string::npos);
        EXPECT_EQ(dump.find("inf"), std::string::npos);
    }
}

TEST_F(Form3Page, FailedRunTakesBackTheWrittenDepth) {
    // H2 is written before the grade is looked up; a failure restores the blank.
    act({"Text14=90", "Command1"});
    EXPECT_EQ(text("Text12"), "");
    EXPECT_EQ(text("Text33"), "计算书");
}

// Case 2 starts where H1 reaches the floor C, case 3 where it reaches the floor B.
TEST_F(Form3Page, WaterLevelCaseBoundaries) {
    struct Case {
        const char* h1;
        const char* storey; // end of report line 3
        const char* h2;
    };
    const Case cases[] = {
        {"3999", "mm；(在负一层)", "6701"}, {"4000", "mm；(在负二层)", "6700"},
        {"7499", "mm；(在负二层)", "3201"}, {"7500", "mm；(在负三层)", "3200"},
        {"0", "mm；(在负一层)", "10700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h1);
        page = createPage("Form3");
        act({std::string("Text11=") + c.h1, "Command1"});
        const std::string l3 = line(3);
        const std::string end = c.storey;
        ASSERT_GE(l3.size(), end.size());
        EXPECT_EQ(l3.substr(l3.size() - end.size()), end);
        EXPECT_EQ(text("Text12"), c.h2);
        const bool third = std::string(c.storey).find("三") != std::string::npos;
        EXPECT_EQ(line(18).find("0.8") != std::string::npos, third) << line(18);
    }
}

TEST_F(Form3Page, MinimumRatioNoteByGrade) {
    struct Case {
        const char* grade;
        const char* note;
    };
    // Each run starts from the note the previous one left: C20 and C25 keep it.
    const Case cases[] = {
        {"40", "受弯构件最小配筋率为0.3%"},  {"25", "受弯构件最小配筋率为0.3%"},
        {"35", "受弯构件最小配筋率为0.25%"}, {"20", "受弯构件最小配筋率为0.25%"},
        {"60", "受弯构件最小配筋率为0.3%"},  {"30", "受弯构件最小配筋率为0.25%"},
        {"55", "受弯构件最小配筋率为0.3%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        act({std::string("Text14=") + c.grade, "Command1"});
        EXPECT_EQ(page->find("Label26")->caption(), c.note);
    }
}

TEST_F(Form3Page, StoreyDigitKeys) {
    act({"Option1", "Text35="});
    TextBox& storey = static_cast<TextBox&>(*page->find("Text35"));
    struct Key {
        char32_t key;
        const char* after;
    };
    const Key keys[] = {
        {U'3', "3"}, {U'4', "31"}, {U'2', "312"}, {keyBackspace, "3121"}, {U'0', "31211"}};
    for (const Key& k : keys) {
        page->typeKey(storey, k.key);
        EXPECT_EQ(storey.text(), k.after) << static_cast<unsigned>(k.key);
    }
    page->typeKey(storey, keyEnter);
    ASSERT_TRUE(page->focus());
    EXPECT_EQ(page->focus()->name(), "Text36");
}

TEST_F(Form3Page, EveryInputTakesDecimalKeys) {
    for (const char* name :
         {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
          "Text9",  "Text10", "Text11", "Text13", "Text14", "Text15", "Text41", "Text16",
          "Text17", "Text20", "Text21", "Text24", "Text25", "Text36"}) {
        SCOPED_TRACE(name);
        auto& box = static_cast<TextBox&>(*page->find(name));
        EXPECT_EQ(box.keys(), keys::decimal);
    }
}

TEST_F(Form3Page, WrittenDepthIsNotTyped) {
    auto& h2 = static_cast<TextBox&>(*page->find("Text12"));
    EXPECT_TRUE(h2.locked());
    EXPECT_FALSE(h2.enabled());
    const auto order = page->tabOrder();
    EXPECT_EQ(std::find(order.begin(), order.end(), &h2), order.end());
}

TEST_F(Form3Page, AirDefenceLinesOnlyWithTheOption) {
    act({"Command1"});
    for (int n = 78; n <= 91; ++n) EXPECT_EQ(line(n), "") << n;
    act({"Option1", "Command1"});
    EXPECT_EQ(line(78), "      4、人防计算：");
    EXPECT_EQ(line(91), "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    EXPECT_EQ(reportLines(text("Text33")).size(), 91u);
    // Back to the ordinary basement: the lines go, the air-defence results stay as they were.
    act({"Option2", "Command1"});
    EXPECT_EQ(line(78), "");
    EXPECT_EQ(text("Text37"), "595");
}

} // namespace
} // namespace daimo
