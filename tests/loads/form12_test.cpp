#include "loads/form12.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

struct CoverCase {
    const char* type;
    const char* cls;
    double grade;
    std::optional<double> cover;
    bool needsC25;
};

TEST(Form12Cover, BandsClassesAndTypes) {
    const CoverCase cases[] = {
        {"板、墙", "一", 20, 20, false},       {"板、墙", "一", 20.5, 15, false},
        {"板、墙", "一", 45, 15, false},       {"板、墙", "二b", 45, 25, false},
        {"板、墙", "二b", 46, 20, false},      {"板、墙", "二b", 49.9, 20, false}, // above 45
        {"板、墙", "二b", 50, 20, false},      {"板、墙", "三", 80, 25, false},
        {"梁", "一", 15, 30, false},           {"梁", "二a", 20, std::nullopt, true},
        {"梁", "三", 47, 35, false},           {"柱", "二b", 60, 30, false},
        {"柱", "三", 30, 40, false},           {"柱", "二a", 10, std::nullopt, true},
        {"基础", "三", 10, 40, false},         {"基础", "", 30, 40, false},
        {"地下工程", "二a", 20, 50, false},    {"板、墙", "四", 30, std::nullopt, false},
        {"板", "一", 30, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto found = form12Cover(c.type, c.cls, c.grade, true);
        EXPECT_EQ(found.c, c.cover) << c.type << " " << c.cls << " " << c.grade;
        EXPECT_EQ(found.needsC25, c.needsC25) << c.type << " " << c.cls << " " << c.grade;
    }
}

TEST(Form12Cover, FoundationWithoutBlinding) {
    EXPECT_EQ(form12Cover("基础", "一", 30, false).c, 70.0);
}

TEST(Form12, LookupRefusesAZeroThickness) {
    test::expectRefused("Form12", {"Command5", "Text33=0"}, "Command5", "构件厚为0，无法计算配筋率",
                        "无法计算");
}

TEST(Form12, RatioAndMinimumOnTheWholeSection) {
    // Φ12 @ 100: As = 6² × 3141.5926 / 100 = 1130.97 mm²/m.
    struct Case {
        const char* clause;
        std::vector<std::string> inputs;
        const char* ratio;
        const char* rhoMin;
    } cases[] = {
        // 9.5.1: 1130.97 / (1000 × 120) = 0.942 %, the cover takes no part;
        // 45 × 1.27 / 360 = 0.159 < 0.2 for HRB400 as for every steel.
        {"9.5.1 C25 HRB400, t 120", {"Option3"}, "0.942", "0.200"},
        // 9.5.1: 1130.97 / (1000 × 200) = 0.565 %; 45 × 1.71 / 360 = 0.214.
        {"9.5.1 C40 HRB400, t 200", {"Option3", "Text29=40", "Text33=200"}, "0.565", "0.214"},
        // A beam of class 二a at C20 has no cover: the ratio is the same 0.942 %.
        {"9.5.1 no cover found", {"Combo1=二a", "Combo2=梁", "Text29=20"}, "0.942", "0.200"},
    };
    for (auto& c : cases) {
        c.inputs.push_back("Command5");
        auto page = test::pageAfter("Form12", c.inputs);
        EXPECT_EQ(test::textOf(*page, "Text35"), c.ratio) << c.clause;
        EXPECT_EQ(test::textOf(*page, "Text36"), c.rhoMin) << c.clause;
    }
}

TEST(Form12, CentroidRefusesLoadsThatSumToZero) {
    test::expectRefused("Form12", {"Command2", "Text6=0", "Text7=0", "Text8=0"}, "Command2",
                        "N1+N2+N3为0，无法计算形心", "无法计算");
    test::expectRefused("Form12", {"Command2", "Text6=-2000"}, "Command2",
                        "N1+N2+N3为0，无法计算形心", "无法计算");
}

TEST(Form12, LookupSaysItsMessagesInOrderAndGoesOn) {
    // C17 in class 二a for a beam: no cover below C25, no grade row, and no spacing.
    auto page =
        test::pageAfter("Form12", {"Combo1=二a", "Combo2=梁", "Text29=17", "Text31=0", "Command5"});
    std::vector<std::string> texts;
    for (const Message& m : page->messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"非一类环境，混凝土强度等级至少C25",
                                               "请正确输入强度等级", "请正确输入钢筋距离"}));
    EXPECT_EQ(test::textOf(*page, "Text38"), "");  // no cover
    EXPECT_EQ(test::textOf(*page, "Text24"), "0"); // Ec of no grade
    EXPECT_EQ(test::textOf(*page, "Text30"), "");  // area left alone
    EXPECT_EQ(test::textOf(*page, "Text35"), "0.000");
}

