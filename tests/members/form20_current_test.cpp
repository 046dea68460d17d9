// The doubly reinforced section page by the current codes (GB 50010-2010 (2015 edition),
// GB 55008-2021): published single-reinforced solutions with no compression bars, the cases of
// 6.2.10 and 6.2.14 worked by hand, fy′ of the 500 MPa bars, and the report's edition line.
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

namespace daimo {
namespace {

using test::textOf;

// A fresh page in the current edition after the actions.
std::unique_ptr<Page> currentPageAfter(const std::vector<std::string>& actions) {
    return test::pageAfter("Form20", actions, Edition::Current);
}

TEST(Form20Current, PublishedAndHandWorkedSections) {
    const struct {
        const char* source;
        std::vector<std::string> inputs;
        const char* x;   // Text9
        const char* m1;  // Text10
        const char* as;  // Text11
        const char* rho; // Text14
    } cases[] = {
        // Published: 250×500, as = 40, C30, HRB400, M = 260 kN·m: As = 2015.47 mm² by the
        // rounded αs = 0.344 and γs = 0.779 (m.wenke99.com/p-9228441, 习题3.1); exactly,
        // x = 460 − √(460² − 2·260e6/(14.3·250)) = 202.81, As = 14.3·250·202.81/360 = 2014.0,
        // 0.07 % below it.
        {"wenke99 3.1, no compression bars",
         {"Text3=40", "Text4=30", "Text5=360", "Text6=260", "Text7=0"},
         "203",
         "260.00",
         "2,014",
         "1.75"},
        // Published: 300×500, as = 40, C20, HRB335, M = 160 kN·m: As = 1372.80 mm²
        // (33.wendadaohang.com/zd/cdR5P4PWh).
        {"wendadaohang C20, no compression bars",
         {"Text1=300", "Text3=40", "Text6=160", "Text7=0"},
         "143",
         "160.00",
         "1,373",
         "0.99"},
        // 6.2.10-1, -2: C30, HRB400, M = 250, 2φ20 (As′ = 628.32): M1 = 250e6 − 360·628.32·430
        // = 152.74 kN·m; x = 465 − √(465² − 2·152.74e6/3575) = 103.37 ≥ 2as′ = 70;
        // As = (3575·103.37 + 360·628.32)/360 = 1654.8; ρ = 1654.8/(250·465) = 1.42 %.
        {"6.2.10 HRB400", {"Text4=30", "Text5=360", "Text6=250"}, "103", "152.74", "1,655", "1.42"},
        // 6.2.14: M = 180: M1 = 82.74 kN·m, x = 52.76 < 70: As = 180e6/(360·430) = 1162.8.
        {"6.2.14 HRB400", {"Text4=30", "Text5=360", "Text6=180"}, "70", "82.74", "1,163", "1.00"},
        // Table 4.2.3-1: HRB500 takes fy′ = 410 beside fy = 435: M1 = 250e6 − 410·628.32·430
        // = 139.23 kN·m, x = 93.07, As = (3575·93.07 + 410·628.32)/435 = 1357.1.
        {"HRB500 fy′ 410", {"Text4=30", "Text5=435", "Text6=250"}, "93", "139.23", "1,357", "1.17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Command1");
        auto page = currentPageAfter(actions);
        EXPECT_TRUE(page->messages().empty());
        EXPECT_EQ(textOf(*page, "Text9"), c.x);
        EXPECT_EQ(textOf(*page, "Text10"), c.m1);
        EXPECT_EQ(textOf(*page, "Text11"), c.as);
        EXPECT_EQ(textOf(*page, "Text14"), c.rho);
    }
}

// ξb of HRB500 by 6.2.7-1: 0.8/(1 + 435/(2e5·0.0033)) = 0.4822; ξb·h0 = 224 mm. M = 350 with
// 2φ20 leaves x = 465 − √(465² − 2·(350e6 − 110.77e6)/3575) = 178.0 within it; M = 420 gives 257.1.
TEST(Form20Current, TheBalancedDepthOfTheBarsGiven) {
    auto within = currentPageAfter({"Text4=30", "Text5=435", "Text6=350", "Command1"});
    EXPECT_TRUE(within->messages().empty());
    const std::string report = textOf(*within, "Text12");
    EXPECT_NE(report.find("=0.4822"), std::string::npos);
    EXPECT_EQ(reportLine(report, 2), "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    EXPECT_NE(report.find("式6.2.10-2"), std::string::npos);
    EXPECT_EQ(report.find("7.2.1"), std::string::npos);

    auto beyond = currentPageAfter({"Text4=30", "Text5=435", "Text6=420", "Command1"});
    ASSERT_EQ(beyond->messages().size(), 1u);
    EXPECT_EQ(beyond->messages().back().text, "x > ξ，超筋");
    EXPECT_EQ(textOf(*beyond, "Text12"), "");
}

// The grade check after the report, as in 2002; a grade the table lacks refuses.
TEST(Form20Current, Grades) {
    auto page = currentPageAfter({"Text4=85", "Command1"});
    EXPECT_EQ(page->messages().back().text, "请正确输入混凝土强度等级！");
    auto gap = currentPageAfter({"Text4=32"});
    test::expectRefusedOn(*gap, "Command1", "混凝土强度等级应为20～80之间5的倍数");
}

// The substituted lines of the defaults (b = 250, h = 500, as = as′ = 35, C20, fy 300, M 180,
// 2φ20): As′ = 628.3, M1 = 180e6 − 300·628.3·(465 − 35) = 98,946,978 N·mm,
// x = 465 − √(465² − 2·98946978/(9.6·250)) = 99.25, As = (9.6·250·99.25 + 300·628.3)/300
// = 1,422, ρ = 1422/(250·465) = 1.22 %, As,min = 0.2 %·250·500 = 250.
TEST(Form20Current, SubstitutedLinesOfTheDefaults) {
    auto page = currentPageAfter({"Command1"});
    const std::string report = textOf(*page, "Text12");
    const std::pair<int, std::string> lines[] = {
        {5, "      梁截面：b=250mm，h=500mm，受拉区αs=35mm，受压区αs`=35mm，ho=465mm，"},
        {14, "       x=ho-√(ho" + sup2 + "-2×M1/(α1×fc×b))=465-√(465" + sup2 +
                 "-2×98946978/(1×9.6×250))=99mm"},
        {17, "      As=(α1×fc×b×x+fy'×As')/fy=(1×9.6×250×99+300×628)/300=1,422mm" + sup2 +
                 "  《混规》式6.2.10-2"},
        {19, "      ρmin=max(0.20%，45ft/fy)=0.200%，As,min=ρmin×b×h=250mm" + sup2 +
                 "≤As  《混规》8.5.1、GB 55008-2021第4.4.6条"},
    };
    for (const auto& [n, want] : lines) EXPECT_EQ(reportLine(report, n), want) << "line " << n;
}

} // namespace
} // namespace daimo
