// Two-storey basement wall: what the worked cases as data cannot show (inputs the calculation
// cannot take, key rules, the cover entering the crack width as the report prints it).
#include "app/numbers.h"
#include "app/report.h"
#include "support/page_fixture.h"

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace daimo {
namespace {

using test::pageAfter;
using test::Refusal;
using test::textOf;

class Form2Page : public ::testing::Test {
protected:
    std::unique_ptr<Page> page = createPage("Form2");

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    std::string line(int n) const { return reportLine(text("Text33"), n); }
};

TEST_F(Form2Page, CaptionFromTheTable) {
    EXPECT_EQ(page->caption(), "两层地下室侧墙计算");
}

// A calculation that cannot proceed shows one critical message and leaves every control as it
// was, here after a first good run with the air-defence check so that all results are filled.
class Form2Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form2Refused, LeavesThePageAsItWas) {
    auto page = pageAfter("Form2", {"Option1", "Command1"});
    ASSERT_TRUE(page);
    ASSERT_FALSE(textOf(*page, "Text33").empty());
    for (const std::string& a : GetParam().inputs) ASSERT_FALSE(runAction(*page, a)) << a;
    test::expectRefusedOn(*page, "Command1", GetParam().text, GetParam().title);
    const std::string dump = pageJson(*page).dump();
    EXPECT_EQ(dump.find("nan"), std::string::npos);
    EXPECT_EQ(dump.find("inf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form2Refused,
    ::testing::Values(
        Refusal{"waterLevelNoItem",
                {"Combo1=在地下三层"},
                "设防水位请选择\"在地下一层\"或\"在地下二层\"",
                "设防水位输入有误"},
        Refusal{"waterLevelEmpty", {"Combo1="}},
        Refusal{"gradeNotInTable", {"Text14=52"}, "混凝土强度等级应为C20～C80之一"},
        Refusal{"gradeC15BelowTheRows", {"Text14=15"}, "混凝土强度等级应为C20～C80之一"},
        Refusal{"gradeNoNumber", {"Text14=C30"}},
        Refusal{"airDefenceFy335",
                {"Text15=335"},
                "人防计算时钢筋强度fy应为300或360",
                "钢筋强度输入有误"},
        Refusal{"spacing0Storey1", {"Text17=0"}}, Refusal{"spacingEmptyStorey2", {"Text21="}},
        Refusal{"storey1TooThin", {"Text9=60"}, "负一层侧墙厚度不够，请加大墙厚d1", "侧墙厚度不够"},
        Refusal{
            "storey2TooThin", {"Text10=80"}, "负二层侧墙厚度不够，请加大墙厚d2", "侧墙厚度不够"},
        Refusal{"spanCB0", {"Text7=0.500"}, "地下一层层高L1不能为0"},
        Refusal{"spanBA0", {"Text8=4.000"}, "地下二层层高L2不能为0"},
        Refusal{"bothWalls0", {"Text9=0", "Text10=0"}}, Refusal{"fy0", {"Text15=0"}},
        Refusal{"effectiveDepth0Storey1", {"Text11=350", "Text25=0"}},
        Refusal{"crackWidthTooLargeToReadBack",
                {"Text16=0.1"},
                "裂缝宽度过大，无法判断，请检查实配钢筋",
                "裂缝宽度"},
        Refusal{"redistributionBeyondSingle", {"Text25=1E+39"}}),
    test::refusalName);

// A warning said before a refusal stays shown, also where the refusal comes from a field read
// after it; the page is left as it was.
TEST(Form2Messages, WarningBeforeARefusalStaysShown) {
    const std::vector<std::vector<std::string>> cases = {
        {"Text25=1.5", "Text14=52"},               // grade refused after the warning
        {"Text25=1.5", "Text16=1e400"},            // bar diameter read after it
        {"Text25=1.5", "Option1", "Text36=1e400"}, // air-defence load read after it
        {"Text25=1.5", "Option1", "Text15=335"},   // air-defence steel refused after it
    };
    for (const auto& inputs : cases) {
        SCOPED_TRACE(inputs.back());
        auto page = pageAfter("Form2", inputs);
        ASSERT_TRUE(page);
        ASSERT_FALSE(runAction(*page, "Command1"));
        ASSERT_EQ(page->messages().size(), 2u);
        EXPECT_EQ(page->messages()[0].text, "弯矩调幅系数输入不对,,结果不对");
        EXPECT_EQ(page->messages()[1].icon, Icon::Critical);
        EXPECT_EQ(textOf(*page, "Text33"), "计算书");
        EXPECT_EQ(textOf(*page, "Text12"), "");
    }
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

// GB 50010-2002 8.1.2 for storey 2 at the defaults (16 @ 100, As 2010.6, h 400, ho 350, c 50,
// σsk2 189, ψ2 0.4104, ρte2 = 2010.6/200000 = 0.010053):
//  ribbed: ωmax = 2.1·0.4104·189/200000·(95 + 0.08·16/0.010053) = 8.144e-4·222.3 = 0.18 mm;
//  fy 210, HPB235 ν 0.7: deq = 22.857, ωmax = 8.144e-4·(95 + 181.9) = 0.2255 → 0.23 mm > 0.2.
// Water in storey 2: storey 1 (14 @ 100, ρte 0.0088 → 0.01, σsk1 132) has ψ1 = 0.1115 < 0.2 → 0.2,
//  ωmax1 = 2.1·0.2·132/200000·(95 + 0.08·14/0.01) = 0.057 → 0.06 mm.
TEST_F(Form2Page, CrackWidthFollows812) {
    act({"Text15=210", "Command1"});
    EXPECT_EQ(text("Text34"), "0.23");
    EXPECT_EQ(text("Text30"), "不满足要求");
    EXPECT_EQ(line(46), "         光面钢筋的相对粘结特性系数          υ ＝ 0.7");

    page = createPage("Form2");
    act({"choose:Combo1=在地下二层", "Command1"});
    EXPECT_EQ(text("Text28"), "0.06");
    EXPECT_EQ(line(58),
              "                     负一层：   ψ1=1.1-0.65×2.01/0.01/132=0.1115，ψ<0.2，取ψ=0.2");
    // 7.1.4: ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500, not 0.8·…×100000.
    EXPECT_EQ(line(35), "         根据规范公式7.1.4：   ξb=0.8÷{1+300÷[200000×0.0033]}=0.5500");
}

} // namespace
} // namespace daimo
