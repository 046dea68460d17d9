// Air-defence side wall: inputs the calculation cannot go on with leave the page as it was.
#include "airdefence/form17_calc.h"
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form17Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form17Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form17", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form17Blocked,
    ::testing::Values(Refusal{"spacing0", {"Text15=0"}}, Refusal{"wall0", {"Text4=0"}},
                      Refusal{"bar0", {"Text14=0"}},
                      Refusal{"effectiveDepth0", {"Text4=57"}}, // 57 - 50 - 14/2
                      Refusal{"moment0", {"choose:Combo1=低于底板", "Text9=0", "Text7=0"}},
                      Refusal{"gradeNotInTable", {"Text6=32"}},
                      Refusal{"steelNoItem", {"Combo2=HRB500"}},
                      Refusal{"waterNoItem", {"Combo1=高于地面"}}),
    daimo::test::refusalName);

TEST(Form17, HingedWarningComesBeforeAStoppedRun) {
    // The hinged-roof warning is shown first; a run that then cannot go on still restores.
    auto page = daimo::test::pageAfter("Form17", {"Option2", "Text5=5500", "Text15=0", "Command1"});
    ASSERT_TRUE(page);
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(daimo::test::textOf(*page, "Text16"), "");
    EXPECT_EQ(daimo::test::textOf(*page, "Text17"), "");
}

TEST(Form17, StrengthMessageComesBeforeAReportThatCannotBeWritten) {
    // γ·Lo overflows qt1, which only the report prints; the water level leaves qt2 at 0, so the
    // moments stay finite and the strength check fails first.
    auto page = daimo::test::pageAfter("Form17", {"Command1"});
    ASSERT_TRUE(page);
    for (const char* a : {"Text12=1e300", "Text1=1e10", "Text5=10000005000"})
        ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto before = daimo::pageJson(*page);
    ASSERT_FALSE(daimo::runAction(*page, "Command1"));
    EXPECT_EQ(daimo::pageJson(*page)["controls"], before["controls"]);
    const auto& shown = page->messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "强度不够！");
    EXPECT_EQ(shown[1].text, "计算结果不是有效数值");
}

TEST(Form17Calculate, MessagesOfTheRunInOrderAndTheCheckAfterTheReport) {
    daimo::Form17Inputs in;
    in.Lo = 500, in.L = 5000, in.c = 50, in.d = 400, in.g = 18, in.g1 = 11, in.Lw = 5500;
    in.grade = 30, in.q1 = 10, in.qr = 60, in.K = 1.5f, in.mu = 0.8f, in.phi = 14;
    in.spacing = 100, in.fixed = false, in.water = daimo::Water::A, in.steel = "HRB335";
    daimo::Notices said;
    const daimo::Form17Results out = daimo::form17Calculate(in, said);
    ASSERT_EQ(said.messages.size(), 2u);
    EXPECT_EQ(said.messages[0].title, "你搞错了，应该L≥Lw ！");
    EXPECT_EQ(said.messages[1].title, "强度不够！");
    ASSERT_TRUE(out.check);
    EXPECT_EQ(out.check->message.title, "别乱敲键盘！");
    EXPECT_TRUE(out.check->emptiesReport);
}

} // namespace
