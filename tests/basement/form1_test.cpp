// Single-storey basement wall: the behaviours around the worked cases (those are golden data).
#include "app/driver.h"
#include "app/menu.h"
#include "app/report.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

namespace {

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
    std::string text(const char* name) const { return page->find(name)->text(); }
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
    // 1.2 x 1.35 x 35.52 (the characteristic sum of the default case)
    EXPECT_EQ(line(18), "          m=1.20×1.35×(m1+m2+m3+m4)=57.54kN.m");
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

// Inputs without a defined result: a critical message and the page exactly as it was.
TEST_F(Form1Test, CannotProceedLeavesPageAsItWas) {
    const std::vector<std::vector<const char*>> cases = {
        {"Text11=abc"},                       // grade is no number
        {"Text11=52"},                        // no such grade
        {"Text11="},                          // empty grade
        {"Text16=0"},                         // spacing 0
        {"Text16="},                          // empty spacing
        {"Text15=0"},                         // bar diameter 0
        {"Text8=50"},                         // ho = 0
        {"Text8=0"},                          // no section
        {"Text12=0"},                         // fy 0
        {"Option3", "Text3=0", "Text7=2.00"}, // no load at all: sigma_sk = 0 inside psi
        {"Text4=1e400"},                      // overflow where no key rule stops it
        {"Text22=1e300"},                     // beyond single precision
        {"Option2", "Text12=335"},            // air defence needs fy 300 or 360
        {"Option2", "Text13=5000"},           // air-defence moment too large: root of a negative
    };
    for (const auto& inputs : cases) {
        page = daimo::createPage("Form1");
        act({"Command1"});
        for (const char* a : inputs) act({a});
        const json before = controls();
        const std::size_t shown = messages().size();
        act({"Command1"});
        ASSERT_GT(messages().size(), shown) << inputs.front();
        EXPECT_EQ(messages().back().icon, daimo::Icon::Critical) << inputs.front();
        EXPECT_EQ(controls(), before) << inputs.front();
        const std::string all = daimo::pageJson(*page).dump();
        for (const char* bad : {"nan", "inf", "NaN", "Inf"})
            EXPECT_EQ(all.find(bad), std::string::npos) << inputs.front();
    }
}

} // namespace