TEST(Form12, ToolsAreIndependent) {
    auto page = test::pageAfter("Form12", {"Command2"});
    EXPECT_EQ(test::textOf(*page, "Text28"), "");
    page = test::pageAfter("Form12", {"Command5"});
    EXPECT_EQ(test::textOf(*page, "Text13"), "");
}

// The current edition: GB 50010-2010 table 8.2.1 (outermost steel, 5 mm more at C25 and below),
// HPB300/HRB335/HRB400 for the classes (table 4.2.3-1, Es of 4.2.5), ρmin of 8.5.1 with
// GB 55008-2021 4.4.6 (0.20 % floor for every class here, no 500 MPa bars), ξb of 6.2.7-1.
TEST(Form12Current, LookupByTheCurrentCodes) {
    struct Case {
        const char* name;
        std::vector<std::string> inputs;
        const char* cover;
        const char* fy;
        const char* es;
        const char* xib;
        const char* rhoMin;
    };
    const Case cases[] = {
        // C25 slab in class 一: 15 + 5; ξb = 0.8/(1 + 300/(200000·0.0033)) = 0.5500;
        // 45·1.27/300 = 0.19 < 0.20.
        {"defaults", {}, "20", "300", "200000", "0.5500", "0.200"},
        // Beam in 三b at C30: 50; HRB400 C30: 45·1.43/360 = 0.179 < 0.20 (2002 took 0.179).
        {"beamIIIb",
         {"Combo3=三b", "Combo2=梁", "Text29=30", "Option3"},
         "50",
         "360",
         "200000",
         "0.5176",
         "0.200"},
        // HPB300 at C50 on a footing: 40 on blinding; ξb = 0.8/(1 + 270/(210000·0.0033))
        // = 0.5757; 45·1.89/270 = 0.315.
        {"plainBarsFooting",
         {"Option1", "Combo2=基础", "Text29=50"},
         "40",
         "270",
         "210000",
         "0.5757",
         "0.315"},
        // Column in 二b at C40: 35; 45·1.71/300 = 0.2565.
        {"columnIIb",
         {"Combo3=二b", "Combo2=柱", "Text29=40"},
         "35",
         "300",
         "200000",
         "0.5500",
         "0.257"},
        // C70: εcu = 0.0031, β1 0.76: 0.76/(1 + 300/(200000·0.0031)) = 0.5122; 45·2.14/300.
        {"highGrade", {"Text29=70"}, "15", "300", "200000", "0.5122", "0.321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Command5");
        auto page = test::pageAfter("Form12", actions, Edition::Current);
        EXPECT_EQ(test::textOf(*page, "Text38"), c.cover);
        EXPECT_EQ(test::textOf(*page, "Text37"), c.fy);
        EXPECT_EQ(test::textOf(*page, "Text40"), c.es);
        EXPECT_EQ(test::textOf(*page, "Text39"), c.xib);
        EXPECT_EQ(test::textOf(*page, "Text36"), c.rhoMin);
    }
    // Below C25 the lookup says GB 55008-2021 2.0.2 and goes on, with 5 mm more cover.
    auto page = test::pageAfter("Form12", {"Text29=20", "Command5"}, Edition::Current);
    ASSERT_EQ(page->messages().size(), 1u);
    EXPECT_EQ(page->messages()[0].text,
              "钢筋混凝土构件的混凝土强度等级不应低于C25（GB 55008-2021第2.0.2条）");
    EXPECT_EQ(test::textOf(*page, "Text38"), "20");
    // Each edition its own class list: 三 is 三a or 三b now.
    EXPECT_FALSE(page->find("Combo1"));
    EXPECT_FALSE(test::pageAfter("Form12", {})->find("Combo3"));
    EXPECT_EQ(form12CoverCurrent("板、墙", "三", 30, true).c, std::nullopt);
}

} // namespace
} // namespace daimo
