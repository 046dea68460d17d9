// Two-storey basement wall: what the worked cases as data cannot show (inputs the calculation
// cannot take, key rules, the cover entering the crack width as the report prints it).
#include "app/numbers.h"
#include "app/report.h"
#include "basement/continuous_wall.h"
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
    // Mk1 = 88.38/1.35 = 65.47, As1 14 @ 120 = 1282.8, ρte 0.0073 → 0.01:
    //  σsk1 = 65.47e6/(0.87·310·1282.8) = 189.2, ψ1 = 1.1 - 0.65·2.01/0.01/189.2 = 0.4095,
    //  ω1 = 2.1·0.4095·189.2/200000·(1.9·40 + 0.08·14/0.01) = 8.135e-4·188 = 0.153 → 0.15;
    // Mk2 = 140.69/1.35 = 104.21, As2 16 @ 120 = 1675.5, ρte 0.0084 → 0.01:
    //  σsk2 = 104.21e6/(0.87·360·1675.5) = 198.6, ψ2 = 1.1 - 1.3065/1.986 = 0.4421,
    //  ω2 = 2.1·0.4421·198.6/200000·(76 + 128) = 9.219e-4·204 = 0.188 → 0.19.
    act({"Text11=40", "Command1"});
    EXPECT_EQ(line(6), "                     临水面保护层为40mm；");
    EXPECT_EQ(line(37).rfind("         x1=310-√( 310\uE010- 2×", 0), 0u) << line(37);
    EXPECT_EQ(line(38).rfind("         x2=360-√( 360\uE010- 2×", 0), 0u) << line(38);
    EXPECT_EQ(text("Text19"), "0.41");
    EXPECT_EQ(text("Text28"), "0.15");
    EXPECT_EQ(text("Text34"), "0.19");
}

TEST_F(Form2Page, StoreyDigitKeys) {
    act({"Option1", "Text35="});
    TextBox& storey = static_cast<TextBox&>(*page->find("Text35"));
    struct Key {
        char32_t key;
        const char* after;
    };
    const Key keys[] = {{U'2', "2"},        {U'5', "21"},    {keyBackspace, "211"},
                        {U'1', "2111"},     {U'3', "21111"}, {U'a', "211111"},
                        {U'２', "2111112"}, {22, "2111112"}}; // Ctrl+V pastes (here: nothing to
                                                              // paste), types no "1"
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

// GB 50010-2002 8.1.2 for storey 2 at the defaults (16 @ 120, As 1675.5, h 400, ho 350, c 50,
// Mk2 = 140.69/1.35 = 104.21, σsk2 = 104.21e6/(0.87·350·1675.5) = 204.3, ρte 0.0084 → 0.01,
// ψ2 = 1.1 - 0.65·2.01/0.01/204.3 = 0.4605):
//  ribbed: ωmax = 2.1·0.4605·204.3/200000·(95 + 0.08·16/0.01) = 9.878e-4·223 = 0.22 mm;
//  fy 210, HPB235 ν 0.7: deq = 22.857, ωmax = 9.878e-4·(95 + 182.9) = 0.2745 → 0.27 mm > 0.2.
// Water in storey 2 below the floor B at -4.000 (water -5.000): MB = 63.88, Mk1 = 47.32, storey 1
//  (14 @ 120, As 1282.8, ρte 0.0073 → 0.01) σsk1 = 47.32e6/(0.87·300·1282.8) = 141.3,
//  ψ1 = 1.1 - 1.3065/1.413 = 0.1756 < 0.2 → 0.2,
//  ωmax1 = 2.1·0.2·141.3/200000·(95 + 0.08·14/0.01) = 2.967e-4·207 = 0.061 → 0.06 mm.
TEST_F(Form2Page, CrackWidthFollows812) {
    act({"Text15=210", "Command1"});
    EXPECT_EQ(text("Text34"), "0.27");
    EXPECT_EQ(text("Text30"), "不满足要求");
    EXPECT_EQ(line(46), "         光面钢筋的相对粘结特性系数          υ ＝ 0.7");

    page = createPage("Form2");
    act({"choose:Combo1=在地下二层", "Text6=4.000", "Text7=5.000", "Command1"});
    EXPECT_EQ(text("Text28"), "0.06");
    EXPECT_EQ(line(58),
              "                     负一层：   ψ1=1.1-0.65×2.01/0.01/141=0.1756，ψ<0.2，取ψ=0.2");
    // 7.1.4: ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500, not 0.8·…×100000.
    EXPECT_EQ(line(35), "         根据规范公式7.1.4：   ξb=0.8÷{1+300÷[200000×0.0033]}=0.5500");
}

// The support moments against slope deflection of the wall with the pressures of the diagram
// integrated span by span. The page spans each storey with the straight line between the
// pressures at its supports, so the solver with those chords must give MB and MA to the
// rounding: this catches the /30 term of B-A at B and the pinned C-B's 3i against 4i. Against the
// diagram as it is (the kink at the water level) they are never more than 3 % below.
TEST_F(Form2Page, SupportMomentsAgreeWithSlopeDeflection) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        double water, b; // depths of the water level and the floor B, m
    };
    // Ground 0, C at 0.5, A at 7.5; p = 10, Ko = 0.5, γ = 18, γ′ = 11; d1 = 350, d2 = 400.
    // Defaults: qC = 5 + 9×0.5 = 9.5, at the water 14, qB = 14 + 15.5×3 = 60.5,
    // qA = 14 + 15.5×6.5 = 114.75 kN/m².
    const std::vector<Case> cases = {
        {"water in the first storey", {"Command1"}, 1.0, 4.0},
        {"water in the second storey",
         {"choose:Combo1=在地下二层", "Text6=4.000", "Text7=5.000", "Command1"},
         5.0,
         4.0},
        {"short upper storey, water in the second",
         {"choose:Combo1=在地下二层", "Text6=2.000", "Text7=5.000", "Command1"},
         5.0,
         2.0},
    };
    const std::regex sums("∑=-([0-9.,]+)；∑=([0-9.,]+) +∑=-([0-9.,]+)$");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page = createPage("Form2");
        act(c.actions);
        const std::string l = line(32);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(l, m, sums)) << l;
        const double mb = std::stod(m[1]), ma = std::stod(m[3]);
        const std::vector<double> supports = {0.5, c.b, 7.5};
        auto q = [&](double z) { return test::earthAndWater(z, 10, 0.5, 18, 11, c.water); };
        const auto chord =
            test::supportMoments(supports, {350, 400}, test::chords(q, supports), 1.35);
        EXPECT_NEAR(mb, chord[1], 0.006);
        EXPECT_NEAR(ma, chord[2], 0.006);
        const auto exact = test::supportMoments(supports, {350, 400}, q, 1.35);
        EXPECT_GE(mb, 0.97 * exact[1]);
        EXPECT_GE(ma, 0.97 * exact[2]);
    }
}

