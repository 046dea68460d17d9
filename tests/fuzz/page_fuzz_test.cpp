// Random sessions on every page, a bounded number per page (DAIMO_FUZZ_RUNS, default 150, from
// the seed DAIMO_FUZZ_SEED, default 1), and the checks of the driver on faults planted on
// purpose.
#include "app/driver.h"
#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "fuzz/page_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace daimo::fuzz {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

class RandomSessions : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomSessions, NothingBreaksThePage) {
    const std::string form = GetParam();
    const std::uint64_t runs = envNumber("DAIMO_FUZZ_RUNS", 150);
    const std::uint64_t seed = envNumber("DAIMO_FUZZ_SEED", 1);
    const Limits limits = limitsFromEnvironment();
    const PageMaker make = makerOf(form);
    Tally tally;
    int faults = 0;
    for (std::uint64_t r = 0; r < runs && faults < 3; ++r) {
        if (auto f = randomRun(make, runSeed(seed, form, r), limits, &tally)) {
            ++faults;
            ADD_FAILURE() << describe(form, *f) << "\n  repeat: daimo-fuzz --seed " << seed
                          << " --first " << r << " --runs 1 " << form;
        }
    }
    EXPECT_EQ(tally.runs, runs);
    // The sessions reach the handlers, not only the fields.
    EXPECT_GT(tally.handlerActions, runs);
}

std::vector<std::string> forms() {
    std::vector<std::string> out;
    for (const PageInfo& p : pageTable()) out.push_back(p.form);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomSessions, ::testing::ValuesIn(forms()),
                         [](const auto& info) { return info.param; });

// The same sessions on the pages that have a current edition, with the current codes chosen.
class CurrentEditionSessions : public ::testing::TestWithParam<std::string> {};

TEST_P(CurrentEditionSessions, NothingBreaksThePage) {
    const std::string form = GetParam();
    const std::uint64_t runs = envNumber("DAIMO_FUZZ_RUNS", 150);
    const std::uint64_t seed = envNumber("DAIMO_FUZZ_SEED", 1);
    const PageMaker make = makerOf(form, Edition::Current);
    Tally tally;
    int faults = 0;
    for (std::uint64_t r = 0; r < runs && faults < 3; ++r) {
        if (auto f = randomRun(make, runSeed(seed, form, r), limitsFromEnvironment(), &tally)) {
            ++faults;
            ADD_FAILURE() << describe(form, *f)
                          << "\n  repeat: daimo-fuzz --edition current --seed " << seed
                          << " --first " << r << " --runs 1 " << form;
        }
    }
    EXPECT_EQ(tally.runs, runs);
    EXPECT_GT(tally.handlerActions, runs);
}

std::vector<std::string> currentForms() {
    std::vector<std::string> out;
    for (const PageInfo& p : pageTable())
        if (createPage(p.form)->hasCurrentEdition()) out.push_back(p.form);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, CurrentEditionSessions, ::testing::ValuesIn(currentForms()),
                         [](const auto& info) { return info.param; });

TEST(Nonsense, NumericNonsenseInAnyCaseButNotOrdinaryTexts) {
    const struct {
        const char* text;
        bool nonsense;
    } cases[] = {
        {"nan", true},     {"-nan", true},       {"NaN", true},
        {"inf", true},     {"-INF", true},       {"As=Infmm\uE010", true},
        {"1.#INF", true},  {"-1.#IND", true},    {"1.#QNAN", true},
        {"", false},       {"12,345.68", false}, {"1.5E-05", false},
        {"-.5", false},    {"1.#", true},        {"混凝土强度等级为C30，fc=14.3N/mm\uE010", false},
        {"HRB400", false}, {"满足要求", false},
    };
    for (const auto& c : cases) EXPECT_EQ(showsNonsense(c.text), c.nonsense) << c.text;
}

TEST(Nonsense, TheUsersOwnTextQuotedInAReportIsNoFault) {
    EXPECT_FALSE(showsNonsense("等级为Cinf，fc=14.3", {"inf"}));
    EXPECT_FALSE(showsNonsense("等级为CNaN", {"nan", "1"}));
    EXPECT_TRUE(showsNonsense("等级为Cinf，fc=nan", {"inf"}));
    EXPECT_TRUE(showsNonsense("As=1.#INF", {"1"}));
    EXPECT_TRUE(showsNonsense("fc=nan", {"n", "a"})); // no letters of the user's: only texts
}

TEST(Rng, SameSeedSameSequenceAndSeedsDifferPerPageAndRun) {
    Rng a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    EXPECT_NE(runSeed(1, "Form1", 0), runSeed(1, "Form2", 0));
    EXPECT_NE(runSeed(1, "Form1", 0), runSeed(1, "Form1", 1));
    EXPECT_NE(runSeed(1, "Form1", 0), runSeed(2, "Form1", 0));
    EXPECT_EQ(runSeed(5, "Form7", 9), runSeed(5, "Form7", 9));
}

