// Slab local load: inputs the check cannot go on with leave the page as it was.
#include "app/report.h"
#include "app/signs.h"
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form13Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form13Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form13", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form13Blocked,
                         ::testing::Values(Refusal{"width0", {"Text2=0"}},
                                           Refusal{"length0", {"Text1=0"}},
                                           Refusal{"gradeWithoutBetaC", {"Text4=15"}}),
                         daimo::test::refusalName);

TEST(Form13, VerdictsStayHiddenWhenTheFirstCheckCannotGoOn) {
    auto page = daimo::createPage("Form13");
    ASSERT_FALSE(daimo::runAction(*page, "Text4=15"));
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    EXPECT_FALSE(page->find("Label4")->visible());
    EXPECT_FALSE(page->find("Label5")->visible());
    EXPECT_EQ(page->find("Text5")->text(), "");
    ASSERT_EQ(page->messages().size(), 1u);
}

} // namespace

namespace {

std::vector<std::string> reportLines(const daimo::Page& page) {
    const std::string text = daimo::test::textOf(page, "Text5");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST(Form13, DefaultSlabWorkedByHand) {
    // a 250, b 200, ho 85, C20 (fc 9.6, ft 1.1, βc 1.0), F 30 kN.
    auto page = daimo::test::pageAfter("Form13", {"Command1"});
    const auto lines = reportLines(*page);
    ASSERT_GE(lines.size(), 31u);
    // 7.8.2: Ab = 3·200·(400 + 250) = 390000; 7.8.1-2: βl = √7.8 = 2.7928...
    EXPECT_EQ(lines[7], "         Ab=3b×(2b+a)=3×200×(2×200+250)=390000mm" + daimo::sup2);
    // 7.8.1-1: 1.35·1.0·√7.8·9.6·50000 = 648000·2.792848 = 1809765.5, cut to whole N.
    EXPECT_EQ(lines[14], "          =1809765N");
    // 7.7.1: βs 1.25 < 2, η1 = 0.4 + 1.2/2 = 1; um = 2(335 + 285) = 1240;
    // η2 = 0.5 + 40·85/(4·1240) = 1.19 > η1, so η = 1; 0.7·1.1·1240·85.
    EXPECT_EQ(lines[19], "         βs =a/b=250/200=1.25< 2 取βs=2");
    EXPECT_EQ(lines[22], "           =0.4+1.2/2=1.00");
    EXPECT_EQ(lines[25], "           =1240mm");
    EXPECT_EQ(lines[27], "         η2=0.5+αs×ho/(4Um)=0.5+40×85/(4×1240)=1.19");
    EXPECT_EQ(lines[28], "         η=min(η1,η2)=1.00");
    EXPECT_EQ(lines[31], "          =81,158N");
    EXPECT_TRUE(page->messages().empty());
}

TEST(Form13, InteriorLoadTakesTheSmallerEta) {
    // 1500 × 1500, ho 150, C30 (ft 1.43). 7.7.1: βs = 1 → 2, η1 = 1; um = 2(1650 + 1650) = 6600;
    // η2 = 0.5 + 40·150/(4·6600) = 0.72727 governs; 0.7·1.0·1.43·0.72727·6600·150 = 720720 N.
    const std::vector<std::string> slab{"Text1=1500", "Text2=1500", "Text3=150", "Text4=30"};
    struct Case {
        const char* force;
        const char* verdict;
    };
    for (const Case& c : {Case{"Text6=100", "抗冲满足"}, Case{"Text6=800", "抗冲不够"}}) {
        std::vector<std::string> actions = slab;
        actions.push_back(c.force);
        actions.push_back("Command1");
        auto page = daimo::test::pageAfter("Form13", actions);
        const auto lines = reportLines(*page);
        ASSERT_GE(lines.size(), 34u);
        EXPECT_EQ(lines[28], "         η=min(η1,η2)=0.73") << c.force;
        EXPECT_EQ(lines[31], "          =720,720N") << c.force;
        // 800 kN lies between 720.7 kN and the 991 kN of η1 alone.
        EXPECT_EQ(page->find("Label5")->caption(), c.verdict) << c.force;
    }
}

TEST(Form13, DepthFactorInterpolatedUpTo2000) {
    // h = ho + 25 = 875: 7.7.1 βh = 1 − 0.1·(875 − 800)/(2000 − 800) = 0.99375.
    auto page = daimo::test::pageAfter("Form13", {"Text3=850", "Command1"});
    const auto lines = reportLines(*page);
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[23], "         800≤h<2000mm 按内插法得 βh = 0.99");
}

TEST(Form13, MessagesComeInTheOrderOfTheChecks) {
    // No row for C90 (zero strengths: both checks fail) and βs = 1000/200 = 5 > 4.
    auto page = daimo::test::pageAfter("Form13", {"Text4=90", "Text1=1000", "Command1"});
    std::vector<std::string> shown;
    for (const daimo::Message& m : page->messages()) shown.push_back(m.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"请正确输入混凝土强度等级", "局部抗压不够！",
                                               "βs不宜大于4！", "抗冲不够！"}));
    EXPECT_EQ(page->find("Label4")->caption(), "局部抗压不够");
    EXPECT_EQ(page->find("Label5")->caption(), "抗冲不够");
    EXPECT_NE(daimo::test::textOf(*page, "Text5"), "");
}

