#include "loads/form8.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

namespace daimo {
namespace {

using test::Refusal;

class Form8Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form8Refuses, AndLeavesThePageAsItWas) {
    // Start from a covered report so that the cover's visibility must survive too.
    std::vector<std::string> setup{"Text1=900", "Command1", "Text1=250"};
    setup.insert(setup.end(), GetParam().inputs.begin(), GetParam().inputs.end());
    test::expectRefused("Form8", setup, "Command1", GetParam().text, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form8Refuses,
    ::testing::Values(
        Refusal{"zeroB", {"Text7=0"}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"emptyB", {"Text7="}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"zeroL", {"Text8=0"}, "基础尺寸b和L应大于0", "基础尺寸输入有误"},
        Refusal{"noVerticalLoad", {"Text2=0", "Text16=0"}, "Fk+Gk为0，无法计算偏心距", "无法计算"},
        Refusal{"upliftCancelsWeight", {"Text2=-150"}, "Fk+Gk为0，无法计算偏心距", "无法计算"},
        Refusal{"zeroEs2", {"Text10=0"}, "软卧层压缩模量Es2不能为0", "无法计算"}),
    test::refusalName);

TEST(Form8, MessagesComeInTheOrderOfTheChecks) {
    // pk > f1, then e >= b/2, then pkmax > 1.2 f1, then pz + pcz > f2.
    auto page = test::pageAfter("Form8", {"Text1=900", "Text11=100", "Text12=50", "Command1"});
    std::vector<std::string> texts;
    for (const Message& m : page->messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"请加大基础尺寸", "偏心距太大", "请加大基础尺寸",
                                               "请加大基础尺寸"}));
    EXPECT_TRUE(page->find("Picture2")->visible());
}

std::vector<std::string> reportLines(const Page& page) {
    const std::string text = test::textOf(page, "Text15");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST(Form8, SpreadAngleRisesWithTheModulusRatio) {
    // z/b = 937.5 / 2500 = 0.375, Es2 = 4. Table 5.2.7 at z/b 0.375: rows Es1/Es2 = 3, 5, 10
    // give 6 + 17/2 = 14.5°, 10 + 15/2 = 17.5° and 20 + 10/2 = 25°.
    struct Case {
        const char* es1;
        const char* line20;
    } cases[] = {
        {"12", "      查表5.2.7用内插法得θ=14.50°"},   // Es1/Es2 = 3
        {"12.4", "      查表5.2.7用内插法得θ=14.65°"}, // 14.5 + 0.1 × 3 / 2
        {"16", "      查表5.2.7用内插法得θ=16.00°"},   // 14.5 + 1 × 3 / 2
        {"30", "      查表5.2.7用内插法得θ=21.25°"},   // 17.5 + 2.5 × 7.5 / 5
    };
    for (const auto& c : cases) {
        auto page = test::pageAfter(
            "Form8", {"Text6=937.5", std::string("Text9=") + c.es1, "Text10=4", "Command1"});
        const auto lines = reportLines(*page);
        ASSERT_GE(lines.size(), 20u) << c.es1;
        EXPECT_EQ(lines[19], c.line20) << "table 5.2.7, Es1 " << c.es1;
    }
}

TEST(Form8, ReportGivesEachValueInItsUnit) {
    // Defaults: F = 605 + 150 = 755 kN; e = 352 × 1000 / 755 = 466.2 mm > b/6, so
    // a = 1250 − 466.2 = 783.8 mm and 5.2.2-4: pkmax = 2 × 755 / (3 × 2 × 0.7838) = 321.10 kPa.
    auto page = test::pageAfter("Form8", {"Command1"});
    const auto lines = reportLines(*page);
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[9], "      F=Fk+Gk=605+150=755kN");
    EXPECT_EQ(lines[16], "      按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×755.00/"
                         "(3×2×0.784)=321.10 kPa");
    // z/b 0.64, Es1/Es2 4: θ = 24° (table 5.2.7); 5.2.7-3: pz = 5 × 124.75 / (3.9247 × 3.4247)
    // = 46.41; pcz = 3.1 × 17.5 = 54.25; the sum is a pressure too.
    ASSERT_GE(lines.size(), 26u);
    EXPECT_EQ(lines[25], "      按《规范》式(5.2.7-1)：pz+pcz=46.41+54.25=100.66kPa");
}

// GB 50007-2011 keeps 5.2.1, 5.2.2, 5.2.7 and table 5.2.7 as they stood in 2002: the current
// edition computes every line alike and names its code, checked on the standard combination.
TEST(Form8, CurrentEditionComputesAsBeforeAndNamesItsCode) {
    auto before = test::pageAfter("Form8", {"Command1"});
    auto now = test::pageAfter("Form8", {"Command1"}, Edition::Current);
    const auto old = reportLines(*before), current = reportLines(*now);
    ASSERT_EQ(old.size(), current.size());
    EXPECT_EQ(current[1], "按现行规范：《建筑地基基础设计规范》GB 50007-2011（下称《规范》），"
                          "地基承载力按作用的标准组合验算（《规范》3.0.5条）");
    for (size_t i = 2; i < old.size(); ++i) EXPECT_EQ(current[i], old[i]) << "line " << i + 1;
    for (const char* field : {"Text13", "Text14", "Text18"})
        EXPECT_EQ(test::textOf(*now, field), test::textOf(*before, field)) << field;
}

} // namespace
} // namespace daimo
