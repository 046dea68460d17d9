// Column reinforcement ratio page: shape switching, the detailing tables and the inputs that
// cannot be calculated.
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class Form5Test : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = daimo::test::pageAfter("Form5", {});

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const std::string& name) { return daimo::test::textOf(*page, name); }
    bool visible(const std::string& name) { return page->find(name)->visible(); }
};

TEST_F(Form5Test, ShapeShowsItsDrawingAndFields) {
    struct Case {
        const char* shape;
        const char* drawing;
        std::vector<std::string> shown, hidden;
    };
    const std::vector<std::string> b1h1 = {"Label3", "Text3", "Label4", "Text4"};
    const Case cases[] = {
        {"矩型柱",
         "OLE1",
         {"Text1", "Text2", "Text7", "Text8"},
         {"Text3", "Label3", "Text4", "Label4", "Text5", "Label5", "Text6", "Label6", "Text9",
          "Label9", "Text10", "Label10", "Text11", "Label11", "Text12", "Label12"}},
        {"L型柱",
         "OLE2",
         {"Text3", "Label3", "Text4", "Label4", "Text9", "Label9", "Text10"},
         {"Text5", "Label5", "Text6", "Label6", "Text11", "Label11", "Text12", "Label12"}},
        {"T型柱",
         "OLE3",
         {"Text3", "Text4", "Text5", "Label5", "Text9", "Text10"},
         {"Text6", "Label6", "Text11", "Text12"}},
        {"Z型柱",
         "OLE4",
         {"Text3", "Text4", "Text5", "Text6", "Label6", "Text9", "Text10", "Text11", "Label11",
          "Text12", "Label12"},
         {}},
        {"十型柱",
         "OLE5",
         {"Text3", "Text4", "Text5", "Text6", "Text9", "Text10"},
         {"Text11", "Label11", "Text12", "Label12"}},
    };
    // Start away from the default so that every shape really switches.
    act({"choose:Combo1=Z型柱"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        act({"Command1", std::string("choose:Combo1=") + c.shape});
        EXPECT_EQ(text("Text20"), "");
        for (const char* ole : {"OLE1", "OLE2", "OLE3", "OLE4", "OLE5"})
            EXPECT_EQ(visible(ole), std::string(ole) == c.drawing) << ole;
        for (const std::string& n : c.shown) EXPECT_TRUE(visible(n)) << n;
        for (const std::string& n : c.hidden) EXPECT_FALSE(visible(n)) << n;
    }
}

TEST_F(Form5Test, NewPageShowsTheRectangularSection) {
    EXPECT_TRUE(visible("OLE1"));
    for (const char* n : {"OLE2", "OLE3", "OLE4", "OLE5", "Text3", "Label3", "Text9", "Text12"})
        EXPECT_FALSE(visible(n)) << n;
}

TEST_F(Form5Test, TypedShapeTextThatIsNoItemChangesNothing) {
    act({"Command1"});
    const auto before = daimo::pageJson(*page)["controls"];
    auto& combo = static_cast<daimo::ListBox&>(*page->find("Combo1"));
    page->choose(combo, "圆柱");
    auto after = daimo::pageJson(*page)["controls"];
    after["Combo1"]["text"] = before["Combo1"]["text"];
    EXPECT_EQ(after, before);
}

TEST_F(Form5Test, HiddenFieldsAreStillRead) {
    // The rectangular section ignores b1..h2 and n3..n6 whatever they hold.
    act({"Text3=999", "Text9=7", "Command1"});
    EXPECT_EQ(text("Text18"), "0.963");
}

TEST_F(Form5Test, MinimumLongitudinalRatio) {
    struct Case {
        const char* type;
        const char* grade;
        const char* steel;
        const char* concrete;
        const char* expected;
    };
    const Case cases[] = {
        {"中、边柱", "一级", "HPB235", "30", "1.0"},
        {"中、边柱", "二级", "HPB235", "30", "0.8"},
        {"中、边柱", "四级", "HPB235", "30", "0.6"},
        {"角柱", "一级", "HPB235", "30", "1.2"},
        {"角柱", "四级", "HRB335", "30", "0.8"},
        {"框支柱", "二级", "HPB235", "30", "1.0"},
        {"框支柱", "三级", "HRB400", "30", "0.8"},   // -0.1 for HRB400
        {"中、边柱", "三级", "HPB235", "60", "0.8"}, // +0.1 from C60 on
        {"中、边柱", "三级", "HPB235", "55", "0.7"},
        {"中、边柱", "四级", "HRB400", "65", "0.6"}, // both corrections
        // A short column may stand anywhere: the safe-side row of corner columns.
        {"短柱", "一级", "HPB235", "30", "1.2"},
        {"短柱", "四级", "HRB400", "60", "0.8"},
        // No table entry: no minimum is shown rather than a correction of nothing.
        {"圆柱", "三级", "HRB400", "60", ""},
        {"中、边柱", "五级", "HPB235", "30", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.grade + c.steel + c.concrete);
        act({std::string("Combo2=") + c.type, std::string("Combo3=") + c.grade,
             std::string("Combo4=") + c.steel, std::string("Text24=") + c.concrete, "Command1"});
        EXPECT_EQ(text("Text26"), c.expected);
        EXPECT_EQ(text("Text27"), "0.2");
    }
}

TEST_F(Form5Test, StirrupCharacteristicValue) {
    struct Case {
        bool spiral;
        const char* grade;
        const char* ratio;
        const char* lambda;
    };
    const Case cases[] = {
        {false, "一级", "0.3", "0.10"},  {false, "一级", "0.9", "0.23"},
        {false, "二级", "1.05", "0.24"}, {false, "三级", "0.5", "0.09"},
        {false, "四级", "1.0", "0.20"},  {true, "一级", "0.8", "0.18"},
        {true, "二级", "0.4", "0.07"},   {true, "四级", "1.05", "0.20"},
        {true, "三级", "0.6", "0.09"},   {false, "五级", "0.8", "0.00"},
        {false, "三级", "0.80", "0.00"}, // exact list text only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spiral ? "spiral " : "composite ") + c.grade + c.ratio);
        act({c.spiral ? "Option2" : "Option1", std::string("Combo3=") + c.grade,
             std::string("Combo5=") + c.ratio, "Command1"});
        EXPECT_EQ(text("Text28"), c.lambda);
    }
}

TEST_F(Form5Test, MinimumVolumetricRatioUsesTheC35Floor) {
    // fc * 0.15 / 210 with fc floored to 16.7 below C35 and off the table.
    const std::map<std::string, std::string> cases = {
        {"20", "1.19"}, {"25", "1.19"}, {"35", "1.19"}, {"33", "1.19"},
        {"40", "1.36"}, {"80", "2.56"}, {"15", "1.19"},
    };
    for (const auto& [grade, expected] : cases) {
        SCOPED_TRACE(grade);
        act({"Text24=" + grade, "Command1"});
        EXPECT_EQ(text("Text25"), expected);
    }
    act({"Combo4=HRB335", "Text24=40", "Command1"});
    // 19.1 * 0.15 / 300 = 0.00955, stored in single precision just below the half.
    EXPECT_EQ(text("Text25"), "0.95");
}

// 11.4.17: the larger of λv·fc/fyv and the floors of the grade and the column type.
TEST_F(Form5Test, MinimumVolumetricRatioTakesTheFloorsOfGradeAndType) {
    struct Case {
        std::vector<std::string> inputs;
        const char* lambda;
        const char* rho;
    };
    const Case cases[] = {
        // 一级 0.3: 0.10·16.7/360 = 0.46 % below the 0.8 % of 一级.
        {{"Combo3=一级", "Combo4=HRB400", "Text24=35", "Combo5=0.3"}, "0.10", "0.80"},
        // 二级 0.3, C30 as C35: 0.08·16.7/300 = 0.45 % below 0.6 %.
        {{"Combo3=二级", "Combo4=HRB335", "Combo5=0.3"}, "0.08", "0.60"},
        // 三级 0.8 transfer: λv 0.15 + 0.02; 0.17·16.7/210 = 1.35 % below 1.5 %.
        {{"Combo2=框支柱"}, "0.17", "1.50"},
        // 一级 0.9 transfer, C40: (0.23 + 0.02)·19.1/210 = 2.27 %.
        {{"Combo2=框支柱", "Combo3=一级", "Combo5=0.9", "Text24=40"}, "0.25", "2.27"},
        // 一级 0.9 short, C40: 0.23·19.1/210 = 2.09 % above 1.2 %.
        {{"Combo2=短柱", "Combo3=一级", "Combo5=0.9", "Text24=40"}, "0.23", "2.09"},
        // 三级 0.3 short: 0.06·16.7/210 = 0.48 % below 1.2 %.
        {{"Combo2=短柱", "Combo5=0.3"}, "0.06", "1.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front() + " " + c.inputs.back());
        page = daimo::test::pageAfter("Form5", {});
        act(c.inputs);
        act({"Command1"});
        EXPECT_EQ(text("Text28"), c.lambda);
        EXPECT_EQ(text("Text25"), c.rho);
    }
}

TEST_F(Form5Test, InputsWithoutResultLeaveThePageAsItWas) {
    const daimo::test::Refusal cases[] = {
        {"noSuchShape", {"Combo1=圆柱"}, "请从列表中选择柱类型", "柱类型输入有误"},
        {"zeroArea", {"Text1=0"}, "截面面积S为0，无法计算配筋率"},
        {"zeroSpacing", {"Text22=0"}, "箍筋间距s不能为0", "箍筋输入有误"},
        {"zeroCore", {"Text1=60"}, "扣保护层后的截面面积S1为0，无法计算体积配箍率"}, // b = 2c
        {"noStirrupStrength", {"Combo4=HRB500"}, "钢筋级别应为HPB235、HRB335或HRB400之一"},
        {"emptyFields", {"Text1=", "Text2="}, "截面面积S为0，无法计算配筋率"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        daimo::test::expectRefusedAfterARun("Form5", c.inputs);
        auto fresh = daimo::test::pageAfter("Form5", c.inputs);
        daimo::test::expectRefusedOn(*fresh, "Command1", c.text, c.title);
    }
}

// The detailing warnings come in order, and those said before a refusal are still shown first.
TEST_F(Form5Test, WarningsInOrderAndBeforeARefusal) {
    struct Case {
        std::vector<std::string> inputs;
        std::vector<std::string> texts; // every message in order
        bool refused;
    };
    const Case cases[] = {
        {{"Text24=90", "Combo3=一级", "Combo5=1.0"},
         {"请正确输入混凝土强度等级！", "一级抗震轴压比不能超过0.9！"},
         false},
        {{"Combo5=1.2"}, {"轴压比不能超过1.05！"}, false},
        {{"Text24=15", "Combo4=HRB500"},
         {"请正确输入混凝土强度等级！", "钢筋级别应为HPB235、HRB335或HRB400之一"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        page = daimo::test::pageAfter("Form5", {"Command1"});
        act(c.inputs);
        const auto before = daimo::pageJson(*page)["controls"];
        act({"Command1"});
        ASSERT_EQ(page->messages().size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(page->messages()[i].text, c.texts[i]) << i;
        if (c.refused) {
            EXPECT_EQ(daimo::pageJson(*page)["controls"], before);
        }
    }
}

TEST_F(Form5Test, KeyRules) {
    auto& b = static_cast<daimo::TextBox&>(*page->find("Text1"));
    b.setText("");
    for (char32_t k : U"1.5a-2") page->typeKey(b, k);
    EXPECT_EQ(b.text(), "152");
    auto& minimum = static_cast<daimo::TextBox&>(*page->find("Text25"));
    minimum.setText("");
    for (char32_t k : U"1.5a") page->typeKey(minimum, k);
    EXPECT_EQ(minimum.text(), ""); // a result takes no keys
    page->typeKey(b, daimo::keyEnter);
    EXPECT_EQ(page->focus()->name(), "Text2");
}

} // namespace