// GB 50038-2005 table 4.2.3: γd of concrete 1.5 up to C55, 1.4 from C60; fc of GB 50010 table
// 4.1.4: C55 25.3, C60 27.5, C80 35.9 N/mm².
TEST_F(Form2Page, AirDefenceConcreteFactorByGrade) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"55", "fcr=1.5×25.3=37.95N/mm"},
        {"60", "fcr=1.4×27.5=38.5N/mm"},
        {"80", "fcr=1.4×35.9=50.26N/mm"},
    };
    for (const auto& [grade, shown] : cases) {
        SCOPED_TRACE(grade);
        page = createPage("Form2");
        act({"Option1", std::string("Text14=") + grade, "Command1"});
        EXPECT_NE(line(65).find(shown), std::string::npos) << line(65);
    }
}

// 7.1.3 at C60: α1 = 0.98 in x as in As. mb = 70.70: x1 = 300 − √(300² −
// 2·70.70·10⁶/(0.98·27.5·1000)) = 8.88 (8.70 with α1 = 1); As1 = 0.98·27.5·1000·8.876/300 = 797.
TEST_F(Form2Page, HighGradeStressBlockInXAndAs) {
    act({"Text14=60", "Command1"});
    ASSERT_NE(line(34).find("mb=0.80×88.38=70.70 kN.m"), std::string::npos) << line(34);
    EXPECT_EQ(line(37),
              "         x1=300-√( 300\uE010- 2×71×1000000/.98/27.5/1000)=8.88mm<ξb×ho=159.32mm");
    EXPECT_EQ(line(40), "         As1=.98 ×27.5×1000×8.88/300=797mm\uE010");
}

// I/L of the 1000 mm strip with the storey heights in m: 1000·350³/12/3500 = 1.0208·10⁶ mm³,
// printed as 1,020.83×10³; 1000·400³/12/3500 = 1,523.81×10³.
TEST(Form2Stiffness, LineStiffnessCarriesItsPower) {
    for (Edition e : {Edition::Code2002, Edition::Current}) {
        SCOPED_TRACE(editionName(e));
        auto page = pageAfter("Form2", {"Command1"}, e);
        const std::string report = textOf(*page, "Text33");
        const int n = e == Edition::Current ? 28 : 27;
        EXPECT_EQ(reportLine(report, n),
                  "         线刚度i=I/L：       1,020.83×10\uE011             1,523.81×10\uE011");
    }
}

} // namespace
} // namespace daimo