TEST(NastyTexts, ValidUtf8AndOfEveryKind) {
    Rng rng(3);
    bool empty = false, huge = false, cjk = false, longOne = false;
    for (int i = 0; i < 5000; ++i) {
        const std::string t = nastyText(rng, {"18", "C30"});
        ASSERT_TRUE(validUtf8(t)) << t;
        empty |= t.empty();
        huge |= t == "1e400";
        cjk |= t.find("中") != std::string::npos;
        longOne |= t.size() > 1000;
    }
    EXPECT_TRUE(empty && huge && cjk && longOne);
}

// A page with a fault behind each button, for the driver's own checks.
class FaultyPage : public Page {
public:
    FaultyPage() : Page("Faulty", "故障") {
        setLayout(
            column({row({value, report}), row({writesNan, throwsOther, keepsHidden, showsHidden,
                                               slow, cutsText, quotes, refuses})}));
        writesNan.handler = [this] { report.setText(std::to_string(std::nan(""))); };
        throwsOther.handler = [] { throw std::out_of_range("slot"); };
        keepsHidden.handler = [this] {
            ++clicks;
            cannotProceed("除数为零");
        };
        showsHidden.handler = [this] { report.setText(std::to_string(clicks)); };
        slow.handler = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
        cutsText.handler = [this] { report.setText(value.text().substr(0, 1)); };
        quotes.handler = [this] { report.setText("等级为" + value.text()); };
        refuses.handler = [this] {
            report.setText("一半");
            checkedDiv(1, valOf(value.text()), "除数为零");
        };
    }
    TextBox& value = text("Text1", "1").reads(Reads::Text); // any text, as the faults need
    TextBox& report = memo("Text2");
    CommandButton& writesNan = button("Command1", "1");
    CommandButton& throwsOther = button("Command2", "2");
    CommandButton& keepsHidden = button("Command3", "3");
    CommandButton& showsHidden = button("Command4", "4");
    CommandButton& slow = button("Command5", "5");
    CommandButton& cutsText = button("Command6", "6");
    CommandButton& quotes = button("Command7", "7");
    CommandButton& refuses = button("Command8", "8");
    int clicks = 0; // state outside the controls: a refused run cannot undo it
};

TEST(CheckedPageFaults, EachPlantedFaultIsFoundAndSoundRunsPass) {
    const struct {
        std::vector<std::string> actions;
        const char* finding; // part of the finding's text; nullptr: none
    } cases[] = {
        {{"Command1"}, "shows nonsense"},
        {{"Command2"}, "no CannotProceed: slot"},
        {{"Command3", "Command4"}, "differs from a replay"}, // found by the replay at the end
        {{"Command5"}, "the action took"},
        {{"Text1=中文", "Command6"}, "broken UTF-8"},
        {{"Text1=inf", "Command7"}, nullptr},
        {{"Text1=0", "Command8", "Text1=2", "Command8"}, nullptr},
        {{"NoSuchButton"}, "refuses"},
    };
    Limits limits;
    limits.actionSeconds = 0.1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions.back());
        CheckedPage checked([] { return std::make_unique<FaultyPage>(); }, true, limits);
        ASSERT_FALSE(checked.checkFresh());
        std::optional<Finding> f;
        for (const std::string& a : c.actions)
            if (!f) f = checked.apply(a);
        if (!f) f = checked.checkReplay();
        if (!c.finding) {
            EXPECT_FALSE(f) << f->what;
            continue;
        }
        ASSERT_TRUE(f);
        EXPECT_NE(f->what.find(c.finding), std::string::npos) << f->what;
        EXPECT_EQ(f->actions, c.actions);
    }
}

TEST(CheckedPageFaults, BytesFromAFuzzerMayNameNothing) {
    CheckedPage checked([] { return std::make_unique<FaultyPage>(); }, false);
    EXPECT_FALSE(checked.apply("NoSuchButton"));
    EXPECT_FALSE(checked.apply("Text1=\xff"));
    EXPECT_TRUE(checked.actions().empty());
    EXPECT_FALSE(checked.apply("Command8"));
    EXPECT_EQ(checked.tally().refused, 0u);
    EXPECT_FALSE(checked.apply("Text1=0"));
    EXPECT_FALSE(checked.apply("Command8"));
    EXPECT_EQ(checked.tally().refused, 1u);
    EXPECT_EQ(checked.actions().size(), 3u);
}

} // namespace
} // namespace daimo::fuzz
