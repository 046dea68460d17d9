// Three-storey basement wall: inputs the calculation cannot take, the water-level cases at
// their boundaries, the minimum-ratio note and the key rules.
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

class Form3Page : public ::testing::Test {
protected:
    std::unique_ptr<Page> page = createPage("Form3");

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    std::string line(int n) const { return reportLine(text("Text33"), n); }
};

TEST_F(Form3Page, CaptionFromTheTable) {
    EXPECT_EQ(page->caption(), "三层地下室侧墙计算");
}

// A calculation that cannot proceed shows one critical message and leaves every control as it
// was, here after a first good run with the air-defence check so that all results are filled.
class Form3Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form3Refused, LeavesThePageAsItWas) {
    auto page = pageAfter("Form3", {"Option1", "Command1"});
    ASSERT_TRUE(page);
    ASSERT_FALSE(textOf(*page, "Text12").empty());
    for (const std::string& a : GetParam().inputs) ASSERT_FALSE(runAction(*page, a)) << a;
    test::expectRefusedOn(*page, "Command1", GetParam().text, GetParam().title);
    const std::string dump = pageJson(*page).dump();
    EXPECT_EQ(dump.find("nan"), std::string::npos);
    EXPECT_EQ(dump.find("inf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form3Refused,
    ::testing::Values(
        Refusal{"gradeNoNumber",
                {"Text14=C30"},
                "混凝土强度等级应为一个数，如30",
                "混凝土强度等级输入有误"},
        Refusal{"gradeEmpty", {"Text14="}, "混凝土强度等级应为一个数，如30"},
        Refusal{"grade30_5FindsNoRow", {"Text14=30.5"}, "混凝土强度等级应为C20～C60之一"},
        Refusal{"gradeC65AboveTheRows", {"Text14=65"}, "混凝土强度等级应为C20～C60之一"},
        Refusal{"gradeC15BelowTheRows", {"Text14=15"}, "混凝土强度等级应为C20～C60之一"},
        Refusal{"spacing0Storey1", {"Text17=0"}}, Refusal{"spacingEmptyStorey3", {"Text25="}},
        Refusal{"storey2TooThin", {"Text9=90"}, "负二层侧墙厚度不够，请加大墙厚d2", "侧墙厚度不够"},
        Refusal{
            "storey3TooThin", {"Text10=90"}, "负三层侧墙厚度不够，请加大墙厚d3", "侧墙厚度不够"},
        Refusal{"airDefenceLoadTooLarge", {"Text36=5000"}, "人防弯矩过大，请加大墙厚"},
        Refusal{"airDefenceFy335",
                {"Text15=335"},
                "人防计算时钢筋强度fy应为300或360",
                "钢筋强度输入有误"},
        Refusal{"storeyHeight0", {"Text6=0"}, "地下二层层高L2不能为0"},
        Refusal{"walls0", {"Text8=0", "Text9=0", "Text10=0"}}, Refusal{"fy0", {"Text15=0"}},
        Refusal{"crackWidthTooLargeToReadBack",
                {"Text24=0.1"},
                "裂缝宽度过大，无法判断，请检查实配钢筋",
                "裂缝宽度"}),
    test::refusalName);

// A warning said before a refusal stays shown, also where the refusal comes from a field read
// after it; the page is left as it was.
TEST(Form3Messages, WarningBeforeARefusalStaysShown) {
    const std::vector<std::vector<std::string>> cases = {
        {"Text41=1.5", "Text14=65"},               // grade refused after the warning
        {"Text41=1.5", "Text8=1e400"},             // wall thickness read after it
        {"Text41=1.5", "Text20=1e400"},            // bar diameter read after it
        {"Text41=1.5", "Option1", "Text36=1e400"}, // air-defence load read after it
        {"Text41=1.5", "Option1", "Text15=335"},   // air-defence steel refused after it
    };
    for (const auto& inputs : cases) {
        SCOPED_TRACE(inputs.back());
        auto page = pageAfter("Form3", inputs);
        ASSERT_TRUE(page);
        ASSERT_FALSE(runAction(*page, "Command1"));
        ASSERT_EQ(page->messages().size(), 2u);
        EXPECT_EQ(page->messages()[0].text, "弯矩调幅系数输入不对,结果不对");
        EXPECT_EQ(page->messages()[1].icon, Icon::Critical);
        EXPECT_EQ(textOf(*page, "Text33"), "计算书");
        EXPECT_EQ(textOf(*page, "Text12"), "") << "the written depth is taken back";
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
        EXPECT_EQ(line(18).find("调幅0.80计算") != std::string::npos, third) << line(18);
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
    for (int n = 78; n <= 92; ++n) EXPECT_EQ(line(n), "") << n;
    act({"Option1", "Command1"});
    EXPECT_EQ(line(78), "      4、人防计算：");
    EXPECT_EQ(line(91), "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    EXPECT_NE(line(92).find("(GB 50038-2005第4.11.7条)"), std::string::npos) << line(92);
    EXPECT_EQ(reportLines(text("Text33")).size(), 92u);
    // Back to the ordinary basement: the lines go, the air-defence results stay as they were.
    act({"Option2", "Command1"});
    EXPECT_EQ(line(78), "");
    EXPECT_EQ(text("Text37"), "595");
}

// The support moments against slope deflection of the wall with the pressures integrated span
// by span, for the water level in each storey. The page spans each storey with the straight
// line between the pressures at its supports (qB of case 3 is the dry earth above the water
// level) and stops after three cycles of distribution, so the solver with those chords agrees
// within 1 %; with the diagram as it is (the kink at the water level) within 4 %. This catches
// the /30 terms, the hinged D-C's 3i, the factor 1.35 of GB 50009-2001 3.2.5 and a wet qB in
// case 3.
TEST_F(Form3Page, SupportMomentsAgreeWithSlopeDeflection) {
    // Ground 0, D at 0.5, C at 4.0, B at 7.5, A at 10.7 m; p = 10, Ko = 0.5, γ = 18, γ′ = 11;
    // d = 350, 450, 500. Case 3 (H1 = 8.0): qB = 5 + 9×7.5 = 72.5 kN/m², as it is dry.
    const std::vector<double> supports = {0.5, 4.0, 7.5, 10.7};
    const std::regex sums("∑=(-?[0-9.,]+)；∑=(-?[0-9.,]+) +∑=(-?[0-9.,]+)；∑=(-?[0-9.,]+) +"
                          "∑=(-?[0-9.,]+)$");
    for (const char* h1 : {"1000", "5000", "8000"}) {
        SCOPED_TRACE(h1);
        page = createPage("Form3");
        act({std::string("Text11=") + h1, "Command1"});
        const std::string l = line(38);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(l, m, sums)) << l;
        const double mc = std::stod(m[2]), mb = std::stod(m[4]), ma = -std::stod(m[5]);
        const double water = std::stod(h1) / 1000;
        auto q = [&](double z) { return test::earthAndWater(z, 10, 0.5, 18, 11, water); };
        const std::vector<double> d = {350, 450, 500};
        const auto chord = test::supportMoments(supports, d, test::chords(q, supports), 1.35);
        EXPECT_NEAR(mc, chord[1], 0.01 * chord[1]);
        EXPECT_NEAR(mb, chord[2], 0.01 * chord[2]);
        EXPECT_NEAR(ma, chord[3], 0.01 * chord[3]);
        const auto exact = test::supportMoments(supports, d, q, 1.35);
        EXPECT_NEAR(mc, exact[1], 0.04 * exact[1]);
        EXPECT_NEAR(mb, exact[2], 0.04 * exact[2]);
        EXPECT_NEAR(ma, exact[3], 0.04 * exact[3]);
    }
}

// GB 50038-2005 table 4.2.3: γd of concrete 1.5 up to C55, 1.4 for C60; fc of GB 50010 table
// 4.1.4: C55 25.3, C60 27.5 N/mm².
TEST_F(Form3Page, AirDefenceConcreteFactorByGrade) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"55", "fcr=1.5×25.3=37.95N/mm"},
        {"60", "fcr=1.4×27.5=38.5N/mm"},
    };
    for (const auto& [grade, shown] : cases) {
        SCOPED_TRACE(grade);
        page = createPage("Form3");
        act({"Option1", std::string("Text14=") + grade, "Command1"});
        EXPECT_NE(line(80).find(shown), std::string::npos) << line(80);
    }
}

} // namespace
// The report of the third water case: the redistribution factor as entered, Mbc as the uniform
// qC and the triangle qB - qC at its /20, and the same factor on the air-defence support moment.
TEST_F(Form3Page, ReportPrintsWhatIsUsed) {
    act({"Text11=7500", "Text41=0.7", "Option1", "Command1"});
    EXPECT_EQ(line(18), "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.70计算，");
    EXPECT_NE(line(23).find("Mbc=1.35×qC×L2\uE010/12+1.35×(qB-qC)×L2\uE010/20="), std::string::npos)
        << line(23);
    EXPECT_NE(line(85).find("-2×0.7×M/α1/fcr/b)"), std::string::npos) << line(85);
    EXPECT_NE(line(86).find("- 2×0.7×"), std::string::npos) << line(86);
    // 7.1.4: ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500.
    EXPECT_EQ(line(41), "         根据规范公式7.1.4：   ξb=0.8÷{1+300÷[200000×0.0033]}=0.5500");
}

