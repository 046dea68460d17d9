// Single-storey basement wall: the behaviours around the worked cases (those are golden data).
#include "app/numbers.h"
#include "app/report.h"
#include "support/page_fixture.h"
#include "support/wall_integrals.h"

#include <functional>

namespace {

using daimo::test::footMoment;
using daimo::test::lastValue;
using daimo::test::pageAfter;
using daimo::test::Refusal;
using daimo::test::textOf;
using nlohmann::json;

class Form1Test : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = daimo::createPage("Form1");

    void act(std::initializer_list<const char*> actions) {
        for (const char* a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    std::string line(int n) const { return daimo::reportLine(text("Text20"), n); }
    json controls() const { return daimo::pageJson(*page)["controls"]; }
    const std::vector<daimo::Message>& messages() const { return page->messages(); }
};

TEST_F(Form1Test, StartsWithDefaultsAndBothDrawings) {
    EXPECT_TRUE(page->find("Option4")->state().value);
    EXPECT_TRUE(page->find("Option1")->state().value);
    EXPECT_FALSE(page->find("Text13")->enabled());
    EXPECT_FALSE(page->find("Label13")->enabled());
    EXPECT_FALSE(page->find("Label14")->enabled());
    EXPECT_FALSE(page->find("Picture2")->visible());
    EXPECT_TRUE(page->find("Picture1")->visible());
    EXPECT_TRUE(page->find("Picture3")->visible());
    EXPECT_EQ(text("Text20"), "");
    EXPECT_FALSE(page->find("Text17")->enabled());
    EXPECT_TRUE(page->find("Text17")->state().locked);
}

TEST_F(Form1Test, OptionsSwitchDrawingsAndAirDefenceField) {
    act({"Option3"});
    EXPECT_TRUE(page->find("Picture1")->visible());
    EXPECT_FALSE(page->find("Picture3")->visible());
    act({"Option4"});
    EXPECT_FALSE(page->find("Picture1")->visible());
    EXPECT_TRUE(page->find("Picture3")->visible());
    act({"Option2"});
    EXPECT_TRUE(page->find("Text13")->enabled());
    EXPECT_TRUE(page->find("Label13")->enabled());
    EXPECT_TRUE(page->find("Option4")->state().value) << "the two option pairs are separate groups";
    act({"Text13=70", "Option1"});
    EXPECT_FALSE(page->find("Text13")->enabled());
    EXPECT_EQ(text("Text13"), "70");
}

TEST_F(Form1Test, RedistributionAboveOneWarnsAndGoesOn) {
    act({"Text22=1.2", "Command1"});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "弯矩调幅系数输入不对,结果不对");
    EXPECT_EQ(messages()[0].title, "请输入0~1之间的数字");
    EXPECT_EQ(messages()[0].icon, daimo::Icon::Critical);
    // 1.2 x 1.35 x 45.638 (the characteristic sum of the default case)
    EXPECT_EQ(line(18), "          m=1.20×1.35×(m1+m2+m3+m4)=73.93kN.m");
}

TEST_F(Form1Test, NegativeLayerEmptiesReportAndKeepsResults) {
    act({"Command1"});
    json before = controls();
    act({"Text6=0.3", "Command1"}); // H3 above H2: h2 < 0
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "计算结果错误！！！请正确输入标高,");
    EXPECT_EQ(messages()[0].title, "标高输入数据有误");
    EXPECT_EQ(text("Text20"), "");
    for (const char* r : {"Text14", "Text17", "Text18", "Text19", "Text21"})
        EXPECT_EQ(controls()[r]["text"], before[r]["text"]) << r;
}

TEST_F(Form1Test, ThinWallCoversReportAndGoesOnWithZeroSteel) {
    act({"Text8=80", "Command1"});
    ASSERT_GE(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "请加大墙厚");
    EXPECT_EQ(messages()[0].title, "侧墙厚度不够");
    EXPECT_TRUE(page->find("Picture2")->visible());
    EXPECT_EQ(text("Text14"), "0.0000");
    EXPECT_NE(text("Text20"), "");
    EXPECT_EQ(line(21).substr(0, 16), "           =0.00");
    act({"Option4"});
    EXPECT_FALSE(page->find("Picture2")->visible());
    act({"Text8=350", "Command1"});
    EXPECT_FALSE(page->find("Picture2")->visible());
}

TEST_F(Form1Test, RhoTeFloorNote) {
    struct Case {
        const char* thickness;
        const char* diameter;
        const char* spacing;
        bool note;
    };
    const std::string note = "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01";
    for (const Case& c : {Case{"350", "16", "100", false}, Case{"600", "12", "200", true},
                          Case{"200", "6", "28.27431", true}}) { // the last is exactly 0.01
        page = daimo::createPage("Form1");
        std::string d = std::string("Text8=") + c.thickness,
                    bar = std::string("Text15=") + c.diameter,
                    s = std::string("Text16=") + c.spacing;
        act({d.c_str(), bar.c_str(), s.c_str(), "Command1"});
        EXPECT_EQ(line(31), c.note ? note : "        ") << c.thickness << " " << c.spacing;
    }
}

