// The eccentrically compressed column page in the current edition: textbook and exam problems
// worked through GB 50010-2010 6.2.3–6.2.5, 6.2.14, 6.2.17, the minimum steel and the shear, the
// report's edition and clauses, and the inputs that cannot be calculated.
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Form7CurrentTest : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = fresh();

    static std::unique_ptr<daimo::Page> fresh() {
        return daimo::test::pageAfter("Form7", {}, daimo::Edition::Current);
    }
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const std::string& name) { return daimo::test::textOf(*page, name); }
    std::string line(int n) { return daimo::reportLine(text("Text22"), n); }
    double area() { return std::stod(text("Text8")); }
};

// Published problems, solved by hand through the clauses (the sources give the problems; their
// printed solutions were not at hand, so the expected areas are worked here step by step and
// compared within 0.5 % for the rounding of intermediate values).
TEST_F(Form7CurrentTest, PublishedProblems) {
    struct Case {
        const char* source;
        std::vector<std::string> inputs;
        double as;
        const char* branch; // report line 20
    };
    const Case cases[] = {
        // 混凝土结构设计原理 exercise (pipixue.com problem bank): b×h = 300×500, as = 40, N = 1800,
        // M1 = 185, M2 = 210, C30, HRB400, l0 = 4 m, symmetric. M1/M2 = 0.881, n = 0.839,
        // lc/i = 27.71 > 23.43: 6.2.4 applies; Cm = 0.9643, ζc = 0.5958, ηns = 1.0987,
        // M = 222.49; ei = 143.61, e = 353.61; x = 419.6 > ξb·h0 = 238.1: small eccentricity;
        // ξ = 0.7099 (6.2.17-8), As = As′ = 1460 mm² (6.2.17-7).
        {"pipixue 300x500",
         {"Text1=210", "Text14=0.880952380952381", "Text2=1800", "Text4=300", "Text5=500",
          "Text3=4000", "Text7=360", "Text13=30"},
         1460.4,
         "         x>ξbho，为小偏心受压"},
        // 注册结构工程师 case problem (zhaokaoti.com): b×h = 400×450, as = 40, N = 320,
        // M1 = M2 = 380 single curvature, lc = 5.1 m, C30, HRB400. Cm = 1, ζc = 4.02 → 1,
        // ηns = 1.0335, M = 392.75; ei = 1247.34; x = 55.9 < 2a′ = 80: by 6.2.14,
        // e′s = 1062.34, As = 320000·1062.34/(360·370) = 2552 mm².
        {"zhaokaoti 400x450",
         {"Text1=380", "Text14=1", "Text2=320", "Text4=400", "Text5=450", "Text3=5100", "Text7=360",
          "Text13=30"},
         2552.2,
         "         x≤ξbho，为大偏心受压"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        page = fresh();
        act(c.inputs);
        act({"Command1"});
        EXPECT_NEAR(area(), c.as, c.as * 0.005);
        EXPECT_EQ(line(20), c.branch);
        EXPECT_EQ(line(2), "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    }
}

TEST_F(Form7CurrentTest, SecondOrderEffectOnlyWhere623AsksForIt) {
    // M1/M2 = 0.5, n = 3000/(14.3·360000) = 0.583, lc/i = 4500/173.2 = 25.98 ≤ 34 − 6 = 28:
    // M = M2 and the report says so; M1/M2 = 1 by default asks for it (Cm = 1, ηns = 1.240).
    act({"Text14=0.5", "Command1"});
    EXPECT_EQ(line(9),
              "         M1/M2≤0.9、n≤0.9且lc/i≤34-12M1/M2，可不考虑杆件自身挠曲产生的附加弯矩"
              "，M=M2");
    EXPECT_EQ(line(13), "");
    page = fresh();
    act({"Command1"});
    EXPECT_EQ(line(9),
              "         M1/M2>0.9、n>0.9或lc/i>34-12M1/M2，应考虑杆件自身挠曲产生的附加弯矩");
    EXPECT_NE(line(13).find("=1.240"), std::string::npos) << line(13);
}

TEST_F(Form7CurrentTest, MinimumSteelAndDetailingStirrups) {
    // Defaults: the section needs no steel (As = −492 mm²): one side takes 0.2 %·600·600 = 720;
    // V = 100 kN is below 1.75/4·1.43·600·560 + 0.07·1544.4 kN: stirrups by detailing (6.3.13).
    act({"Command1"});
    EXPECT_EQ(text("Text8"), "720");
    EXPECT_EQ(text("Text9"), "按构造配置");
    EXPECT_EQ(line(36), "         根据6.3.13，可按构造配置箍筋");
    // 6.3.12 with V = 800: λ = 200/(800·0.56) = 0.45 → 1; Asv = (800000 − 0.875·1.43·600·560
    // − 0.07·1544400)·100/(300·560) = 271472·100/168000 = 161.6 mm²; fyv 435 is taken as 360
    // (4.2.3): 271472·100/201600 = 134.7 mm².
    act({"Text10=800", "Text11=300", "Command1"});
    EXPECT_EQ(text("Text9"), "162");
    act({"Text11=435", "Command1"});
    EXPECT_EQ(text("Text9"), "135");
}

TEST_F(Form7CurrentTest, InputsWithoutResultLeaveThePageAsItWas) {
    act({"Command1"});
    const struct {
        const char* input;
        const char* message;
    } cases[] = {
        {"Text14=1.2", "杆端弯矩比M1/M2应在-1与1之间（单曲率为正，双曲率为负）"},
        {"Text6=33", "请正确输入强度等级"},
        {"Text2=0", "轴力N不能为0"},
        {"Text10=0", "剪力V不能为0"},
        {"Text11=0", "箍筋强度fyv不能为0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        act({c.input});
        daimo::test::expectRefusedOn(*page, "Command1", c.message);
        page = fresh();
        act({"Command1"});
    }
}

TEST_F(Form7CurrentTest, TheRatioIsShownAndReadInTheCurrentEditionOnly) {
    EXPECT_TRUE(page->find("Text14")->visible());
    auto old = daimo::test::pageAfter("Form7", {});
    EXPECT_EQ(old->find("Text14"), nullptr);
    EXPECT_EQ(old->find("Label1"), nullptr);
    for (const auto& c : old->controls())
        if (c->name() == "Text14" || c->name() == "Label1") {
            EXPECT_FALSE(c->visible()) << c->name();
            if (c->name() == "Text14") c->setText("-0.5"); // read by the current edition only
        }
    ASSERT_FALSE(daimo::runAction(*old, "Command1"));
    EXPECT_EQ(daimo::test::textOf(*old, "Text8"), "按构造配置");
    EXPECT_EQ(daimo::reportLine(daimo::test::textOf(*old, "Text22"), 6),
              "      执行规范《混凝土结构设计规范 50010-2002》，以下简称 规范   ");
}

// The substituted lines of a column whose b and h differ: b = 400, h = 450, a = 30 + 10
// (h0 = 410), lc = 4500, C30, fy 300, M2 = 300, N = 300, V = 100 kN. By hand:
//   i = 450/√12 = 129.90, lc/i = 34.64; ζc = 0.5·14.3·400·450/300000 = 4.29 → 1;
//   ηns = 1 + (4500/450)²/[1300·(1000 + 20)/410] = 1.031, M = 309.28 kN·m
//   ei = 1030.92 + 20 = 1050.92, e = 1050.92 + 225 − 40 = 1235.92
//   x = 300000/(14.3·400) = 52.45 < 2a′ = 80: 6.2.14, e′s = 1050.92 − 225 + 40 = 865.92,
//   As = 300000·865.92/[300·(410 − 40)] = 2,340
//   Asmin = 0.002·400·450 = 360, all bars 0.6 %: 1,080; 0.25·14.3·400·410 = 586.3 kN
//   Asv = [100000 − 1.75·1.43·400·410/4 − 0.07·300000]·100/(210·410) = −27
TEST_F(Form7CurrentTest, SubstitutedLinesOfAColumnWhoseSidesDiffer) {
    act({"Text1=300", "Text2=300", "Text4=400", "Text5=450", "Command1"});
    const std::pair<int, std::string> lines[] = {
        {5, "      柱宽 b=400mm，柱高 h=450mm，as=as′=40mm，ho=410mm，计算长度lc=4500mm"},
        {8, "         根据GB 50010-2010 6.2.3，i=h/√12=129.90mm，lc/i=34.64，34-12M1/M2=22.00，"
            "n=N/(fcA)=0.117"},
        {13, "         根据式6.2.4-3，ηns=1+(lc/h)" + daimo::sup2 +
                 "ζc/[1300(M2/N+ea)/ho]=1+(4500/450)" + daimo::sup2 +
                 "×1.000/[1300×(1,000.00+20.00)/410]=1.031"},
        {17, "         e=ei+h/2-as=1,050.92+450/2-40=1,235.92mm（式6.2.17-3）"},
        {21, "         x<2as′，按6.2.14计算：e′s=ei-h/2+as′=865.92mm"},
        {23, "            =2,340mm" + daimo::sup2},
        {25, "         一侧纵筋ρmin=0.20%，Asmin=0.002bh=360mm" + daimo::sup2},
        {30, "         0.25βcfcbho=586.3kN≥V，截面尺寸满足6.3.1"},
        {34, "             =[100×10" + daimo::sup3 + "-1.75×1.43×400×410/(3+1)-0.07×300×10" +
                 daimo::sup3 +
                 "]×100/"
                 "(210×410)"},
    };
    for (const auto& [n, want] : lines) EXPECT_EQ(line(n), want) << "line " << n;
}

} // namespace
