// Three-storey basement wall under the current codes. The page's three cycles of distribution
// are linear in the pressures, so the design case (GB 55001-2021 3.1.13: 1.3 on earth and water,
// 1.5 on the surcharge), the quasi-permanent case (GB 50009-2012 3.2.10, ψq 0.5) and the wartime
// case (GB 50038-2005 4.10.2-1: 1.2 on earth and water, no surcharge) are each the same
// distribution of their own pressures; values worked by hand from those pressures.
#include "app/numbers.h"
#include "app/report.h"
#include "support/page_fixture.h"

namespace {

using daimo::test::textOf;

class Form3CurrentTest : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page =
        daimo::test::pageAfter("Form3", {}, daimo::Edition::Current);
    void act(std::initializer_list<const char*> actions) {
        for (const char* a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const char* name) const { return textOf(*page, name); }
    std::string line(int n) const { return daimo::reportLine(text("Text33"), n); }
};

// Defaults (water in the first storey; qD 9.5, qC 60.5, qB 114.75, qA 164.35 with q1 = 5):
// design pressures 1.3·(q − 5) + 7.5 = 13.35, 79.65, 150.18, 214.66 give Mc = 82.82,
// Mb = 141.51, Ma = 165.49; with μ 0.8 As = 756, 968, 1004 mm². Quasi-permanent pressures
// (q − 5) + 2.5 give Mq = 59.13, 106.08, 124.50; σsq = 176.6, 181.9, 158.2 N/mm², ρte 0.01,
// ψ = 0.3602, 0.3819, 0.2740, ω = 1.9·ψ·σsq/2e5·(95 + 0.08·d/0.01) = 0.13, 0.15, 0.09 mm.
TEST_F(Form3CurrentTest, DefaultsFollowTheCurrentCodes) {
    act({"Command1"});
    EXPECT_EQ(line(2), "按现行规范：GB 50010-2010(2015年版)、GB 50009-2012、GB 55001-2021、"
                       "GB 55008-2021");
    EXPECT_NE(line(19).find("qD'=13.35，qC'=79.65，qB'=150.18，qA'=214.66"), std::string::npos)
        << line(19);
    EXPECT_NE(line(41).find("Mc=82.82kN.m"), std::string::npos) << line(41);
    EXPECT_NE(line(41).find("Mb=141.51kN.m"), std::string::npos) << line(41);
    EXPECT_NE(line(41).find("Ma=165.49kN.m"), std::string::npos) << line(41);
    EXPECT_NE(line(49).find("=756mm"), std::string::npos) << line(49);
    EXPECT_NE(line(50).find("=968mm"), std::string::npos) << line(50);
    EXPECT_NE(line(51).find("=1,004mm"), std::string::npos) << line(51);
    EXPECT_NE(line(58).find("Mqc=59.13kN.m    Mqb=106.08kN.m    Mqa=124.50kN.m"), std::string::npos)
        << line(58);
    EXPECT_NE(line(77).find("=0.3602"), std::string::npos) << line(77);
    EXPECT_NE(line(78).find("=0.3819"), std::string::npos) << line(78);
    EXPECT_NE(line(79).find("=0.2740"), std::string::npos) << line(79);
    EXPECT_EQ(text("Text28"), "0.13");
    EXPECT_EQ(text("Text34"), "0.15");
    EXPECT_EQ(text("Text31"), "0.09");
    // GB 55008-2021 4.4.6: max(0.20, 45·1.43/300) = 0.2145 %.
    EXPECT_EQ(page->find("Label26")->caption(), "受弯构件最小配筋率为0.215%");
}

// Wartime, storey 3 (qe 30, L3 3.2): Mr = 30·3.2²/12 = 25.60; earth and water alone give
// Mb = 103.96, Ma = 122.36, so Mr1 = 1.2·103.96 + 25.60 = 150.35 and Mr2 = 172.43 kN·m;
// x2 = 450 − √(450² − 2·0.8·172.43e6/21.45/1000) = 14.53, Asr2 = 21.45·1000·14.53/405 = 769.
TEST_F(Form3CurrentTest, WartimeCombinationOfTheThirdStorey) {
    act({"Option1", "Command1"});
    EXPECT_NE(line(92).find("Mr1=1.2×103.96+1×25.60=150.35kN.m"), std::string::npos) << line(92);
    EXPECT_NE(line(93).find("Mr2=1.2×122.36+1×25.60=172.43kN.m"), std::string::npos) << line(93);
    EXPECT_EQ(text("Text39"), "769");
    EXPECT_EQ(line(101), "         人防计算配筋面积不大于支座实配钢筋面积，满足要求。");
}

// The storey holding the water level (H1 below ground; Lo 500, L1 3500, L2 3500, L3 3200, so the
// base at 10700): q1 = 5, qD = 5 + 9·0.5 = 9.5 in every case.
// H1 5000 (storey 2, H2 5700): qC = 5 + 9·4.0 = 41, qB = 5 + 9·5.0 + 15.5·(5.7 − 3.2) = 88.75,
// qA = 5 + 45 + 5.5·5.7 + 57 = 138.35; design 1.3·(q − 5) + 7.5: 13.35, 54.30, 116.38, 180.86.
// H1 8000 (below storey 2, H2 2700): qC = 41, qB = 5 + 9·7.5 = 72.5,
// qA = 5 + 72 + 14.85 + 27 = 118.85; design 13.35, 54.30, 95.25, 155.51.
// The surcharge's own moments do not depend on the water: from the defaults (Mc 82.82 = 1.3P +
// 1.5S, Mqc 59.13 = P + 0.5S) S = 7.00 at C, so with H1 5000 Mc 59.55 gives Mqc = (59.55 −
// 1.5·7.00)/1.3 + 0.5·7.00 = 41.23; σsq1 = 41.23e6/(0.87·300·1282.8) = 123.1,
// ψ = 1.1 − 0.65·2.01/(0.01·123.1) = 0.04 → 0.2, ω1 = 1.9·0.2·123.1/2e5·(95 + 112) = 0.048.
TEST_F(Form3CurrentTest, WaterLevelInTheLowerStoreys) {
    const struct {
        const char* level;
        const char* depthH2;
        const char* qB;
        const char* qA;
        const char* design;
    } cases[] = {
        {"Text11=5000", "5700", "qB=q1+q2+(Ko×γ` +10)×(H2-L3)=88.75kN/m",
         "qA=q1+q2+q3+q4=138.35kN/m", "qD'=13.35，qC'=54.30，qB'=116.38，qA'=180.86kN/m"},
        {"Text11=8000", "2700", "qB=q1+Ko×γ×(Lo+L1+L2)=72.50kN/m", "qA=q1+q2+q3+q4=118.85kN/m",
         "qD'=13.35，qC'=54.30，qB'=95.25，qA'=155.51kN/m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        act({c.level, "Command1"});
        EXPECT_EQ(text("Text12"), c.depthH2);
        EXPECT_NE(line(14).find("qD=q1+Ko×γ×Lo=9.50kN/m"), std::string::npos) << line(14);
        EXPECT_NE(line(15).find("qC=q1+Ko×γ×(Lo+L1)=41.00kN/m"), std::string::npos) << line(15);
        EXPECT_NE(line(16).find(c.qB), std::string::npos) << line(16);
        EXPECT_NE(line(17).find(c.qA), std::string::npos) << line(17);
        EXPECT_NE(line(19).find(c.design), std::string::npos) << line(19);
    }
    act({"Text11=5000", "Command1"});
    EXPECT_NE(line(41).find("Mc=59.55kN.m"), std::string::npos) << line(41);
    EXPECT_NE(line(58).find("Mqc=41.23kN.m"), std::string::npos) << line(58);
    EXPECT_NE(line(77).find("，ψ<0.2，取ψ=0.2"), std::string::npos) << line(77);
    EXPECT_EQ(text("Text28"), "0.05");
}

// Wartime, storey 1 (hinged at D, fixed at C): Mr = 30·3.5²/8 = 45.94, Mr1 = 0 at the roof,
// Mr2 = 1.2·55.63 + 45.94 = 112.70 (55.63 the permanent Mc, see the ψq case below);
// x2 = 300 − √(300² − 2·0.8·112.70e6/21.45/1000) = 300 − √81594 = 14.35,
// Asr2 = 21.45·1000·14.35/405 = 760, 760/(1000·300) = 0.25 %.
TEST_F(Form3CurrentTest, WartimeCombinationOfTheFirstStorey) {
    act({"Option1", "Text35=1", "Command1"});
    EXPECT_EQ(text("Text37"), "0");
    EXPECT_EQ(text("Text39"), "760");
    EXPECT_EQ(text("Text40"), "0.25");
    EXPECT_NE(line(91).find("=45.94kN.m"), std::string::npos) << line(91);
    EXPECT_NE(line(93).find("Mr2=1.2×55.63+1×45.94=112.70kN.m"), std::string::npos) << line(93);
    EXPECT_NE(line(96).find("=14.35mm≤ξb×ho=165.00mm"), std::string::npos) << line(96);
    EXPECT_NE(line(99).find("=760mm"), std::string::npos) << line(99);
}

// Without surcharge the design moments are 1.3/1.35 of those of the 2002 edition, and the
// quasi-permanent moments equal its characteristic ones (both editions distribute the same
// pressures the same way).
TEST_F(Form3CurrentTest, WithoutSurchargeTheFactorIsAllThatChanges) {
    // The first sum of the distribution table, the end moment at D's span end of C.
    auto firstSum = [&](daimo::Edition edition, int lineNo) {
        page->setEdition(edition);
        act({"Text13=0", "Command1"});
        const std::string row = line(lineNo);
        const std::string sum = "∑=";
        return daimo::valOf(row.substr(row.find(sum) + sum.size()));
    };
    const double old = firstSum(daimo::Edition::Code2002, 38);
    const double now = firstSum(daimo::Edition::Current, 40);
    ASSERT_NE(old, 0.0);
    EXPECT_NEAR(now, old * 1.3 / 1.35, 0.01);
}

// ψq of the surcharge, typed next to it, in the quasi-permanent pressures (q − q1) + ψq·q1
// (GB 50009-2012 3.2.10-1). ψq 0 leaves the earth and water alone: qD″ 4.5, qC″ 55.5,
// qB″ 109.75, qA″ 159.35; Mqb = 103.96, Mqa = 122.36 are the permanent moments of the wartime
// case, Mqc = 55.63 follows from the defaults' Mc = 1.3·P + 1.5·S = 82.82 and
// Mqc = P + 0.5·S = 59.13 (the distribution is linear in the pressures). σsq = 166.2, 178.3,
// 155.5 N/mm² (ho 300, 400, 450; As 1282.8, 1675.5, 2010.6), ρte 0.01,
// ψ = 1.1 − 0.65·2.01/(0.01·σsq) = 0.3137, 0.3672, 0.2595,
// ω = 1.9·ψ·σsq/2e5·(95 + 0.08·d/0.01) = 0.10, 0.14, 0.09 mm.
TEST_F(Form3CurrentTest, SurchargeQuasiPermanentFactor) {
    act({"Text42=0", "Command1"});
    EXPECT_NE(line(57).find("ψq=0(参照GB 55001-2021表4.2.2)：qD''=4.50，qC''=55.50，"
                            "qB''=109.75，qA''=159.35"),
              std::string::npos)
        << line(57);
    EXPECT_NE(line(58).find("Mqc=55.63kN.m    Mqb=103.96kN.m    Mqa=122.36kN.m"), std::string::npos)
        << line(58);
    EXPECT_NE(line(41).find("Mb=141.51kN.m"), std::string::npos) << "the design case has no ψq";
    EXPECT_NE(line(77).find("=0.3137"), std::string::npos) << line(77);
    EXPECT_NE(line(78).find("=0.3672"), std::string::npos) << line(78);
    EXPECT_NE(line(79).find("=0.2595"), std::string::npos) << line(79);
    EXPECT_EQ(text("Text28"), "0.10");
    EXPECT_EQ(text("Text34"), "0.14");
    EXPECT_EQ(text("Text31"), "0.09");
}

} // namespace

// GB 50038-2005 4.11.7 on the air-defence storey (3, d 500) at C60: ρmin 0.35 %, As,min =
// 0.35 %·1000·500 = 1750 > Φ16@120 = 201.1·1000/120 = 1676, in both editions; the crack width
// alone passes, so the storey's verdict turns on the minimum.
TEST(Form3AirMinimum, MinimumSteelUnderBlastLoadInBothEditions) {
    for (const auto edition : {daimo::Edition::Current, daimo::Edition::Code2002}) {
        const bool now = edition == daimo::Edition::Current;
        SCOPED_TRACE(now ? "current" : "2002");
        auto page = daimo::test::pageAfter(
            "Form3", {"Option1", "Text14=60", "Text25=120", "Command1"}, edition);
        const std::string report = textOf(*page, "Text33");
        const std::string min = daimo::reportLine(report, now ? 100 : 92);
        EXPECT_NE(min.find("ρmin=0.35%(GB 50038-2005第4.11.7条)"), std::string::npos) << min;
        EXPECT_NE(min.find("0.35%×1000×500=1,750mm\uE010，实配As=1,676mm\uE010<As,min，不满足"),
                  std::string::npos)
            << min;
        EXPECT_EQ(textOf(*page, "Text32"), "不满足要求");
        if (now) {
            EXPECT_EQ(daimo::reportLine(report, 101),
                      "         该层实配钢筋面积小于人防最小配筋面积，请加大配筋。");
        }
    }
}
