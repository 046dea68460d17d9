// Eccentrically compressed column page: the boundary cases of the two branches and of the
// stirrup area, and the inputs that cannot be calculated.
#include "app/report.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Form7Test : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = daimo::test::pageAfter("Form7", {});

    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const std::string& name) { return daimo::test::textOf(*page, name); }
    std::string line(int n) { return daimo::reportLine(text("Text22"), n); }
};

TEST_F(Form7Test, XiEqualToXibTakesTheLargeEccentricityBranch) {
    // This N makes χ / ho equal ξb of C30 and fy 300 to the last bit.
    act({"Command1", "Text2=2642.6400393784047", "Command1"});
    EXPECT_NE(text("Text8"), "289");
    EXPECT_EQ(line(14), "         ξ<ξb，为大偏心受压");
    EXPECT_EQ(line(30), "         根据规范公式7.3.4-2得");
    EXPECT_NE(line(33), "");
    EXPECT_EQ(daimo::reportLines(text("Text22")).size(), 59u);
}

TEST_F(Form7Test, StirrupAreaOfExactlyZeroIsDetailing) {
    act({"Text1=20", "Text10=800", "Command1"});
    ASSERT_EQ(text("Text9"), "144");
    act({"Text12=0", "Command1"}); // s = 0 makes Asv exactly 0
    EXPECT_EQ(text("Text9"), "按构造配置");
    EXPECT_EQ(line(43), "             =0mm\uE010");
    EXPECT_EQ(line(44), "         根据规范公式7.5.13,无需考虑斜截面计算");
}

TEST_F(Form7Test, ResultFieldsShowTruncatedMagnitudes) {
    struct Case {
        std::vector<std::string> inputs;
        const char* as;
        const char* asv;
    };
    const Case cases[] = {
        {{}, "289", "按构造配置"},                           // As = -289.x, Asv < 0
        {{"Text1=600", "Text2=1000"}, "2569", "按构造配置"}, // large eccentricity
        {{"Text1=20", "Text10=800"}, "1527", "144"},
    };
    for (const Case& c : cases) {
        page = daimo::test::pageAfter("Form7", {});
        act(c.inputs);
        act({"Command1"});
        EXPECT_EQ(text("Text8"), c.as);
        EXPECT_EQ(text("Text9"), c.asv);
    }
}

TEST_F(Form7Test, InputsWithoutResultLeaveThePageAsItWas) {
    struct Case {
        std::vector<std::string> inputs;
        const char* text;
    };
    const Case cases[] = {
        {{"Text6=33"}, "请正确输入强度等级"},             // no such grade
        {{"Text6="}, "请正确输入强度等级"},               // empty grade reads as 0
        {{"Text4=0"}, "柱宽b不能为0"},                    // b
        {{"Text5=0"}, "柱高h不能为0"},                    // h
        {{"Text2=0"}, "轴力N不能为0"},                    // N
        {{"Text10=0"}, "剪力V不能为0"},                   // V
        {{"Text11=0"}, "箍筋强度fyv不能为0"},             // fyv
        {{"Text7=0"}, "fy×(ho-αs)为0，无法计算纵筋面积"}, // fy = 0: ξb = β1, large eccentricity
        {{"Text5=40"}, "有效高度ho为0，请检查柱高与保护层厚度"},        // ho = 0
        {{"Text5=80", "Text2=100"}, "fy×(ho-αs)为0，无法计算纵筋面积"}, // ho = αs
        {{"Text5=75"}, "ho-35为0，无法计算小偏心受压"}, // small eccentricity, ho = 35
        {{"Text1=-60"}, "初始偏心距ei为0，无法计算η"},  // pasted: e0 = -20 mm cancels ea, ei = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        daimo::test::expectRefusedAfterARun("Form7", c.inputs);
        auto page = daimo::test::pageAfter("Form7", c.inputs);
        daimo::test::expectRefusedOn(*page, "Command1", c.text);
    }
}

TEST_F(Form7Test, KeyRules) {
    auto& cover = static_cast<daimo::TextBox&>(*page->find("Text13"));
    cover.setText("");
    for (char32_t k : U"2.5x") page->typeKey(cover, k);
    EXPECT_EQ(cover.text(), "25");
    auto& m = static_cast<daimo::TextBox&>(*page->find("Text1"));
    m.setText("");
    for (char32_t k : U"2.5x-") page->typeKey(m, k);
    EXPECT_EQ(m.text(), "2.5");
    page->typeKey(m, daimo::keyEnter);
    EXPECT_EQ(page->focus()->name(), "Text2");
}

} // namespace