// A pasted negative surcharge turns the support moments round: x < 0, so the bars of these faces
// are not required (As 0, as Form1 and Form2 hold it), in either edition.
TEST(Form3Steel, MomentAgainstTheBarsNeedsNone) {
    for (Edition e : {Edition::Code2002, Edition::Current}) {
        SCOPED_TRACE(static_cast<int>(e));
        auto page = pageAfter("Form3", {"Text1=-1000", "Command1"}, e);
        const std::string report = textOf(*page, "Text33");
        const int first = e == Edition::Current ? 49 : 47;
        for (int k = 0; k < 3; ++k) {
            const std::string l = reportLine(report, first + k);
            EXPECT_NE(l.find("×1000×-"), std::string::npos) << l;
            EXPECT_NE(l.find("/300=0mm"), std::string::npos) << l;
        }
    }
}

// 7.1.3 above C50: α1 0.99/0.98 and β1 0.79/0.78 at C55/C60, in ξb, x and As alike.
TEST_F(Form3Page, HighGradesTakeTheirStressBlock) {
    // C60, fy 360: εcu = 0.0033 − 10·10⁻⁵ = 0.0032, ξb = 0.78/(1 + 360/640) = 0.4992
    // (0.5120 with β1 0.8); ξb·ho = 0.4992·300 = 149.76.
    act({"Text14=60", "Text15=360", "Command1"});
    EXPECT_NE(line(41).find("ξb=0.78÷{1+360÷[200000×(0.0033-<60-50>×0.00001)]}=0.4992"),
              std::string::npos)
        << line(41);
    EXPECT_NE(line(43).find("/.98/27.5/1000)"), std::string::npos) << line(43);
    EXPECT_NE(line(43).find("<ξb×ho=149.76mm"), std::string::npos) << line(43);
    // As = α1·fc·b·x/fy with the x of α1: Mc = 67.61 kN·m gives x = 8.48 (8.31 with α1 = 1).
    const std::regex area(R"(Asc=\.98×27\.5×1000×(8\.4[89])/360=(\d+)mm.*)");
    std::smatch m;
    const std::string asc = line(47);
    ASSERT_TRUE(std::regex_search(asc, m, area)) << asc;
    EXPECT_NEAR(std::stod(m[2]), 0.98 * 27.5 * 1000 * std::stod(m[1]) / 360, 1.5);
    // C55, fy 360: εcu = 0.00325, ξb = 0.79/(1 + 360/650) = 0.5084.
    page = createPage("Form3");
    act({"Text14=55", "Text15=360", "Command1"});
    EXPECT_NE(line(41).find("ξb=0.79÷{1+360÷[200000×(0.0033-<55-50>×0.00001)]}=0.5084"),
              std::string::npos)
        << line(41);
    EXPECT_NE(line(43).find("/.99/25.3/1000)"), std::string::npos) << line(43);
}

} // namespace daimo
