// The beam page by the current codes (GB 50010-2010 (2015 edition), GB 55008-2021): published
// worked examples, the changed stirrup formulas, and the report's edition line.
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

namespace daimo {
namespace {

using test::textOf;

// A fresh page in the current edition after the actions.
std::unique_ptr<Page> currentPageAfter(const std::vector<std::string>& actions) {
    return test::pageAfter("Form18", actions, Edition::Current);
}

bool reportHas(const Page& page, const std::string& piece) {
    return textOf(page, "Text18").find(piece) != std::string::npos;
}

// Rectangles in bending by 6.2.10 from published solutions; V small enough for no message.
TEST(Form18Current, PublishedRectangles) {
    const struct {
        const char* source;
        std::vector<std::string> inputs;
        const char* x;  // Text7
        const char* as; // Text8
    } cases[] = {
        // 300×500, as = 40, C20, HRB335, M = 160 kN·m: As = 1372.80 mm²
        // (33.wendadaohang.com/zd/cdR5P4PWh)
        {"C20 HRB335",
         {"Text1=300", "Text2=500", "Text3=40", "Text4=20", "Text5=300", "Text6=160"},
         "143.00",
         "1,373"},
        // 200×500, as = 40, C30, HRB335, M = 150 kN·m: ξ = 0.290, As = 1271 mm² (the γs route
        // rounds ξ; 133.34/460 = 0.290) (22.wendadaohang.com/zd/C2hC6T600h2I02S206T)
        {"C30 HRB335",
         {"Text1=200", "Text2=500", "Text3=40", "Text4=30", "Text5=300", "Text6=150"},
         "133.34",
         "1,271"},
        // 250×600, as = 40, C30, HRB400, M = 39.55 kN·m: As = 199.77 mm², ξb = 0.518
        // (m.777doc.com/doc-7438796)
        {"C30 HRB400",
         {"Text1=250", "Text2=600", "Text3=40", "Text4=30", "Text5=360", "Text6=39.55"},
         "20.12",
         "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Text10=50");
        actions.push_back("Command1");
        auto page = currentPageAfter(actions);
        EXPECT_TRUE(page->messages().empty());
        EXPECT_EQ(textOf(*page, "Text7"), c.x);
        EXPECT_EQ(textOf(*page, "Text8"), c.as);
    }
    auto hrb400 = currentPageAfter({"Text4=30", "Text5=360", "Command1"});
    EXPECT_TRUE(reportHas(*hrb400, "=0.5176")); // 0.8/(1 + 360/(2e5·0.0033))
}

// Published: b = 250, bf′ = 600, h = 800, hf′ = 100, as = 60, C25, HRB335, M = 486 kN·m:
// α1·fc·bf′·hf′·(h0 − hf′/2) = 492.66 kN·m ≥ M, the first type
// (chaoshi.m.zjtcn.com/classifydetails/1587135). As by hand: x = 740 − √(740² − 2·486e6/
// (11.9·600)) = 98.54, As = 11.9·600·98.54/300 = 2345.
TEST(Form18Current, PublishedTeeOfTheFirstType) {
    auto page = currentPageAfter({"Option2", "Text1=250", "Text17=600", "Text2=800", "Text11=700",
                                  "Text3=60", "Text4=25", "Text5=300", "Text6=486", "Text10=50",
                                  "Command1"});
    EXPECT_TRUE(page->messages().empty());
    EXPECT_TRUE(reportHas(*page, "=492.66kN.m"));
    EXPECT_TRUE(reportHas(*page, "第一类T形截面"));
    EXPECT_EQ(textOf(*page, "Text7"), "98.54");
    EXPECT_EQ(textOf(*page, "Text8"), "2,345");
}

// 6.3.4-2 and 11.3.4 take fyv·Asv/s·h0 (1.25 in 2002), fyv no more than 360 (4.2.3). The page's
// defaults: b = 300, h0 = 565, C25 (ft = 1.27), s = 100, 二级.
TEST(Form18Current, StirrupsByTheCurrentFormulas) {
    const struct {
        const char* what;
        const char* fyv;
        const char* asv0; // line 25: 100·(300000 − 0.7·1.27·300·565)/(fyv·565)
        const char* asvE; // Text16: 100·(0.85·300000 − 0.6·0.7·1.27·300·565)/(fyv·565)
    } cases[] = {
        {"fyv 210", "210", "=126mm", "138.72"},            // 125.84
        {"fyv 435 taken as 360", "435", "=73mm", "80.92"}, // 73.41
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = currentPageAfter({std::string("Text12=") + c.fyv, "Text10=300", "Command1"});
        EXPECT_TRUE(page->messages().empty());
        const std::string report = textOf(*page, "Text18");
        EXPECT_EQ(daimo::reportLine(report, 25).rfind(std::string("             ") + c.asv0, 0), 0u)
            << daimo::reportLine(report, 25);
        EXPECT_EQ(textOf(*page, "Text16"), c.asvE);
        // Text9 is the area the report ends with: here the seismic one governs.
        EXPECT_EQ(textOf(*page, "Text9"), c.asvE);
    }
}

// Defaults: Asv0 and AsvE are below 0, the minimum 0.0017·300·100 = 50.80 governs; Text9 shows
// it as line 33 does (51), Text16 keeps AsvE (none required, "0").
TEST(Form18Current, ResultFieldIsTheGoverningStirrupArea) {
    auto page = currentPageAfter({"Command1"});
    EXPECT_EQ(textOf(*page, "Text9"), "50.80");
    EXPECT_EQ(textOf(*page, "Text16"), "0");
    EXPECT_EQ(daimo::reportLine(textOf(*page, "Text18"), 33),
              "          最后配箍面积为Asv=51mm\uE010");
}

// The report names its codes first, cites current clauses, and the minimum ratio of 8.5.1:
// C30 with fy = 270: 45·1.43/270 = 0.238 %, As,min = 0.002383·300·600 = 429 mm².
TEST(Form18Current, ReportStatesTheEditionAndTheMinimumRatio) {
    auto page = currentPageAfter({"Text4=30", "Text5=270", "Command1"});
    const std::string report = textOf(*page, "Text18");
    EXPECT_EQ(reportLine(report, 2), "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    EXPECT_TRUE(reportHas(*page, "0.238%"));
    EXPECT_TRUE(reportHas(*page, "As,min=ρmin×b×h=429"));
    EXPECT_TRUE(reportHas(*page, "式6.3.4-2"));
    EXPECT_EQ(report.find("7.5.4"), std::string::npos);
    EXPECT_EQ(report.find("7.2.1"), std::string::npos);
    EXPECT_EQ(reportLines(report).size(), 76u);
}

// 6.4.2: N is held to 0.3·fc·A with A the section area b·h: 0.3·11.9·300·600 = 642.6 kN.
TEST(Form18Current, AxialForceOfTheTorsionCheckHeldToTheSectionArea) {
    auto page = currentPageAfter({"Check2", "Text21=800", "Command1"});
    EXPECT_TRUE(reportHas(*page, "N>0.3fc×A=642.60kN，取N=642.60kN"));
}

// 6.4.12-1 from a published exam solution: b = 250, h = 600, as = 40, C30, V = 60 kN:
// 0.35·ft·b·h0 = 0.35·1.43·250·560 = 70 kN > V, pure torsion with bending
// (222.198.130.40:8081 showsubject 290d985f, 《混规》6.4.12 第1款). T = 20 kN·m stays above
// 0.175·ft·Wt = 0.175·1.43·250²·(3·600 − 250)/6 = 4.04 kN·m.
TEST(Form18Current, PublishedShearLeftOutOfTheTorsion) {
    auto page = currentPageAfter({"Check2", "Text1=250", "Text2=600", "Text3=40", "Text4=30",
                                  "Text10=60", "Text20=20", "Text6=100", "Command1"});
    EXPECT_TRUE(reportHas(*page, "V≤0.35ft×b×ho=70.07kN，按纯扭计算"));
}

// 6.2.11-2, -3, a T of the second type: b = 250, bf′ = 600, h = 800, web 700 so hf′ = 100,
// as = 60 (h0 = 740), C25 (fc 11.9), fy 300, M = 700 kN·m. By hand:
//   whole flange α1·fc·bf′·hf′·(h0 − hf′/2) = 11.9·600·100·690 = 492.66 kN·m < M: second type
//   overhangs α1·fc·(bf′ − b)·hf′·(h0 − hf′/2) = 11.9·350·100·690 = 287.385 kN·m
//   x = 740 − √(740² − 2·(700 − 287.385)·10⁶/(11.9·250)) = 740 − √270211.8 = 220.18 mm
//   As = 11.9·(250·220.18 + 350·100)/300 = 3,572 mm² (with bf′ in place of bf′ − b: 2,391)
TEST(Form18Current, TeeOfTheSecondType) {
    auto page = currentPageAfter({"Option2", "Text1=250", "Text17=600", "Text2=800", "Text11=700",
                                  "Text3=60", "Text4=25", "Text5=300", "Text6=700", "Text10=50",
                                  "Command1"});
    EXPECT_TRUE(page->messages().empty());
    EXPECT_EQ(textOf(*page, "Text7"), "220.18");
    EXPECT_EQ(textOf(*page, "Text8"), "3,572");
    const std::string report = textOf(*page, "Text18");
    EXPECT_EQ(reportLine(report, 12), "          < M，第二类T形截面，《混规》式6.2.11-2、6.2.11-3");
    EXPECT_EQ(reportLine(report, 14), "          As=α1×fc×[b×x+(bf'-b)×hf']/fy=1×11.9×[250×220.18+"
                                      "(600-250)×100]/300=3,572mm" +
                                          sup2);
}

// Torsion of a T (6.4.1, 6.4.2, 6.4.3), the same section with M = 400, V = 150, T = 30, N = 900:
//   Wtw = 250²·(3·800 − 250)/6 = 22,395,833; bf′ = min(600, 250 + 6·100) = 600,
//   Wtf′ = 100²·(600 − 250)/2 = 1,750,000; Wt = 24,145,833 mm³
//   6.4.1 (hw/b = 640/250 ≤ 4, 0.25): 150000/(250·740) + 30e6/(0.8·24145833) − 0.25·11.9
//         = 0.8108 + 1.5531 − 2.975 = −0.61
//   A = 250·800 + 350·100 = 235,000 mm², 0.3·11.9·A = 838.95 kN < 900: N taken 838.95
//   (with b·h alone 714.00 kN)
//   V/(b·h0) + T/Wt = 0.8108 + 1.2425 = 2.05 > 0.7·1.27 + 0.07·838950/185000 = 1.21
TEST(Form18Current, TeeInTorsion) {
    auto page = currentPageAfter({"Option2", "Check2", "Text1=250", "Text17=600", "Text2=800",
                                  "Text11=700", "Text3=60", "Text4=25", "Text5=300", "Text6=400",
                                  "Text10=150", "Text20=30", "Text21=900", "Command1"});
    EXPECT_TRUE(page->messages().empty());
    const std::string report = textOf(*page, "Text18");
    EXPECT_EQ(reportLine(report, 36), "          Wt=24,145,833mm" + sup3 + "  《混规》式6.4.3");
    EXPECT_EQ(reportLine(report, 37),
              "          V/(b×ho)+T/(0.8Wt)-0.250βc×fc=-0.61N/mm" + sup2 + "  《混规》6.4.1");
    EXPECT_EQ(reportLine(report, 39), "          N>0.3fc×A=838.95kN，取N=838.95kN");
    EXPECT_EQ(reportLine(report, 40), "          V/(b×ho)+T/Wt=2.05N/mm" + sup2 +
                                          ">0.7ft+0.07N/(b×ho)=1.21N/mm" + sup2 +
                                          "  《混规》式6.4.2-2");
    EXPECT_EQ(reportLine(report, 41), "          应进行弯剪扭承载力计算。");
}

// 6.4.2-2 holds with equality: b = 200, h = 540, as = 40 (b·h0 = 10⁵), C30 (ft 1.43), T = 0,
// N = 0, V = 100.1 kN: V/(b·h0) = 1.001 = 0.7·1.43, exactly in binary too. "≤" of the clause:
// detailing only.
TEST(Form18Current, TorsionStressEqualToTheDetailingLimit) {
    auto page =
        currentPageAfter({"Check2", "Text1=200", "Text2=540", "Text3=40", "Text4=30", "Text5=360",
                          "Text6=100", "Text10=100.1", "Text20=0", "Text21=0", "Command1"});
    const std::string report = textOf(*page, "Text18");
    EXPECT_EQ(reportLine(report, 40), "          V/(b×ho)+T/Wt=1.00N/mm" + sup2 +
                                          "≤0.7ft+0.07N/(b×ho)=1.00N/mm" + sup2 +
                                          "  《混规》式6.4.2-2");
    EXPECT_EQ(reportLine(report, 41), "          可不进行剪扭承载力计算，按构造配置纵筋和箍筋。");
}

// The substituted lines of a rectangle whose b and h differ (the defaults: 300×600, as 35):
//   x = 565 − √(565² − 2·200·10⁶/(11.9·300)) = 109.83, As = 11.9·300·109.83/300 = 1,307
//   0.25·11.9·300·565 = 504.26 kN; As,min = 0.2 %·300·600 = 360
TEST(Form18Current, SubstitutedLinesOfARectangle) {
    auto page = currentPageAfter({"Command1"});
    const std::string report = textOf(*page, "Text18");
    const std::pair<int, std::string> lines[] = {
        {5, "      按矩形梁计算：b=300mm，h=600mm，αs=35mm，ho=565mm"},
        {12, "           =565-√(565" + sup2 + "-2×200×10^6/(1×11.9×300))=109.83mm"},
        {13,
         "          As=α1×fc×b×x/fy=1×11.9×300×109.83/300=1,307mm" + sup2 + "  《混规》式6.2.10-2"},
        {17, "          As,min=ρmin×b×h=360mm" + sup2 + "≤As，满足要求。"},
        {21, "          hw/b=1.88，0.250βc×fc×b×ho=0.250×1×11.9×300×565=504.26kN  《混规》6.3.1"},
        {24, "             =(100000-0.7×1.27×300×565)×100/(210×565)"},
    };
    for (const auto& [n, text] : lines) EXPECT_EQ(reportLine(report, n), text) << "line " << n;
}

// A T whose whole flange carries M (here M ≤ 0) is a rectangle of width bf′: none at bf′ = 0,
// in either edition, with the message that names it.
TEST(Form18Current, ATeeOnAZeroFlangeWidthRefusesInBothEditions) {
    for (const Edition edition : {Edition::Code2002, Edition::Current}) {
        // M = 0 reaches the flange (a negative M is refused as an input).
        auto page = test::pageAfter("Form18", {"Option2", "Text17=0", "Text6=0"}, edition);
        test::expectRefusedOn(*page, "Command1", "翼缘宽度bf不能为0（按bf宽矩形梁计算）");
    }
}

// A grade the table lacks refuses as in 2002; the page is left as it was.
TEST(Form18Current, AGradeWithoutARowRefuses) {
    auto page = currentPageAfter({"Text4=22"});
    test::expectRefusedOn(*page, "Command1", "混凝土强度等级应为20～80之间5的倍数");
}

} // namespace
} // namespace daimo
