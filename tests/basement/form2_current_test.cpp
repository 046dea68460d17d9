// Two-storey basement wall under the current codes, worked by hand: the design pressures of
// GB 55001-2021 3.1.13 (1.3 on earth and water, 1.5 on the surcharge), the quasi-permanent
// pressures of GB 50009-2012 3.2.10 (ψq 0.5), both through the same distribution at B (3i of the
// hinged span C-B against 4i of B-A), then GB 50010-2010 6.2.10 and 7.1.2, GB 55008-2021 4.4.6
// and the wartime combination of GB 50038-2005 4.10.2.
#include "app/numbers.h"
#include "app/report.h"
#include "support/page_fixture.h"

namespace {

using daimo::test::textOf;

class Form2CurrentTest : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page =
        daimo::test::pageAfter("Form2", {}, daimo::Edition::Current);
    void act(std::initializer_list<const char*> actions) {
        for (const char* a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    double number(const char* name) const { return daimo::valOf(text(name)); }
    std::string line(int n) const { return daimo::reportLine(text("Text33"), n); }
};

// Defaults (water in the first storey, L1 = L2 = 3.5 m, d1 350, d2 400, C30, fy 300):
// qC′ = 1.3·4.5 + 1.5·5 = 13.35, qB′ = 1.3·55.5 + 7.5 = 79.65, qA′ = 1.3·109.75 + 7.5 = 150.18;
// Mbc = (7·13.35 + 8·79.65)·3.5²/120 = 74.59, Mba = 79.65·3.5²/12 + 70.53·3.5²/30 = 110.11,
// Mab = 81.31 + 70.53·3.5²/20 = 124.51; μBC = 3·1020.83/(3·1020.83 + 4·1523.81) = 0.334,
// MB = 86.47, MA = 136.33; As1 = 790.43, As2 = 1073.20 (μ 0.8). Quasi-permanent: qC″ = 7,
// qB″ = 58, qA″ = 112.25 give Mq1 = 62.06, Mq2 = 102.08; σsq1 = 185.4, ψ1 = 0.3952,
// ω1 = 1.9·0.3952·185.4/2e5·(95 + 112) = 0.144; σsq2 = 200.1, ψ2 = 0.4470, ω2 = 0.189.
TEST_F(Form2CurrentTest, DefaultsFollowTheCurrentCodes) {
    act({"Command1"});
    EXPECT_NEAR(number("Text12"), 790.43, 0.01);
    EXPECT_NEAR(number("Text24"), 1073.20, 0.01);
    EXPECT_EQ(text("Text28"), "0.14");
    EXPECT_EQ(text("Text34"), "0.19");
    EXPECT_EQ(text("Text29"), "满足要求");
    EXPECT_EQ(text("Text30"), "满足要求");
    EXPECT_EQ(line(2), "按现行规范：GB 50010-2010(2015年版)、GB 50009-2012、GB 55001-2021、"
                       "GB 55008-2021");
    EXPECT_NE(line(18).find("qC'=13.35，qB'=79.65，qA'=150.18"), std::string::npos) << line(18);
    EXPECT_NE(line(33).find("∑=-86.47"), std::string::npos) << line(33);
    EXPECT_NE(line(33).find("∑=-136.33"), std::string::npos) << line(33);
    EXPECT_NE(line(47).find("qC''=7.00，qB''=58.00，qA''=112.25"), std::string::npos) << line(47);
    EXPECT_NE(line(48).find("Mq1=62.06kN.m ； Mq2=102.08kN.m"), std::string::npos) << line(48);
    EXPECT_NE(line(63).find("=0.3952"), std::string::npos) << line(63);
    EXPECT_NE(line(64).find("=0.4470"), std::string::npos) << line(64);
    EXPECT_EQ(line(70), "") << "no air-defence lines without the option";
}

// Water in the second storey (H3 4.0 the floor B, H4 5.0 the water level, H5 7.5): qC = 9.5,
// qB = 5 + 4·18·0.5 = 41, qA = 5 + 45 + 13.75 + 25 = 88.75. Design: qB′ = 54.30, qA′ = 116.38,
// MB = 62.88, MA = 102.40, As1 = 570.29, As2 = 799.36. Quasi-permanent: Mq1 = 43.92 (σsq1
// 131.2, ψ → 0.2, ω1 = 0.0516), Mq2 = 75.99 (σsq2 148.9, ψ2 0.2228, ω2 = 0.0703).
TEST_F(Form2CurrentTest, WaterInTheSecondStorey) {
    act({"choose:Combo1=在地下二层", "Text6=4.0", "Text7=5.0", "Command1"});
    EXPECT_NEAR(number("Text12"), 570.29, 0.01);
    EXPECT_NEAR(number("Text24"), 799.36, 0.01);
    EXPECT_EQ(text("Text28"), "0.05");
    EXPECT_EQ(text("Text34"), "0.07");
    EXPECT_NE(line(48).find("Mq1=43.92kN.m ； Mq2=75.99kN.m"), std::string::npos) << line(48);
    EXPECT_NE(line(63).find("，ψ<0.2，取ψ=0.2"), std::string::npos) << line(63);
}

// Wartime, storey 2 (qe 30): Mr = 30·3.5²/12 = 30.63; earth and water alone (qC 4.5, qB 55.5,
// qA 109.75) give MB = 58.66, MA = 99.96; Mr2 = 1.2·99.96 + 30.63 = 150.57. The support moment
// is redistributed by the typed factor as the static one: 0.8 (default) → x = 350 −
// √(350² − 2·0.8·150.57e6/21.45/1000) = 350 − √111268.7 = 16.43, Asr = 21.45·1000·16.43/405 = 870;
// 1.0 → x = 350 − √(350² − 2·150.57e6/21.45/1000) = 20.67, Asr = 21.45·1000·20.67/405 = 1095.
TEST_F(Form2CurrentTest, WartimeCombinationOfTheSecondStorey) {
    act({"Option1", "Command1"});
    EXPECT_EQ(text("Text37"), "870");
    EXPECT_NE(line(77).find("Mr2=1.2×99.96+1×30.63=150.57kN.m"), std::string::npos) << line(77);
    EXPECT_NE(line(78).find("-2×0.8×M/α1/fcd/b)"), std::string::npos) << line(78);
    EXPECT_NE(line(79).find("- 2×0.8×150.57×1000000/1/21.45/1000)=16.43mm≤"), std::string::npos)
        << line(79);
    EXPECT_EQ(line(83), "         人防计算配筋面积不大于该层实配钢筋面积，满足要求。");
    page = daimo::test::pageAfter("Form2", {}, daimo::Edition::Current);
    act({"Option1", "Text25=1", "Command1"});
    EXPECT_EQ(text("Text37"), "1,095");
    EXPECT_NE(line(79).find("- 2×1×150.57×1000000/1/21.45/1000)=20.67mm≤"), std::string::npos)
        << line(79);
}

// Wartime, storey 1 (hinged at C, fixed at B): Mr = 30·3.5²/8 = 45.94,
// Mr2 = 1.2·58.66 + 45.94 = 116.33 (58.66 the permanent MB of the storey-2 case), redistributed
// by 0.8: x = 300 − √(300² − 2·0.8·116.33e6/21.45/1000) = 300 − √81322.7 = 14.83,
// Asr = 21.45·1000·14.83/405 = 785, 785/(1000·300) = 0.26 %.
TEST_F(Form2CurrentTest, WartimeCombinationOfTheFirstStorey) {
    act({"Option1", "Text35=1", "Command1"});
    EXPECT_EQ(text("Text37"), "785");
    EXPECT_EQ(text("Text38"), "0.26");
    EXPECT_NE(line(71).find("本工程负1层"), std::string::npos) << line(71);
    EXPECT_NE(line(75).find("=45.94kN.m"), std::string::npos) << line(75);
    EXPECT_EQ(line(76), "         顶端弯距Mr1=0");
    EXPECT_NE(line(77).find("Mr2=1.2×58.66+1×45.94=116.33kN.m"), std::string::npos) << line(77);
    EXPECT_NE(line(79).find("=14.83mm≤ξb×ho=165.00mm"), std::string::npos) << line(79);
    EXPECT_NE(line(81).find("=1×21.45×1000×14.83/405=785mm"), std::string::npos) << line(81);
}

// ψq of the surcharge, typed next to it, in the quasi-permanent pressures (q − q1) + ψq·q1
// (GB 50009-2012 3.2.10-1, q1 = 5), defaults otherwise. ψq 0 leaves the earth and water alone:
// qC″ 4.5, qB″ 55.5, qA″ 109.75, Mq1 = 58.66, Mq2 = 99.96 (the permanent moments of the wartime
// case); σsq1 = 58.66e6/(0.87·300·1282.8) = 175.2, ψ1 = 1.1 − 0.65·2.01/(0.01·175.2) = 0.3543,
// ω1 = 1.9·0.3543·175.2/2e5·(95 + 112) = 0.12; σsq2 = 99.96e6/(0.87·350·1675.5) = 195.9,
// ψ2 = 0.4331, ω2 = 1.9·0.4331·195.9/2e5·(95 + 128) = 0.18. ψq 1: qC″ 9.5, qB″ 60.5,
// qA″ 114.75 by the same distribution (μBC = 0.334) give Mq1 = 65.47, Mq2 = 104.21,
// ψ1 = 0.4318, ψ2 = 0.4604, ω1 = 0.17, ω2 = 0.1992 → 0.20 (still within 0.2).
TEST_F(Form2CurrentTest, SurchargeQuasiPermanentFactor) {
    const struct {
        const char* psiQ;
        const char* pressures; // report line 47
        const char* moments;   // line 48
        const char* psi1;
        const char* psi2;
        const char* omega1;
        const char* omega2;
    } cases[] = {
        {"Text39=0", "ψq=0(参照GB 55001-2021表4.2.2)：qC''=4.50，qB''=55.50，qA''=109.75",
         "Mq1=58.66kN.m ； Mq2=99.96kN.m", "=0.3543", "=0.4331", "0.12", "0.18"},
        {"Text39=1", "ψq=1(参照GB 55001-2021表4.2.2)：qC''=9.50，qB''=60.50，qA''=114.75",
         "Mq1=65.47kN.m ； Mq2=104.21kN.m", "=0.4318", "=0.4604", "0.17", "0.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.psiQ);
        act({c.psiQ, "Command1"});
        EXPECT_NEAR(number("Text12"), 790.43, 0.01); // the design case has no ψq
        EXPECT_NE(line(47).find(c.pressures), std::string::npos) << line(47);
        EXPECT_NE(line(48).find(c.moments), std::string::npos) << line(48);
        EXPECT_NE(line(63).find(c.psi1), std::string::npos) << line(63);
        EXPECT_NE(line(64).find(c.psi2), std::string::npos) << line(64);
        EXPECT_EQ(text("Text28"), c.omega1);
        EXPECT_EQ(text("Text34"), c.omega2);
        EXPECT_EQ(text("Text30"), "满足要求");
    }
}

} // namespace

// GB 50038-2005 4.11.7 on the air-defence storey (2, d2 400) at C60: ρmin 0.35 %, As,min =
// 0.35 %·1000·400 = 1400 > Φ14@120 = 153.9·1000/120 = 1283, in both editions; the crack width
// alone (0.20) passes, so the storey's verdict turns on the minimum.
TEST(Form2AirMinimum, MinimumSteelUnderBlastLoadInBothEditions) {
    for (const auto edition : {daimo::Edition::Current, daimo::Edition::Code2002}) {
        const bool now = edition == daimo::Edition::Current;
        SCOPED_TRACE(now ? "current" : "2002");
        auto page = daimo::test::pageAfter(
            "Form2", {"Option1", "Text14=60", "Text20=14", "Text21=120", "Command1"}, edition);
        const std::string min = daimo::reportLine(textOf(*page, "Text33"), now ? 82 : 75);
        EXPECT_NE(min.find("ρmin=0.35%(GB 50038-2005第4.11.7条)"), std::string::npos) << min;
        EXPECT_NE(min.find("0.35%×1000×400=1,400mm\uE010，实配As=1,283mm\uE010<As,min，不满足"),
                  std::string::npos)
            << min;
        if (now) {
            EXPECT_EQ(textOf(*page, "Text30"), "不满足要求");
            EXPECT_EQ(daimo::reportLine(textOf(*page, "Text33"), 83),
                      "         该层实配钢筋面积小于人防最小配筋面积，请加大配筋。");
        }
    }
}
