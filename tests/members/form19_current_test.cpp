// The section conversion page by GB 50010-2010 (2015 edition): published solutions read back
// and converted, the current grades typed into the steel lists, and 6.2.14 for compression bars
// that leave x below 2as′.
#include "support/page_fixture.h"

namespace daimo {
namespace {

using test::textOf;

// A fresh page in the current edition after the actions.
std::unique_ptr<Page> currentPageAfter(const std::vector<std::string>& actions) {
    return test::pageAfter("Form19", actions, Edition::Current);
}

TEST(Form19Current, PublishedSectionsReadBackAndConverted) {
    const struct {
        const char* source;
        std::vector<std::string> inputs;
        const char* m;   // Text11
        const char* as;  // Text10
        const char* rho; // Text12
    } cases[] = {
        // 300×500, as = 40, C20, HRB335 with the published As = 1372.80 mm² for M = 160 kN·m
        // (33.wendadaohang.com/zd/cdR5P4PWh): x = 300·1372.8/(9.6·300) = 143.0, M = 160.00.
        // Converted to 250×500, as = 40, C20, HRB400 (daan888.com/show/5354100: αs = 0.315 for
        // M = 160): x′ = 460 − √(460² − 2·160e6/(9.6·250)) = 180.24, As2 = 9.6·250·180.24/360
        // = 1201.6, ρ = 1201.6/(250·460) = 1.04 %.
        {"C20 HRB335 to HRB400",
         {"Text1=300", "Text3=40", "Text5=20", "Text4=1372.8", "Text6=250", "Text7=500", "Text8=40",
          "Text9=20", "Combo1=HRB400"},
         "160.00",
         "1,202",
         "1.04"},
        // 250×600, as = 40, C30, HRB400 with the published As = 199.77 mm² for M = 39.55 kN·m
        // (m.777doc.com/doc-7438796), converted to the same section: As2 = As1.
        {"C30 HRB400 to itself",
         {"Text1=250", "Text2=600", "Text3=40", "Combo2=HRB400", "Text4=199.77", "Text6=250",
          "Text7=600", "Text8=40", "Combo1=HRB400"},
         "39.55",
         "200",
         "0.14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> actions = c.inputs;
        actions.push_back("Command1");
        auto page = currentPageAfter(actions);
        EXPECT_TRUE(page->messages().empty());
        EXPECT_EQ(textOf(*page, "Text11"), c.m);
        EXPECT_EQ(textOf(*page, "Text10"), c.as);
        EXPECT_EQ(textOf(*page, "Text12"), c.rho);
    }
}

// The lists keep their items; the current grades are read from the text as typed, HPB235 is
// no longer one of them. HRB500 on the defaults: x = 435·2000/(14.3·200) = 304.20,
// M = 2860·304.20·(465 − 152.10) = 272.22 kN·m.
TEST(Form19Current, TheGradesOfTheCurrentCode) {
    auto page = currentPageAfter({"Combo2=HRB500", "Text4=2000", "Command1"});
    EXPECT_EQ(textOf(*page, "Text11"), "272.22");
    auto old = currentPageAfter({"choose:Combo2=HPB235"});
    test::expectRefusedOn(
        *old, "Command1",
        "原钢筋类别应为HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500或HRBF500之一");
    auto oldNew = currentPageAfter({"choose:Combo1=HPB235"});
    test::expectRefusedOn(*oldNew, "Command1");
}

// 6.2.14: compression bars As′ = 2500 at αs = 35 take more than the given M = 276.89 kN·m, so x
// falls below 2as′ and As2 = M/(fy·(h0 − as′)) = 276.89e6/(300·430) = 2146.4, ρ = 2.31 %.
TEST(Form19Current, CompressionBarsLeavingXBelowTwiceTheirDistance) {
    auto page = currentPageAfter({"Text14=2500", "Command3"});
    EXPECT_TRUE(page->messages().empty());
    EXPECT_EQ(textOf(*page, "Text11"), "276.89");
    EXPECT_EQ(textOf(*page, "Text10"), "2,146");
    EXPECT_EQ(textOf(*page, "Text12"), "2.31");
}

} // namespace
} // namespace daimo
