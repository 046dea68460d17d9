// Single-storey basement wall under the current codes, each value worked by hand from the
// clauses: GB 55001-2021 3.1.13 (1.3 on the earth and water, 1.5 on the surcharge), GB 50009-2012
// 3.2.10 (Mq with ψq 0.5), GB 50010-2010 6.2.7, 6.2.10, 7.1.2, GB 55008-2021 4.4.6 and
// GB 50038-2005 4.2.3, 4.10.2.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

#include <map>

namespace {

using daimo::test::textOf;

class Form1CurrentTest : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page =
        daimo::test::pageAfter("Form1", {}, daimo::Edition::Current);
    void act(std::initializer_list<const char*> actions) {
        for (const char* a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    std::string line(int n) const { return daimo::reportLine(text("Text20"), n); }
};

// Defaults (water above the roof, C30, fy 300, μ 0.8): m2 = 4.5·2.5²/8 = 3.516,
// m3 = (7·8.25 + 8·22)·2.5²/120 = 12.174, m4 = (7·15 + 8·40)·2.5²/120 = 22.135, m1 = 7.8125;
// m = 0.8·(1.3·37.826 + 1.5·7.8125) = 48.714; x = 300 − √(300² − 2·48.714e6/14.3/1000) = 11.579,
// As = 14.3·1000·11.579/300 = 551.91; Mq = 37.826 + 0.5·7.8125 = 41.732, σsq = 79.52,
// ψ = 1.1 − 0.65·2.01/0.011489/79.52 = −0.330 → 0.2, ω = 1.9·0.2·79.52/2e5·(95 + 111.41) = 0.0312.
TEST_F(Form1CurrentTest, DefaultsFollowTheCurrentCodes) {
    act({"Command1"});
    EXPECT_EQ(text("Text14"), "551.9122");
    EXPECT_EQ(text("Text17"), "2010.6176");
    EXPECT_EQ(text("Text18"), "0.67");
    EXPECT_EQ(text("Text19"), "0.0312");
    EXPECT_EQ(text("Text21"), "满足要求");
    EXPECT_EQ(line(2), "按现行规范：GB 50010-2010(2015年版)、GB 50009-2012、GB 55001-2021、"
                       "GB 55008-2021");
    EXPECT_NE(line(18).find("=0.80×(1.3×37.83+1.5×7.81)=48.71kN.m"), std::string::npos) << line(18);
    // 6.2.7-1 with εcu 0.0033: 0.8/(1 + 300/660) = 0.5500.
    EXPECT_NE(line(19).find("=0.5500"), std::string::npos) << line(19);
    EXPECT_NE(line(21).find("11.58mm≤ξb×ho=165.00mm"), std::string::npos) << line(21);
    // 4.4.6: max(0.20, 45·1.43/300) = 0.2145 %, 0.2145 %·1000·350 = 751 mm².
    EXPECT_NE(line(24).find("=0.215%"), std::string::npos) << line(24);
    EXPECT_NE(line(25).find("=751mm"), std::string::npos) << line(25);
    EXPECT_NE(line(25).find("满足最小配筋率要求"), std::string::npos);
    EXPECT_NE(line(27).find("=41.73kN.m"), std::string::npos) << line(27);
    EXPECT_NE(line(30).find("αcr ＝ 1.9"), std::string::npos) << line(30);
    EXPECT_NE(line(35).find(")=80 N/mm"), std::string::npos) << line(35);
    EXPECT_NE(line(37).find("=-0.3300，ψ<0.2，取ψ=0.2"), std::string::npos) << line(37);
    EXPECT_NE(line(39).find("=0.0312mm"), std::string::npos) << line(39);
    EXPECT_EQ(line(42), "") << "no air-defence lines without the option";
}

// Water below the roof (Lo 4000, triangles /15): mG = (18 + 13.75 + 25)·16/15 = 60.533,
// m1 = 20; m = 0.8·(1.3·60.533 + 30) = 86.955, x = 21.004, As = 1001.21; Mq = 70.533,
// σsq = 134.41, ψ = 0.2540, ω = 1.9·0.2540·134.41/2e5·206.41 = 0.0669. Wartime (4.10.2-1,
// earth and water only): M = 1.2·60.533 + 1.0·55·4²/8 = 182.64; x = 300 − √(300² −
// 2·0.8·182.64e6/21.45/1000) = 23.64, Asr = 21.45·1000·23.64/405 = 1252 ≤ 2011.
TEST_F(Form1CurrentTest, WaterBelowTheRoofWithAirDefence) {
    act({"Option3", "Option2", "Command1"});
    EXPECT_EQ(text("Text14"), "1,001.2129");
    EXPECT_EQ(text("Text19"), "0.0669");
    EXPECT_EQ(text("Text21"), "满足要求");
    EXPECT_EQ(line(2), "按现行规范：GB 50010-2010(2015年版)、GB 50009-2012、GB 55001-2021、"
                       "GB 55008-2021、GB 50038-2005");
    EXPECT_NE(line(18).find("=86.95kN.m"), std::string::npos) << line(18);
    EXPECT_NE(line(37).find("=0.2540"), std::string::npos) << line(37);
    EXPECT_NE(line(48).find("M=1.2×60.53+1×110.00=182.64kN.m"), std::string::npos) << line(48);
    EXPECT_NE(line(50).find("=23.64mm≤"), std::string::npos) << line(50);
    EXPECT_NE(line(52).find("=1,252mm"), std::string::npos) << line(52);
    EXPECT_EQ(line(55), "         人防计算配筋面积不大于实配钢筋面积，满足要求。");
}

// The typed redistribution factor, not a fixed 0.8, on the wartime moment: 1.0 gives
// x = 300 − √(300² − 2·88.36e6/21.45/1000) = 300 − √81761.3 = 14.06,
// Asr = 21.45·1000·14.06/405 = 745 (593 with a fixed 0.8, −20 %); 0.9 gives x = 300 −
// √(300² − 2·0.9·88.36e6/21450) = 300 − √82585.1 = 12.624, Asr = 21.45·1000·12.624/405 = 668.6.
TEST_F(Form1CurrentTest, WartimeMomentTakesTheTypedRedistribution) {
    const struct {
        const char* mu;
        const char* formula;
        const char* depth;
        const char* steel;
    } cases[] = {
        {"Text22=1", "-2×1×M/α1/fcd/b)", "- 2×1×88.36×1000000/1.0/21.45/1000)=14.06mm",
         "/405=745mm"},
        {"Text22=0.9", "-2×0.9×M/α1/fcd/b)", "- 2×0.9×88.36×1000000/1.0/21.45/1000)=12.62mm",
         "/405=669mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mu);
        page = daimo::test::pageAfter("Form1", {}, daimo::Edition::Current);
        act({"Option2", c.mu, "Command1"});
        EXPECT_NE(line(49).find(c.formula), std::string::npos) << line(49);
        EXPECT_NE(line(50).find(c.depth), std::string::npos) << line(50);
        EXPECT_NE(line(52).find(c.steel), std::string::npos) << line(52);
    }
}

// The load lines, water above and below the roof (defaults: H2 0.5, H3 2.0, H4 4.5, so h1 = 0.5,
// h2 = 1.5, h3 = 2.5 m, three different depths). Above: q3 = 0.5·11·(1.5 + 2.5) = 22.00,
// q3′ = 0.5·11·1.5 = 8.25, q4 = 10·(1.5 + 2.5) = 40.00, q4′ = 10·1.5 = 15.00. Below:
// q2 = 0.5·18·(0.5 + 1.5) = 18.00, q3 = 0.5·11·2.5 = 13.75, q4 = 10·2.5 = 25.00, and the
// triangles m = q·4²/15: 19.20, 14.67, 26.67.
TEST_F(Form1CurrentTest, LoadLinesOfBothWaterLevels) {
    const std::string& sq = daimo::sup2;
    const struct {
        const char* level;
        std::map<int, std::string> lines;
    } cases[] = {
        {"Option4",
         {{10, "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=0.50×11×(1.50+2.50)=22.00kN/m" + sq +
                   "，顶板处q3′=K×γ`×h2=0.50×11×1.50=8.25kN/m" + sq},
          {11, "         水压力             q4=γw×(h2 + h3)=10×(1.50+2.50)=40.00kN/m" + sq +
                   "，顶板处q4′=γw×h2=10×1.50=15.00kN/m" + sq}}},
        {"Option3",
         {{9, "         地下水位以上土压力 q2=K×γ×(h1+h2)=0.50×18×(0.50+1.50)=18.00kN/m" + sq},
          {10, "         地下水位以下土压力 q3=K×γ`×h3=0.50×11×2.5=13.75kN/m" + sq},
          {11, "         水压力             q4=γw×h3=10×2.5=25.00kN/m" + sq},
          {14, "          m2=q2×Lo" + sq + "/15=18.00×4" + sq + "/15=19.20kN.m"},
          {15, "          m3=q3×Lo" + sq + "/15=13.75×4" + sq + "/15=14.67kN.m"},
          {16, "          m4=q4×Lo" + sq + "/15=25.00×4" + sq + "/15=26.67kN.m"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        act({c.level, "Command1"});
        for (const auto& [n, expected] : c.lines) EXPECT_EQ(line(n), expected) << "line " << n;
    }
}

// Wartime with the water above the roof (GB 50038-2005 4.10.2-1, the support moment redistributed
// by the typed 0.8): Mr = 55·2.5²/8 = 42.97, M = 1.2·37.83 + 42.97 = 88.36;
// x = 300 − √(300² − 2·0.8·88.36e6/21.45/1000) = 300 − √83409 = 11.19,
// Asr = 21.45·1000·11.19/405 = 593 ≤ 2011. fcd = 1.5·14.3, fyd = 1.35·300 (table 4.2.3).
TEST_F(Form1CurrentTest, WartimeCombinationWaterAboveTheRoof) {
    act({"Option2", "Command1"});
    EXPECT_EQ(line(44), "         材料调整(GB 50038-2005表4.2.3)：混凝土fcd=1.5×14.3=21.45N/mm" +
                            daimo::sup2 + "，钢筋fyd=1.35×300=405N/mm" + daimo::sup2);
    EXPECT_NE(line(46).find("=55×2.5"), std::string::npos) << line(46);
    EXPECT_NE(line(46).find("=42.97kN.m"), std::string::npos) << line(46);
    EXPECT_NE(line(48).find("M=1.2×37.83+1×42.97=88.36kN.m"), std::string::npos) << line(48);
    EXPECT_NE(line(50).find("=11.19mm≤ξb×ho=165.00mm"), std::string::npos) << line(50);
    EXPECT_NE(line(52).find("=1×21.45×1000×11.19/405=593mm"), std::string::npos) << line(52);
    EXPECT_EQ(line(55), "         人防计算配筋面积不大于实配钢筋面积，满足要求。");
}

// C60: α1 = 0.98, fc = 27.5 (GB 50010-2002 7.1.3 and table 4.1.4, the same in GB 50010-2010
// 6.2.6), defaults otherwise. 2002: m = 0.8·1.35·45.638 = 49.289, x = 300 − √(300² −
// 2·49.289e6/0.98/27.5/1000) = 6.1596, As = 0.98·27.5·1000·6.1596/300 = 553.34. Current:
// m = 48.714, x = 6.0869, As = 0.98·27.5·1000·6.0869/300 = 546.81. α1 enters x and As alike.
TEST_F(Form1CurrentTest, Alpha1OfTheHighGradesInBothEditions) {
    const struct {
        daimo::Edition edition;
        const char* as;
    } cases[] = {{daimo::Edition::Code2002, "553.3368"}, {daimo::Edition::Current, "546.8089"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.as);
        page->setEdition(c.edition);
        act({"Text11=60", "Command1"});
        EXPECT_EQ(text("Text14"), c.as);
    }
}

// The bounds of 7.1.2 on cs (20…65 mm) appear in the report and in the width.
TEST_F(Form1CurrentTest, CoverBoundsOfTheCrackWidth) {
    const struct {
        const char* cover;
        const char* note;
        const char* cs;
    } cases[] = {
        {"Text9=70", "，cs>65mm，取cs=65mm", "(1.9×65+"},
        {"Text9=15", "，cs<20mm，取cs=20mm", "(1.9×20+"},
        {"Text9=40", "deq=d/υ     GB 50010-2010 式7.1.2-1", "(1.9×40+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        act({"Option3", c.cover, "Command1"});
        EXPECT_NE(line(38).find(c.note), std::string::npos) << line(38);
        EXPECT_NE(line(39).find(c.cs), std::string::npos) << line(39);
    }
}

// A thin wall under a heavy surcharge: d 200 (h0 150), q 60 below the roof gives
// m = 0.8·(1.3·60.533 + 1.5·60) = 134.95 and x = 150 − √(150² − 2·134.95e6/14300) = 89.8 mm,
// above ξb·h0 = 0.55·150 = 82.5 mm; thick bars-light wall d 600 with φ10@200 (393 mm²) stays
// under 0.2145 %·1000·600 = 1287 mm².
TEST_F(Form1CurrentTest, OverReinforcedAndBelowTheMinimum) {
    act({"Option3", "Text8=200", "Text10=60", "Command1"});
    EXPECT_NE(line(21).find("mm>ξb×ho=82.50mm，超筋，请加大墙厚"), std::string::npos) << line(21);
    act({"Text8=600", "Text10=20", "Text15=10", "Text16=200", "Command1"});
    EXPECT_NE(line(25).find("=1,287mm"), std::string::npos) << line(25);
    EXPECT_NE(line(25).find("不满足最小配筋率要求"), std::string::npos) << line(25);
}

// A refused run in the current edition leaves the page as it was, as in 2002.
TEST_F(Form1CurrentTest, AirDefenceWithAnotherSteelCannotProceed) {
    act({"Command1"});
    const std::string before = text("Text20");
    act({"Option2", "Text12=435", "Command1"});
    EXPECT_EQ(text("Text20"), before);
    EXPECT_EQ(page->messages().back().text, "人防计算时钢筋强度fy应为300或360");
}

// ψq of the surcharge, typed next to it, in Mq = mG + ψq·m1 (GB 50009-2012 3.2.10-1), water
// below the roof (mG = 60.533, m1 = 20, As = 2010.62, ρte = 0.011489):
// ψq 0.4: Mq = 68.533, σsq = 68.533e6/(0.87·300·2010.62) = 130.60,
//         ψ = 1.1 − 0.65·2.01/(0.011489·130.60) = 0.2293, ω = 1.9·0.2293·130.60/2e5·206.41 =
//         0.0587;
// ψq 0:   Mq = 60.533, σsq = 115.35, ψ = −0.130 → 0.2, ω = 1.9·0.2·115.35/2e5·206.41 = 0.0452.
// The design moment and As (1001.21) do not depend on ψq.
TEST_F(Form1CurrentTest, SurchargeQuasiPermanentFactor) {
    const struct {
        const char* psiQ;
        const char* mq; // report line 27
        const char* psi;
        const char* omega;
    } cases[] = {
        {"Text23=0.4", "+0.4×20.00=68.53kN.m，地面堆载准永久值系数ψq=0.4(", "=0.2293", "0.0587"},
        {"Text23=0", "+0×20.00=60.53kN.m，地面堆载准永久值系数ψq=0(", "取ψ=0.2", "0.0452"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.psiQ);
        act({"Option3", c.psiQ, "Command1"});
        EXPECT_EQ(text("Text14"), "1,001.2129");
        EXPECT_NE(line(27).find(c.mq), std::string::npos) << line(27);
        EXPECT_NE(line(37).find(c.psi), std::string::npos) << line(37);
        EXPECT_EQ(text("Text19"), c.omega);
    }
}

} // namespace

namespace {

// Published worked examples, reproduced through the page with the surcharge alone (γ = γ′ = 0,
// K = 1, the water level at the base slab: Lo = h2 = 2 m, m1 = q·2²/8, m = μ·1.5·m1,
// Mq = ψq·m1 = 0.25·q).
class Form1PublishedTest : public Form1CurrentTest {
protected:
    void SetUp() override {
        Form1CurrentTest::SetUp();
        act({"Option3", "Text1=0", "Text2=0", "Text3=1", "Text4=0", "Text5=0", "Text6=2", "Text7=2",
             "Text22=1"});
    }
};

// The one-way slab of a published course solution (m.qiqiwenku.com/docx/856260: b = 1000,
// h0 = 60 mm, M = 4.52 kN·m, C30 fc 14.3, fy 210; αs = 0.088, γs = 0.954, As = 376 mm²). The
// section formula is that of GB 50010-2010 6.2.10; fy 210 is the example's. d = 110 gives the
// page's h0 = 60, q = 4.52/0.75 the moment. The example rounds γs: ±1 mm².
TEST_F(Form1PublishedTest, SlabSectionAs376) {
    act({"Text8=110", "Text10=6.02666666666667", "Text11=30", "Text12=210", "Command1"});
    EXPECT_NEAR(daimo::valOf(text("Text14")), 376, 1.0) << text("Text14");
    EXPECT_NE(line(18).find("=4.52kN.m"), std::string::npos) << line(18);
}

// The slab crack check of a published calculation book by GB 50010-2010 7.1.2
// (m.qiqiwenku.com/docx/885345: h 120, φ8@200, C25 ftk 1.78, σsq = 39.785 N/mm², ρte 0.0042 → 0.01,
// ψ = −1.808 → 0.2, c < 20 → 20, deq 8, ωmax = 0.0077 mm). d = 120 (h0 70), cover 15 and
// Mq = 39.785·0.87·70·251.33e-6 = 0.6089 kN·m (q = 2.4357) reproduce its σsq.
TEST_F(Form1PublishedTest, SlabCrackWidth0077) {
    act({"Text8=120", "Text9=15", "Text10=2.4357", "Text11=25", "Text12=300", "Text15=8",
         "Text16=200", "Command1"});
    EXPECT_NEAR(daimo::valOf(text("Text19")), 0.0077, 5e-5) << text("Text19");
    EXPECT_EQ(text("Text21"), "满足要求");
    EXPECT_NE(line(33).find("取ρte ＝ 0.01"), std::string::npos) << line(33);
    EXPECT_NE(line(35).find(")=40 N/mm"), std::string::npos) << line(35);
    EXPECT_NE(line(37).find("=-1.808"), std::string::npos) << line(37);
    EXPECT_NE(line(37).find("取ψ=0.2"), std::string::npos) << line(37);
    EXPECT_NE(line(38).find("cs<20mm，取cs=20mm"), std::string::npos) << line(38);
}

} // namespace

// GB 50038-2005 4.11.7 (table 4.11.7, members in bending): ρmin 0.25 % for C25–C35, 0.30 % for
// C40–C55, 0.35 % for C60–C80, on b·h, in both editions beside their own minimum. Φ12@150 =
// 113.1·1000/150 = 754 < 0.25 %·1000·350 = 875; Φ14@150 = 1026 ≥ 875 at C35, < 0.30 %·350000 =
// 1050 at C40 and C55; Φ16@150 = 1340 ≥ 0.35 %·350000 = 1225 at C60, < 0.35 %·400000 = 1400.
TEST(Form1AirMinimum, MinimumSteelUnderBlastLoadByGrade) {
    const struct {
        const char* grade;
        const char* bar;
        const char* d;
        const char* check; // the figures of the minimum line
        bool ok;
    } cases[] = {
        {"Text11=30", "Text15=12", "Text8=350", "0.25%×1000×350=875mm\uE010，实配As=754mm\uE010<",
         false},
        {"Text11=35", "Text15=14", "Text8=350", "0.25%×1000×350=875mm\uE010，实配As=1,026mm\uE010≥",
         true},
        {"Text11=40", "Text15=14", "Text8=350",
         "0.30%×1000×350=1,050mm\uE010，实配As=1,026mm\uE010<", false},
        {"Text11=55", "Text15=14", "Text8=350",
         "0.30%×1000×350=1,050mm\uE010，实配As=1,026mm\uE010<", false},
        {"Text11=60", "Text15=16", "Text8=350",
         "0.35%×1000×350=1,225mm\uE010，实配As=1,340mm\uE010≥", true},
        {"Text11=60", "Text15=16", "Text8=400",
         "0.35%×1000×400=1,400mm\uE010，实配As=1,340mm\uE010<", false},
    };
    for (const auto edition : {daimo::Edition::Current, daimo::Edition::Code2002}) {
        const bool now = edition == daimo::Edition::Current;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.grade) + " " + c.bar + " " + c.d +
                         (now ? " current" : " 2002"));
            auto page = daimo::test::pageAfter(
                "Form1", {"Option2", c.grade, c.bar, "Text16=150", c.d, "Command1"}, edition);
            const std::string report = textOf(*page, "Text20");
            const std::string min = daimo::reportLine(report, now ? 54 : 51);
            EXPECT_NE(min.find("人防最小配筋率ρmin="), std::string::npos) << min;
            EXPECT_NE(min.find("(GB 50038-2005第4.11.7条)"), std::string::npos) << min;
            EXPECT_NE(min.find(c.check), std::string::npos) << min;
            EXPECT_EQ(min.find("不满足") == std::string::npos, c.ok) << min;
            if (now) {
                // The crack widths of these cases are all within 0.2 mm: the verdict is the
                // minimum's.
                EXPECT_EQ(textOf(*page, "Text21"), c.ok ? "满足要求" : "不满足要求");
                EXPECT_EQ(
                    daimo::reportLine(report, 55),
                    c.ok ? "         人防计算配筋面积不大于实配钢筋面积，满足要求。"
                         : "         实配钢筋面积小于人防最小配筋面积，不满足要求，请加大配筋。");
            }
        }
    }
    // Without the air-defence option there is no such line and the crack verdict alone.
    auto page = daimo::test::pageAfter("Form1", {"Text15=12", "Text16=150", "Command1"},
                                       daimo::Edition::Current);
    EXPECT_EQ(textOf(*page, "Text21"), "满足要求");
    EXPECT_EQ(textOf(*page, "Text20").find("4.11.7"), std::string::npos);
}