TEST_F(Form1Test, CrackVerdictColours) {
    act({"Option3", "Text15=12", "Text16=200", "Command1"});
    EXPECT_EQ(text("Text21"), "不满足要求");
    EXPECT_EQ(page->find("Text21")->foreColor(), (daimo::Rgb{211, 0, 0}));
    act({"Text15=16", "Text16=100", "Command1"});
    EXPECT_EQ(text("Text21"), "满足要求");
    EXPECT_EQ(page->find("Text21")->foreColor(), (daimo::Rgb{20, 0, 0}));
}

TEST_F(Form1Test, GradeC15Computes) {
    act({"Text11=15", "Command1"});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(line(6).rfind("      3、材料参数：混凝土强度等级为C15，fc=7.2 N/mm\uE010", 0), 0u);
}

TEST_F(Form1Test, AirDefenceWithFy360) {
    act({"Option3", "Option2", "Text12=360", "Command1"});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(daimo::reportLine(text("Text20"), 40),
              "         "
              "材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.2×360=432N/mm\uE010");
}

// GB 50038-2005 table 4.2.3: γd of concrete 1.5 up to C55 and 1.4 for C60 to C80 (fc of
// GB 50010-2002 table 4.1.4). At the defaults M = Mk + Mr = 45.638 + 55·2.5²/8 = 88.607, and
// x′ = 300 − √(300² − 2·0.8·88.607e6/(fcr·1000)): C55 fcr = 1.5·25.3 = 37.95, x′ = 6.29;
// C60 fcr = 1.4·27.5 = 38.5 (1.5 gave 41.25), x′ = 6.20; C80 fcr = 1.4·35.9 = 50.26, x′ = 4.74.
TEST(Form1AirDefence, ConcreteFactorByGrade) {
    struct Case {
        const char* grade;
        const char* fcr;
        const char* x;
    };
    for (const Case& c : {Case{"55", "fcr=1.5×25.3=37.95N/mm", "=6.29mm"},
                          Case{"60", "fcr=1.4×27.5=38.5N/mm", "=6.20mm"},
                          Case{"80", "fcr=1.4×35.9=50.26N/mm", "=4.74mm"}}) {
        SCOPED_TRACE(c.grade);
        auto page = pageAfter("Form1", {"Option2", std::string("Text11=") + c.grade, "Command1"});
        ASSERT_TRUE(page);
        const std::string report = textOf(*page, "Text20");
        EXPECT_NE(daimo::reportLine(report, 40).find(c.fcr), std::string::npos)
            << daimo::reportLine(report, 40);
        EXPECT_NE(daimo::reportLine(report, 46).find(c.x), std::string::npos)
            << daimo::reportLine(report, 46);
    }
}

// A message said before a refusal stays shown, also where the refusal comes from a field read
// after it; the page is left as it was.
TEST(Form1Messages, SaidBeforeARefusalStaysShown) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        const char* first;
    };
    const char* const warning = "弯矩调幅系数输入不对,结果不对";
    const Case cases[] = {
        {"grade looked up after the warning", {"Text22=1.5", "Text11=52"}, warning},
        {"bar diameter read after it", {"Text22=1.5", "Text15=1e400"}, warning},
        {"air-defence load read after it", {"Text22=1.5", "Option2", "Text13=1e400"}, warning},
        {"air-defence steel refused after it", {"Text22=1.5", "Option2", "Text12=335"}, warning},
        {"ho = 0: too thin, then no steel ratio", {"Text8=50"}, "请加大墙厚"},
        {"no section: too thin, then no crack width", {"Text8=0"}, "请加大墙厚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = pageAfter("Form1", {"Command1"});
        ASSERT_TRUE(page);
        for (const std::string& a : c.inputs) ASSERT_FALSE(daimo::runAction(*page, a)) << a;
        const json before = daimo::pageJson(*page)["controls"];
        ASSERT_FALSE(daimo::runAction(*page, "Command1"));
        ASSERT_EQ(page->messages().size(), 2u);
        EXPECT_EQ(page->messages()[0].text, c.first);
        EXPECT_EQ(page->messages()[1].icon, daimo::Icon::Critical);
        EXPECT_EQ(daimo::pageJson(*page)["controls"], before);
    }
}

