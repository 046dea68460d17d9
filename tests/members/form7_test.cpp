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
    EXPECT_EQ(line(14), "         ξ<ξb，为大偏心受压");
    EXPECT_EQ(line(30), "         根据规范公式7.3.4-2得");
    EXPECT_NE(line(33), "");
    EXPECT_EQ(daimo::reportLines(text("Text22")).size(), 59u);
}

TEST_F(Form7Test, StirrupAreaOfExactlyZeroIsDetailing) {
    act({"Text1=20", "Text10=800", "Command1"});
    ASSERT_EQ(text("Text9"), "231");
    act({"Text12=0", "Command1"}); // s = 0 makes Asv exactly 0
    EXPECT_EQ(text("Text9"), "按构造配置");
    EXPECT_EQ(line(43), "             =0mm\uE010");
    EXPECT_EQ(line(44), "         根据规范公式7.5.13,无需考虑斜截面计算");
}

TEST_F(Form7Test, ResultFieldsShowRoundedAreasAndNoneAsDetailing) {
    struct Case {
        std::vector<std::string> inputs;
        const char* as;
        const char* asv;
    };
    // Defaults C30, fy 300, b = h = 600, h0 = 560, αs = 40: fc·b·h0 = 4804800, ξb = 0.55,
    // β1 = 0.8, 0.3·fc·A = 1544.4 kN.
    const Case cases[] = {
        // 7.3.4-8/7.3.4-7: e = 1.2228·86.67 + 300 − 40 = 366.0, ξ = 0.6321,
        // As = (1.0979e9 − 0.4323·2.6907e9)/156000 = −419 < 0: none needed; Asv < 0.
        {{}, "按构造配置", "按构造配置"},
        {{"Text1=600", "Text2=1000"}, "2569", "按构造配置"}, // large eccentricity
        // Large, M 560, N 1000: x = 1e6/8580 = 116.55, η·ei = ei + 56.25·560/1400 = 602.5,
        // e = 862.5; As = (8.625e8 − 1e6·(560 − 58.275))/156000 = 2312.66, rounded as the report.
        {{"Text1=560", "Text2=1000"}, "2313", "按构造配置"},
        // As = (9.179e8 − 0.4457·2.6907e9)/156000 = −1804 < 0; 7.5.12 with N = 1544.4:
        // Asv = (800000 − 0.875·1.43·600·560 − 0.07·1544400)·100/(210·560) = 230.8.
        {{"Text1=20", "Text10=800"}, "按构造配置", "231"},
    };
    for (const Case& c : cases) {
        page = daimo::test::pageAfter("Form7", {});
        act(c.inputs);
        act({"Command1"});
        EXPECT_EQ(text("Text8"), c.as);
        EXPECT_EQ(text("Text9"), c.asv);
    }
    EXPECT_EQ(line(44), "         所需箍筋面积Asv=231mm\uE010");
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
        {{"Text5=80"}, "ho-αs为0，无法计算小偏心受压"}, // small eccentricity, ho = αs = 40
        {{"Text1=-60"}, "初始偏心距ei为0，无法计算η"},  // pasted: e0 = -20 mm cancels ea, ei = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front());
        daimo::test::expectRefusedAfterARun("Form7", c.inputs);
        auto page = daimo::test::pageAfter("Form7", c.inputs);
        daimo::test::expectRefusedOn(*page, "Command1", c.text);
    }
}

// 7.3.4-8 and 7.3.4-7 with β1 and a′ = c + 10 = 40, as the report prints them; 7.5.12 with N
// no larger than 0.3·fc·A.
TEST_F(Form7Test, SmallEccentricityAndShearFollowTheirClauses) {
    // M 300, N 5000: ζ1 = 0.5·14.3·360000/5e6 = 0.5148, ei = 60 + 20 = 80,
    // η = 1 + 56.25·0.5148/200 = 1.14479, e = 91.583 + 300 − 40 = 351.583;
    // Ne − 0.43·fc·b·h0² = 1.757915e9 − 1.156996e9 = 6.00919e8, /(0.25·520) = 4.622455e6;
    // ξ = (5e6 − 0.55·4804800)/(4.622455e6 + 4804800) + 0.55 = 0.800058;
    // As = (1.757915e9 − 0.800058·0.599971·2.690688e9)/(300·520) = 2989.4.
    act({"Text1=300", "Text2=5000", "Command1"});
    EXPECT_EQ(text("Text8"), "2989");
    EXPECT_EQ(line(13), "         ξb=0.80÷[1+300÷(200000×0.0033)]=0.5500");
    // 7.3.10-2: ζ1 = 0.5·14.3·600·600/(5000·10³) = 0.51.
    EXPECT_EQ(line(16).rfind("         ζ1=0.5 fc A/N=0.5×14.3×600×600/(5000×10", 0), 0u)
        << line(16);
    EXPECT_NE(line(16).find(")=0.51"), std::string::npos) << line(16);
    EXPECT_NE(line(29).find("600/2 -40 =352mm"), std::string::npos) << line(29);
    EXPECT_NE(line(31).find("/[(0.80-0.55)×(560-40)]"), std::string::npos) << line(31);
    EXPECT_NE(line(35).find("/[300×(560-40)]"), std::string::npos) << line(35);
    EXPECT_EQ(line(36), "            = 2,989mm\uE010");

    // Defaults with V 800: λ < 1 takes 1, N 3000 > 1544.4 takes 1544.4;
    // Asv = (800000 − 420420 − 108108)·100/117600 = 230.8.
    page = daimo::test::pageAfter("Form7", {});
    act({"Text10=800", "Command1"});
    EXPECT_EQ(text("Text9"), "231");
    EXPECT_EQ(line(40), "         λ < 1取λ= 1；N > 0.3fc A=1,544.4kN，取N=0.3fc A");
    EXPECT_NE(line(42).find("-0.07×1544.4×10"), std::string::npos) << line(42);
}

// 7.1.3: above C50 the stress block takes α1 (0.94 at C80) in every term of 7.3.4.
TEST_F(Form7Test, HighGradesTakeTheirStressBlockFactor) {
    // C80, M 800, N 3000: x = 3e6/(0.94·35.9·600) = 148.17 < 0.4933·560, large eccentricity;
    // η = 1 + 56.25/(1400·286.67/560) = 1.07849, e = 309.17 + 300 − 40 = 569.17;
    // As = (3e6·569.17 − 0.94·35.9·600·148.17·485.92)/(300·520) = 2.4976e8/156000 = 1601
    // (with α1 = 1: x = 139.28, As = 1515).
    act({"Text6=80", "Text1=800", "Text2=3000", "Command1"});
    EXPECT_NE(line(10).find("÷(0.94×35.9×600)=148mm"), std::string::npos) << line(10);
    EXPECT_NE(line(32).find("×569-0.94×35.9×600×148×(560-148/2)]"), std::string::npos) << line(32);
    EXPECT_EQ(line(33), "            =1,601mm\uE010");
    // Small eccentricity at C60 (α1 0.98): every α1 of 7.3.4-8 and 7.3.4-7 is printed.
    page = daimo::test::pageAfter("Form7", {});
    act({"Text6=60", "Text2=8000", "Command1"});
    EXPECT_NE(line(31).find("-0.53×0.98×27.5×"), std::string::npos) << line(31);
    EXPECT_NE(line(31).find("-0.43×0.98×27.5×"), std::string::npos) << line(31);
    EXPECT_NE(line(31).find(")]+0.98×27.5×"), std::string::npos) << line(31);
    EXPECT_NE(line(35).find(")×0.98×27.5×"), std::string::npos) << line(35);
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
