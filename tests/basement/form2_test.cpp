// Two-storey basement wall: what the worked cases as data cannot show (inputs the calculation
// cannot take, key rules, the cover entering the crack width as the report prints it).
#include "app/driver.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace daimo {
namespace {

class Form2Page : public ::testing::Test {
protected:
    std::unique_ptr<Page> page = createPage("Form2");

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return page->find(name)->text(); }
    std::string line(int n) const { return reportLine(text("Text33"), n); }
};

TEST_F(Form2Page, CaptionFromTheTable) {
    EXPECT_EQ(page->caption(), "两层地下室侧墙计算");
}

// A calculation that cannot proceed shows one critical message and leaves every control as it
// was, here after a first good run so that results and report are filled.
TEST_F(Form2Page, CannotProceedLeavesThePageUnchanged) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
    };
    const Case cases[] = {
        {"water level text that is no item", {"Combo1=在地下三层"}},
        {"empty water level text", {"Combo1="}},
        {"grade not in the table", {"Text14=52"}},
        {"grade C15 below the accepted rows", {"Text14=15"}},
        {"grade that is no number", {"Text14=C30"}},
        {"fy 335 with air defence", {"Option1", "Text15=335"}},
        {"spacing 0 in storey 1", {"Text17=0"}},
        {"empty spacing in storey 2", {"Text21="}},
        {"storey 1 too thin: negative root", {"Text9=60"}},
        {"storey 2 too thin: negative root", {"Text10=80"}},
        {"span C-B of zero length", {"Text7=0.500"}},
        {"span B-A of zero length", {"Text8=4.000"}},
        {"both walls of zero thickness", {"Text9=0", "Text10=0"}},
        {"fy 0", {"Text15=0"}},
        {"effective depth 0 in storey 1", {"Text11=350", "Text25=0"}},
        {"crack width too large to read back", {"Text16=0.1"}},
        {"redistribution factor beyond single range", {"Text25=1E+39"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = createPage("Form2");
        act({"Option1", "Command1"});
        ASSERT_FALSE(text("Text33").empty());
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

TEST_F(Form2Page, WarningBeforeAFailureStaysShown) {
    act({"Text25=1.5", "Text14=52", "Command1"});
    ASSERT_EQ(page->messages().size(), 2u);
    EXPECT_EQ(page->messages()[0].text, "弯矩调幅系数输入不对,,结果不对");
    EXPECT_EQ(page->messages()[1].icon, Icon::Critical);
    EXPECT_EQ(text("Text33"), "计算书");
    EXPECT_EQ(text("Text12"), "");
}

// The crack width uses the cover it prints: the width in the result field is the one that the
// printed ψ, σsk, cover, bar and ρte give, whatever the cover field holds.
TEST_F(Form2Page, CrackWidthTakesTheCoverItReports) {
    const std::regex widthLine("=2\\.1×([-0-9.]+)×([-0-9,]+)×\\(1\\.9×([0-9.]+)\\+0\\.08×([0-9.]+)/"
                               "([0-9.]+)\\)/200000=([-0-9.]+)mm$");
    for (const char* cover : {"20", "40", "50", "65"}) {
        page = createPage("Form2");
        act({std::string("Text11=") + cover, "Text16=12", "Text20=12", "Command1"});
        for (int n : {61, 62}) {
            SCOPED_TRACE(std::string(cover) + " line " + std::to_string(n));
            const std::string l = line(n);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(l, m, widthLine)) << l;
            EXPECT_EQ(m[3].str(), cover);
            const double psi = std::stod(m[1]), c = std::stod(m[3]);
            const double deq = std::stod(m[4]), rhote = std::stod(m[5]);
            std::string sigma = m[2];
            sigma.erase(std::remove(sigma.begin(), sigma.end(), ','), sigma.end());
            const double omega =
                2.1 * psi * std::stod(sigma) * (1.9 * c + 0.08 * deq / rhote) / 200000;
            const std::string shown = text(n == 61 ? "Text28" : "Text34");
            EXPECT_EQ(m[6].str(), shown);
            EXPECT_NEAR(std::stod(shown), omega, 0.005 + 0.01 * omega);
        }
    }
}

TEST_F(Form2Page, CoverFortyWorkedValues) {
    // ho1 = 310, ho2 = 360: the cover also sets the effective depths.
    act({"Text11=40", "Command1"});
    EXPECT_EQ(line(6), "                     临水面保护层为40mm；");
    EXPECT_EQ(line(37).rfind("         x1=310-√( 310\uE010- 2×", 0), 0u) << line(37);
    EXPECT_EQ(line(38).rfind("         x2=360-√( 360\uE010- 2×", 0), 0u) << line(38);
    EXPECT_EQ(text("Text19"), "0.41");
    EXPECT_EQ(text("Text28"), "0.11");
    EXPECT_EQ(text("Text34"), "0.15");
}

TEST_F(Form2Page, StoreyDigitKeys) {
    act({"Option1", "Text35="});
    TextBox& storey = static_cast<TextBox&>(*page->find("Text35"));
    struct Key {
        char32_t key;
        const char* after;
    };
    const Key keys[] = {{U'2', "2"},     {U'5', "21"},     {keyBackspace, "211"}, {U'1', "2111"},
                        {U'3', "21111"}, {U'a', "211111"}, {22, "2111111"}};
    for (const Key& k : keys) {
        page->typeKey(storey, k.key);
        EXPECT_EQ(storey.text(), k.after) << static_cast<unsigned>(k.key);
    }
    page->typeKey(storey, keyEnter);
    ASSERT_TRUE(page->focus());
    EXPECT_EQ(page->focus()->name(), "Text36");
}

TEST_F(Form2Page, EveryInputTakesDecimalKeys) {
    for (const char* name : {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",
                             "Text8",  "Text9",  "Text10", "Text11", "Text13", "Text14", "Text15",
                             "Text25", "Text16", "Text17", "Text20", "Text21", "Text36"}) {
        SCOPED_TRACE(name);
        auto& box = static_cast<TextBox&>(*page->find(name));
        EXPECT_EQ(box.keys(), keys::decimal);
        const std::string was = box.text();
        page->typeKey(box, U'a');
        page->typeKey(box, U'-');
        EXPECT_EQ(box.text(), was);
    }
}

TEST_F(Form2Page, ListTextThatIsNoItemChangesNoDrawing) {
    act({"choose:Combo1=在地下二层"});
    auto& list = static_cast<ListBox&>(*page->find("Combo1"));
    list.setText("在地下");
    page->click(list);
    EXPECT_FALSE(page->find("Picture1")->visible());
    EXPECT_TRUE(page->find("Picture3")->visible());
}

TEST_F(Form2Page, NegativeElevationAfterTheAirCheckKeepsTheCover) {
    // The elevation check comes last: the results and the cover over the report stay.
    act({"Option1", "Text36=3000", "Text5=1.2", "Command1"});
    ASSERT_EQ(page->messages().size(), 2u);
    EXPECT_EQ(page->messages()[0].text, "请加大墙厚");
    EXPECT_EQ(page->messages()[1].text, "标高输入不对,");
    EXPECT_EQ(page->messages()[1].title, "请按图示输入");
    EXPECT_TRUE(page->find("Picture2")->visible());
    EXPECT_EQ(text("Text33"), "");
    EXPECT_FALSE(text("Text12").empty());
    EXPECT_EQ(text("Text37"), "0");
}

} // namespace
} // namespace daimo
