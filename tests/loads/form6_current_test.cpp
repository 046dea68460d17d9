// The wind load page in the current edition: buildings worked by hand through GB 50009-2012
// 8.1.1, 8.2.1, 8.4.1–8.4.6, appendices F and G and the floor of GB 55001-2021 4.6.5; the
// report's edition; the inputs that cannot be calculated.
#include "app/report.h"
#include "support/page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Form6CurrentTest : public ::testing::Test {
protected:
    std::unique_ptr<daimo::Page> page = fresh();

    static std::unique_ptr<daimo::Page> fresh() {
        return daimo::test::pageAfter("Form6", {}, daimo::Edition::Current);
    }
    void act(const std::vector<std::string>& actions) {
        for (const std::string& a : actions) {
            auto error = daimo::runAction(*page, a);
            ASSERT_FALSE(error) << *error;
        }
    }
    std::string text(const std::string& name) { return daimo::test::textOf(*page, name); }
    std::string line(int n) { return daimo::reportLine(text("Text9"), n); }
};

TEST_F(Form6CurrentTest, Buildings) {
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        const char *muz, *betaz, *wk;
    };
    const Case cases[] = {
        // The page's defaults (H 50, B 20, z 10, A, frame): μz = 1.28; T1 = 0.7381 s,
        // x1 = 41.48, R = 0.9345, ρz = 0.8019, ρx = 0.9376, φ1 = 0.08, Bz = 0.0813,
        // βz = 1.067 < 1.2 → 1.2; wk = 1.2·1.3·1.28·0.75 = 1.498.
        {"defaults", {}, "1.28", "1.20", "1.50"},
        // The 100 m building of the exam problem (H/B = 2.5, class B, w0 0.5, z = 80 m) with
        // its period by F.2.2-1: T1 = 0.25 + 0.53e-3·10⁴/∛40 = 1.7997 s, x1 = 23.574,
        // R = 1.1272, Bz = 0.3967 (μz = 1.87, φ1(0.8) = 0.74), βz = 1.4185;
        // wk = 1.4185·1.3·1.87·0.5 = 1.724.
        {"100 m frame",
         {"Text1=0.5", "Text3=100", "Text4=40", "Text5=80", "Text6=B"},
         "1.87",
         "1.42",
         "1.72"},
        // The same as a shear-wall building, F.2.2-2: T1 = 0.03 + 0.03·100/∛40 = 0.9072 s,
        // x1 = 46.766, R = 0.8979, βz = 1.3732; wk = 1.669.
        {"100 m shear wall",
         {"Text1=0.5", "Text3=100", "Text4=40", "Text5=80", "Text6=B", "Option2"},
         "1.87",
         "1.37",
         "1.67"},
        // 8.4.1: H = 30 m asks for no vibration; βz = 1, raised to 1.2; class C at 25 m:
        // μz = 0.81; w0 0.2 is taken as 0.3 (8.1.2): wk = 1.2·1.3·0.81·0.3 = 0.379.
        {"low building",
         {"Text1=0.2", "Text3=30", "Text4=10", "Text5=25", "Text6=C"},
         "0.81",
         "1.20",
         "0.38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = fresh();
        act(c.inputs);
        act({"Command1"});
        EXPECT_EQ(text("Text7"), c.muz);
        EXPECT_EQ(text("Text10"), c.betaz);
        EXPECT_EQ(text("Text8"), c.wk);
        EXPECT_EQ(line(2), "  按现行规范：GB 50009-2012、GB 55001-2021");
    }
}

TEST_F(Form6CurrentTest, ReportNamesTheClauses) {
    act({"Command1"});
    EXPECT_EQ(line(3), "  wk = βz × μs × μz × wo  《建筑结构荷载规范》GB 50009-2012(8.1.1-1)");
    EXPECT_NE(line(16).find("（式8.4.3）"), std::string::npos) << line(16);
    EXPECT_EQ(line(17),
              "       GB 55001-2021 4.6.5：主要受力结构的风荷载放大系数不应小于1.2，取βz=1.2");
    page = fresh();
    act({"Text3=30", "Text4=10", "Command1"});
    EXPECT_EQ(line(8), "       H≤30m或H/B≤1.5，按8.4.1可不考虑顺风向风振，βz=1");
}

TEST_F(Form6CurrentTest, InputsWithoutResult) {
    act({"Command1"});
    act({"Text11=0"});
    daimo::test::expectRefusedOn(*page, "Command1", "阻尼比ζ1应大于0", "阻尼比输入有误");
    page = fresh();
    act({"Command1", "Text4=0"});
    daimo::test::expectRefusedOn(*page, "Command1", "结构总高度H和总宽度B应大于0");
    // A point above a vibrating building: the warning, then no mode shape to read.
    page = fresh();
    act({"Text5=60", "Command1"});
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "计算高度>总高度！！！请正确输入计算高度,");
    EXPECT_EQ(shown[1].text, "计算点高度z应在0与总高度H之间，查不到表G.0.3的振型系数φ1(z)");
    EXPECT_EQ(text("Text8"), "");
}

TEST_F(Form6CurrentTest, TheDampingRatioIsShownInTheCurrentEditionOnly) {
    EXPECT_TRUE(page->find("Text11")->visible());
    auto old = daimo::test::pageAfter("Form6", {"Command1"});
    // Not on the 2002 page at all: not found by name, not shown.
    for (const auto& c : old->controls())
        if (c->name() == "Text11" || c->name() == "Label10") {
            EXPECT_FALSE(c->visible()) << c->name();
            EXPECT_FALSE(old->onPage(*c)) << c->name();
        }
    EXPECT_EQ(old->find("Text11"), nullptr);
    EXPECT_NE(daimo::runAction(*old, "Text11=0.02"), std::nullopt);
    EXPECT_EQ(daimo::test::textOf(*old, "Text10"), "1.04"); // the 2002 result as it was
}

} // namespace
