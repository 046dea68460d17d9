// Column detailing by the current codes: GB 50010-2010 table 11.4.12-1 with its notes (and
// GB 50011-2010 6.3.7-1 for the site of class IV), table 11.4.17 and its floors, the hoops'
// fyv of table 4.2.3-1, the current steels only.
#include "app/report.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using daimo::Edition;

struct Case {
    const char* name;
    std::vector<std::string> inputs;
    const char* rhoMin;  // Text26, percent
    const char* lambda;  // Text28
    const char* rhoVMin; // Text25, percent
    const char* minLine; // report line 28
};

class Form5Current : public ::testing::TestWithParam<Case> {};

TEST_P(Form5Current, MinimumsWorkedByHand) {
    const Case& c = GetParam();
    std::vector<std::string> actions = c.inputs;
    actions.push_back("Command1");
    auto page = daimo::test::pageAfter("Form5", actions, Edition::Current);
    EXPECT_EQ(daimo::test::textOf(*page, "Text26"), c.rhoMin);
    EXPECT_EQ(daimo::test::textOf(*page, "Text28"), c.lambda);
    EXPECT_EQ(daimo::test::textOf(*page, "Text25"), c.rhoVMin);
    EXPECT_EQ(daimo::test::textOf(*page, "Text27"), "0.2");
    const std::string report = daimo::test::textOf(*page, "Text20");
    EXPECT_EQ(daimo::reportLine(report, 2),
              "按现行规范：GB 50010-2010(2015年版)、GB 50011-2010(2016年版)、GB 55008-2021");
    EXPECT_EQ(daimo::reportLine(report, 28), c.minLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form5Current,
    ::testing::Values(
        // Defaults (中、边柱, 三级, frame structure, HRB400 bars, HPB300 hoops, C30, 0.8):
        // 0.7 + 0.05 = 0.75 %; λv 0.15; ρv ≥ 0.15 × 16.7 (C35 floor) / 270 = 0.928 %.
        Case{"defaults",
             {},
             "0.75",
             "0.15",
             "0.93",
             "  1、纵筋最小总配筋率，GB 50010-2010 "
             "表11.4.12-1（框架结构）：ρmin=0.7（表值）+0.05（400MPa级纵筋）=0.75%，每一侧不小于"
             "0.2%"},
        // 角柱 一级, HRB335 bars, C60, site IV, 0.5: 1.1 + 0.1 + 0.1 + 0.1 = 1.40 %; λv 0.13;
        // 0.13 × 27.5 / 270 = 1.324 % above the 0.8 % of 一级.
        Case{"cornerAllNotes",
             {"Combo2=角柱", "Combo3=一级", "Combo7=HRB335", "Text24=60", "Check2", "Combo5=0.5"},
             "1.40",
             "0.13",
             "1.32",
             "  1、纵筋最小总配筋率，GB 50010-2010 "
             "表11.4.12-1：ρmin=1.1（表值）+0.1（335MPa级纵筋）+0.1（C60以上）+0.1（Ⅳ类场地较高"
             "的高层建筑）=1.40%，每一侧不小于0.2%"},
        // 框支柱 二级, HRB500 bars and hoops (fyv 435, no cap for confinement), C40: 0.9 %;
        // λv 0.17 + 0.02 = 0.19; 0.19 × 19.1 / 435 = 0.834 % below the 1.5 % floor.
        Case{"transfer500",
             {"Combo2=框支柱", "Combo3=二级", "Combo6=HRB500", "Combo7=HRB500", "Text24=40"},
             "0.90",
             "0.19",
             "1.50",
             "  1、纵筋最小总配筋率，GB 50010-2010 表11.4.12-1：ρmin=0.9（表值）=0.90%，每一侧不小"
             "于0.2%"},
        // Not a frame structure, 四级, HRB500 bars: the unbracketed 0.5 %.
        Case{"notFramed",
             {"Check1", "Combo3=四级", "Combo7=HRBF500"},
             "0.50",
             "0.15",
             "0.93",
             "  1、纵筋最小总配筋率，GB 50010-2010 表11.4.12-1：ρmin=0.5（表值）=0.50%，每一侧不小"
             "于0.2%"},
        // 短柱 takes the corner row and the 1.2 % floor; 二级, HRBF400 bars, C30: 0.9 + 0.05;
        // λv 0.17, 0.17 × 16.7 / 270 = 1.051 % below 1.2 %.
        Case{"shortColumn",
             {"Combo2=短柱", "Combo3=二级", "Combo7=HRBF400"},
             "0.95",
             "0.17",
             "1.20",
             "  1、纵筋最小总配筋率，GB 50010-2010 "
             "表11.4.12-1：ρmin=0.9（表值）+0.05（400MPa级纵筋）=0.95%，每一侧不小于0.2%"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The provided ratios against the minimums, and the grade floors of GB 55008-2021 2.0.2.
TEST(Form5CurrentReport, VerdictsAndGradeNotes) {
    auto page = daimo::test::pageAfter("Form5", {"Command1"}, Edition::Current);
    std::string report = daimo::test::textOf(*page, "Text20");
    EXPECT_EQ(daimo::reportLine(report, 29), "     ρ=1.047%≥ρmin，满足要求。");
    EXPECT_EQ(daimo::reportLine(report, 31),
              "     "
              "λv=0.15（表11.4.17），fc=16.7N/mm\uE010（低于C35时按C35），fyv=270N/"
              "mm\uE010（箍筋HPB300）");
    EXPECT_EQ(daimo::reportLine(report, 32),
              "     ρv,min=λv×fc/fyv=0.15×16.7/270=0.93%，且不小于0.4%，取0.93%");
    EXPECT_EQ(daimo::reportLine(report, 33), "     扣保护层再扣箍筋后ρv=0.954%≥ρv,min，满足要求。");
    EXPECT_EQ(daimo::reportLine(report, 34), "");

    // 一级, 0.5 with C25: ρv,min = 0.13 × 16.7 / 270 = 0.804 % ≥ 0.8 %: ρv 0.954 % passes;
    // 一级 asks for C30.
    page = daimo::test::pageAfter("Form5", {"Combo3=一级", "Combo5=0.5", "Text24=25", "Command1"},
                                  Edition::Current);
    report = daimo::test::textOf(*page, "Text20");
    EXPECT_EQ(daimo::reportLine(report, 34),
              "  抗震等级一、二级时混凝土强度等级不应低于C30，不满足GB 55008-2021第2.0.2条");
    // Too few hoops: 6 mm at 150.
    page = daimo::test::pageAfter("Form5", {"Text21=6", "Text22=150", "Text24=20", "Command1"},
                                  Edition::Current);
    report = daimo::test::textOf(*page, "Text20");
    EXPECT_EQ(daimo::reportLine(report, 33).find("<ρv,min，不满足要求。") != std::string::npos,
              true)
        << daimo::reportLine(report, 33);
    EXPECT_EQ(daimo::reportLine(report, 34),
              "  混凝土强度等级低于C25，不满足GB 55008-2021第2.0.2条");
}

TEST(Form5CurrentSteels, OnlyCurrentSteelsAndEachEditionItsOwnLists) {
    const daimo::test::Refusal cases[] = {
        {"plainLongitudinal",
         {"Combo7=HPB300"},
         "纵筋级别应为HRB335、HRB400、HRBF400、RRB400、HRB500或HRBF500之一",
         "钢筋级别输入有误"},
        {"oldHoops",
         {"Combo6=HPB235"},
         "箍筋级别应为HPB300、HRB335、HRB400、HRBF400、HRB500或HRBF500之一",
         "钢筋级别输入有误"},
        {"rrbHoops",
         {"Combo6=RRB400"},
         "箍筋级别应为HPB300、HRB335、HRB400、HRBF400、HRB500或HRBF500之一",
         "钢筋级别输入有误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = daimo::test::pageAfter("Form5", c.inputs, Edition::Current);
        daimo::test::expectRefusedOn(*page, "Command1", c.text, c.title);
    }
    // The 2002 list is not on the current page, nor the current lists on the 2002 page.
    auto current = daimo::test::pageAfter("Form5", {}, Edition::Current);
    EXPECT_FALSE(current->find("Combo4"));
    EXPECT_TRUE(current->find("Combo6") && current->find("Combo7") && current->find("Check1"));
    auto old = daimo::test::pageAfter("Form5", {});
    EXPECT_TRUE(old->find("Combo4"));
    for (const char* name : {"Combo6", "Combo7", "Check1", "Check2", "Frame9"})
        EXPECT_FALSE(old->find(name)) << name;
}

} // namespace