TEST(Form13, ShorterSideAsAKeepsTheVerdictsAndEmptiesTheReport) {
    auto page = daimo::test::pageAfter("Form13", {"Text1=150", "Command1"});
    ASSERT_EQ(page->messages().size(), 1u);
    EXPECT_EQ(page->messages()[0].text, "a>b 是假定条件，必须满足。");
    EXPECT_EQ(daimo::test::textOf(*page, "Text5"), "");
    EXPECT_TRUE(page->find("Label4")->visible());
    EXPECT_EQ(page->find("Label5")->caption(), "抗冲满足");
}

// GB 50010-2010 6.5.1 and 6.6.1 keep the factors of 2002 7.7.1 and 7.8.1: the current edition
// computes every value alike and cites the 2010 equations; below C25 it notes GB 55008-2021
// 2.0.2. Lines that differ: 4 (the codes), 6 (the note), 10, 12, 21, 27 (equation labels).
TEST(Form13, CurrentEditionCitesTheCurrentClauses) {
    for (const char* grade : {"Text4=20", "Text4=30", "Text4=25"}) {
        auto before = daimo::test::pageAfter("Form13", {grade, "Command1"});
        auto now = daimo::test::pageAfter("Form13", {grade, "Command1"}, daimo::Edition::Current);
        const auto old = daimo::reportLines(daimo::test::textOf(*before, "Text5"));
        const auto current = daimo::reportLines(daimo::test::textOf(*now, "Text5"));
        ASSERT_EQ(old.size(), current.size());
        EXPECT_EQ(current[3],
                  "      本计算依据《混凝土结构设计规范》GB 50010-2010(2015年版)、GB 55008-2021，");
        EXPECT_EQ(current[5], std::string(grade) == "Text4=20"
                                  ? "      混凝土强度等级低于C25，不满足GB 55008-2021第2.0.2条"
                                  : "");
        EXPECT_EQ(current[9], "         根据规范式(6.6.1-2)");
        EXPECT_EQ(current[11], "         根据规范式(6.6.1-1)");
        EXPECT_EQ(current[20], "         根据规范式(6.5.1-2)");
        EXPECT_EQ(current[26], "         根据规范式(6.5.1-3)，集中力作用于板内，αs=40");
        for (size_t i : {0,  1,  2,  4,  6,  7,  8,  10, 12, 13, 14, 15, 16,
                         21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33})
            EXPECT_EQ(current[i], old[i]) << grade << " line " << i + 1;
        for (const char* label : {"Label4", "Label5"})
            EXPECT_EQ(now->find(label)->caption(), before->find(label)->caption()) << label;
    }
}

} // namespace