// Inputs without a defined result: one critical message and the page exactly as it was after a
// first good run; no value that is not finite anywhere.
class Form1Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form1Refused, LeavesThePageAsItWas) {
    auto page = pageAfter("Form1", {"Command1"});
    ASSERT_TRUE(page);
    for (const std::string& a : GetParam().inputs) ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    daimo::test::expectRefusedOn(*page, "Command1", GetParam().text, GetParam().title);
    const std::string all = daimo::pageJson(*page).dump();
    for (const char* bad : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(all.find(bad), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form1Refused,
    ::testing::Values(Refusal{"gradeNoNumber", {"Text11=abc"}, "混凝土强度等级应为一个数，如30"},
                      Refusal{"gradeNotInTable", {"Text11=52"}, "混凝土强度等级应为C15～C80之一"},
                      Refusal{"gradeEmpty", {"Text11="}, "混凝土强度等级应为一个数，如30"},
                      Refusal{"spacing0", {"Text16=0"}}, Refusal{"spacingEmpty", {"Text16="}},
                      Refusal{"barDiameter0", {"Text15=0"}}, Refusal{"fy0", {"Text12=0"}},
                      // No load at all: σsk = 0 inside ψ.
                      Refusal{"noLoad", {"Option3", "Text3=0", "Text7=2.00"}},
                      Refusal{"levelOverflow", {"Text4=1e400"}}, // where no key rule stops it
                      Refusal{"redistributionBeyondSingle", {"Text22=1e300"}},
                      Refusal{"airDefenceFy335",
                              {"Option2", "Text12=335"},
                              "人防计算时钢筋强度fy应为300或360",
                              "钢筋强度输入有误"},
                      // The air-defence moment too large: root of a negative.
                      Refusal{"airDefenceMomentTooLarge",
                              {"Option2", "Text13=5000"},
                              "人防弯矩过大，请加大墙厚"}),
    daimo::test::refusalName);

// GB 50010-2002 8.1.2 and 7.1.4 at the defaults: Mk = 45.638 (worked out below), 16 @ 100
// (As 2010.6176), h 350, ho 300, c 50, C30 ftk 2.01: ρte = 2010.6/175000 = 0.011489,
// σsk = 45.638e6/(0.87·300·2010.6) = 86.97, ψ = 1.1 − 0.65·2.01/(0.011489·86.97) = −0.2076 <
// 0.2 → 0.2, ωmax = 2.1·0.2·86.97/200000·(1.9·50 + 0.08·16/0.011489) = 1.8264e-4·206.41 = 0.0377
// mm. fy 210 is HPB235, ν 0.7: deq = 16/0.7 = 22.857, ωmax = 1.8264e-4·(95 + 159.16) = 0.0464 mm.
// ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500 (εcu no more than 0.0033), ξb·ho = 165.00;
// m = 0.8·1.35·45.638 = 49.289, x = 300 − √(300² − 2·49.289e6/(14.3·1000)) = 11.72.
TEST_F(Form1Test, CrackWidthAndBalancedDepthFollowTheirClauses) {
    act({"Command1"});
    EXPECT_EQ(text("Text19"), "0.0377");
    EXPECT_EQ(line(35),
              "                                   =1.1-0.65×2.01/0.01/87=-0.2076，ψ<0.2，取ψ=0.2");
    EXPECT_EQ(line(19), "         ξb=0.8÷{1+300÷[200000×0.0033]}=0.5500     《砼》规公式7.1.4");
    EXPECT_EQ(line(21), "           =11.72mm<ξb×ho=165.00mm");
    EXPECT_EQ(line(27), "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");

    act({"Text12=210", "Command1"});
    EXPECT_EQ(text("Text19"), "0.0464");
    EXPECT_EQ(line(27), "         光面钢筋的相对粘结特性系数          υ ＝ 0.7");
    EXPECT_NE(line(37).find("0.08×(16/0.7)/0.01"), std::string::npos) << line(37);
}

// A surcharge of −300 kN/m² turns the base moment against the wall's bars (Mk < 0): no area is
// required and the bars have no crack width; neither field shows a negative value.
TEST_F(Form1Test, NegativeMomentShowsNoNegativeAreaOrWidth) {
    act({"Text10=-300", "Command1"});
    EXPECT_EQ(text("Text14"), "0.0000");
    EXPECT_EQ(text("Text19"), "0.0000");
    EXPECT_EQ(text("Text21"), "满足要求");
    const std::string l35 = line(35), end = "，σsk<0，钢筋不受拉，取ωmax=0";
    ASSERT_GE(l35.size(), end.size());
    EXPECT_EQ(l35.substr(l35.size() - end.size()), end);
}

// The units of the unit weights and pressures (kN/m³, kN/m²), and the 0.8 the air-defence
// moment enters the compression zone with, as computed.
TEST_F(Form1Test, ReportPrintsWhatIsUsed) {
    act({"Option3", "Option2", "Command1"});
    EXPECT_EQ(line(3).rfind("条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，", 0),
              0u)
        << line(3);
    EXPECT_NE(line(5).find("地面堆载q=20kN/m\uE010，"), std::string::npos) << line(5);
    EXPECT_EQ(line(45), "         受压区高度x=ho-√(ho\uE010-2×0.8×M/α1/fcr/b)");
    // The unit weights' captions on the page: kN/m³ twice, no kg/m³.
    std::string captions;
    std::function<void(const daimo::Node&)> walk = [&](const daimo::Node& n) {
        if (n.type == daimo::Node::Literal) captions += n.literal + "|";
        for (const daimo::Node& child : n.children) walk(child);
    };
    walk(page->layout());
    EXPECT_EQ(captions.find("kg/m"), std::string::npos);
    EXPECT_NE(captions.find("容重γ=|kN/m\uE011，浮容重γ =|kN/m\uE011|"), std::string::npos)
        << captions;
    EXPECT_EQ(line(46).rfind("                    =300-√( 300\uE010- 2×0.8×190.53×1000000/", 0), 0u)
        << line(46);
}

// Water above the roof: every pressure as its diagram is, at the depth z below the ground the
// earth K·γ·min(z, zw) + K·γ′·(z − zw) below the water level zw, the water 10·(z − zw), the
// surcharge K·q, on the wall from the roof (H3) to the base slab (H4), checked against the
// integral above. The defaults by hand (L = 2.5 m, L² = 6.25):
//   m1 = 0.5·20·6.25/8 = 7.8125; m2 = 0.5·18·0.5 = 4.5 on the whole wall: 4.5·6.25/8 = 3.5156;
//   earth below the water 0.5·11·1.5 = 8.25 at the roof to 0.5·11·4.0 = 22 at the base:
//   (7·8.25 + 8·22)·6.25/120 = 12.1745; water 15 to 40: (7·15 + 8·40)·6.25/120 = 22.1354;
//   Mk = 45.638 (the triangles from zero gave 35.52); m = 0.8·1.35·45.638 = 49.289,
//   x = 300 − √(300² − 2·49.289e6/(14.3·1000)) = 11.718, As = 14.3·1000·11.718/300 = 558.57.
TEST(Form1WaterAboveTheRoof, MomentsOfThePressureDiagram) {
    struct Case {
        const char* what;
        double g, gb, k, h2, h3, h4, q; // H1 = 0
        double mk;                      // by hand, 0 where only the integral checks
    };
    const Case cases[] = {
        {"defaults", 18, 11, 0.5, 0.5, 2.0, 4.5, 20, 45.638},
        {"water deeper, long wall", 19, 10, 0.33, 1.2, 1.5, 5.1, 10, 0},
        {"water at the ground", 18, 11, 0.5, 0, 1.0, 4.0, 0, 0},
        {"water at the roof", 18, 11, 0.5, 2.0, 2.0, 5.0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto num = [](const char* name, double v) {
            return std::string(name) + "=" + daimo::formatNumber(v, 2);
        };
        auto page = pageAfter("Form1", std::vector<std::string>{
                                           num("Text1", c.g), num("Text2", c.gb), num("Text3", c.k),
                                           num("Text5", c.h2), num("Text6", c.h3),
                                           num("Text7", c.h4), num("Text10", c.q), "Command1"});
        ASSERT_TRUE(page);
        const std::string report = textOf(*page, "Text20");
        const double l = c.h4 - c.h3;
        const auto depth = [&](double y) { return c.h4 - y; };
        const auto below = [&](double y) { return depth(y) - c.h2; };
        const double m2 = footMoment([&](double) { return c.k * c.g * c.h2; }, l, false);
        const double m3 = footMoment([&](double y) { return c.k * c.gb * below(y); }, l, false);
        const double m4 = footMoment([&](double y) { return 10 * below(y); }, l, false);
        const double m1 = footMoment([&](double) { return c.k * c.q; }, l, false);
        EXPECT_NEAR(lastValue(daimo::reportLine(report, 13)), m1, 0.006);
        EXPECT_NEAR(lastValue(daimo::reportLine(report, 14)), m2, 0.006);
        EXPECT_NEAR(lastValue(daimo::reportLine(report, 15)), m3, 0.006);
        EXPECT_NEAR(lastValue(daimo::reportLine(report, 16)), m4, 0.006);
        const double mk = lastValue(daimo::reportLine(report, 25));
        EXPECT_NEAR(mk, m1 + m2 + m3 + m4, 0.006);
        if (c.mk != 0) {
            EXPECT_NEAR(mk, c.mk, 0.006);
        }
    }
    auto page = pageAfter("Form1", {"Command1"});
    EXPECT_EQ(textOf(*page, "Text14").substr(0, 6), "558.56");
}

} // namespace
