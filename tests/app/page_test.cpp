#include "app/errors.h"
#include "app/numbers.h"
#include "app/page.h"
#include "app/sample_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace daimo {
namespace {

using testing_pages::SamplePage;

struct Recorder : MessagePort {
    std::vector<Message> shown;
    void show(const Message& m) override { shown.push_back(m); }
};

std::vector<std::string> names(const std::vector<Control*>& controls) {
    std::vector<std::string> out;
    for (const Control* c : controls) out.push_back(c->name());
    return out;
}

std::vector<bool> optionValues(const SamplePage& p) {
    return {p.optionA1.checked(), p.optionA2.checked(), p.optionB1.checked(), p.optionB2.checked(),
            p.optionC1.checked(), p.optionC2.checked(), p.optionP1.checked(), p.optionP2.checked()};
}

TEST(PageOptions, ClickClearsOnlyItsOwnGroup) {
    struct Case {
        const char* click;
        std::vector<bool> after;
    };
    const Case cases[] = {
        {"Option2", {false, true, true, false, true, false, true, false}},
        {"Option4", {true, false, false, true, true, false, true, false}},
        {"Option6", {true, false, true, false, false, true, true, false}},
        {"Option8", {true, false, true, false, true, false, false, true}},
        {"Option1", {true, false, true, false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        SamplePage p;
        p.click(*p.find(c.click));
        EXPECT_EQ(optionValues(p), c.after);
        EXPECT_EQ(p.focus(), p.find(c.click));
    }
}

TEST(PageOptions, ClickReactionSeesTheNewChoice) {
    SamplePage p;
    bool seen = false;
    p.optionA2.handler = [&] { seen = p.optionA2.checked() && !p.optionA1.checked(); };
    p.click(p.optionA2);
    EXPECT_TRUE(seen);
}

TEST(PageCheckBoxes, ClickToggles) {
    SamplePage p;
    p.click(p.checkA);
    EXPECT_FALSE(p.checkA.checked());
    p.click(p.checkA);
    EXPECT_TRUE(p.checkA.checked());
    p.click(p.checkB);
    EXPECT_TRUE(p.checkB.checked());
    EXPECT_TRUE(p.checkA.checked());
}

TEST(PageEvents, DisabledOrHiddenControlsIgnoreClicks) {
    SamplePage p;
    int clicks = 0;
    p.calculate.handler = [&] { ++clicks; };
    p.calculate.setEnabled(false);
    p.click(p.calculate);
    p.calculate.setEnabled(true);
    p.calculate.setVisible(false);
    p.click(p.calculate);
    EXPECT_EQ(clicks, 0);
    p.calculate.setVisible(true);
    p.click(p.calculate);
    EXPECT_EQ(clicks, 1);
}

TEST(PageEvents, ControlsInHiddenOrDisabledFramesTakeNoEvents) {
    SamplePage p;
    int clicks = 0;
    p.optionC2.handler = [&] { ++clicks; };
    p.steel.handler = [&] { ++clicks; };
    p.frameB.setEnabled(false); // the nested frame inside it is out of reach too
    p.click(p.optionC2);
    p.frameA.setVisible(false);
    p.typeKey(p.width, U'5');
    p.click(p.optionA2);
    EXPECT_TRUE(p.optionC1.checked());
    EXPECT_FALSE(p.optionC2.checked());
    EXPECT_TRUE(p.optionA1.checked());
    EXPECT_EQ(p.width.text(), "300");
    EXPECT_EQ(p.focus(), nullptr);
    EXPECT_EQ(clicks, 0);

    p.frameB.setEnabled(true);
    p.frameA.setVisible(true);
    p.click(p.optionC2);
    p.typeKey(p.width, U'5');
    EXPECT_TRUE(p.optionC2.checked());
    EXPECT_EQ(p.width.text(), "3005");
    EXPECT_EQ(clicks, 1);
}

TEST(PageList, ChooseSetsTextAndRunsTheReaction) {
    SamplePage p;
    std::string seen;
    p.steel.handler = [&] { seen = p.steel.text(); };
    p.choose(p.steel, "HRB400");
    EXPECT_EQ(p.steel.text(), "HRB400");
    EXPECT_EQ(seen, "HRB400");
    EXPECT_EQ(p.focus(), &p.steel);
    EXPECT_TRUE(p.steel.hasItem("HPB235"));
    EXPECT_FALSE(p.steel.hasItem("HRB500"));
}

TEST(PageFocus, TabOrderFollowsLayoutAndSkipsUnreachableControls) {
    SamplePage p;
    const std::vector<std::string> all = {
        "Option1", "Option2", "Text1",  "Option3",  "Option4", "Option5", "Option6",
        "Option7", "Option8", "Check1", "Check2",   "Combo1",  "Text2",   "Text3",
        "Text4",   "Text5",   "Text6",  "Command1", "Text10",  "Text11",  "Text9"};
    EXPECT_EQ(names(p.tabOrder()), all);

    // A hidden frame takes its controls out; so do disabled and hidden controls.
    p.frameB.setVisible(false);
    p.checkB.setEnabled(false);
    p.count.setVisible(false);
    p.hiddenBox.setVisible(true);
    const std::vector<std::string> some = {
        "Option1", "Option2", "Text1", "Option7",  "Option8", "Check1", "Combo1", "Text3",
        "Text4",   "Text5",   "Text6", "Command1", "Text7",   "Text10", "Text11", "Text9"};
    EXPECT_EQ(names(p.tabOrder()), some);
    p.frameB.setVisible(true);
    p.frameC.setEnabled(false);
    auto order = names(p.tabOrder());
    EXPECT_NE(std::find(order.begin(), order.end(), "Option4"), order.end());
    EXPECT_EQ(std::find(order.begin(), order.end(), "Option5"), order.end());
}

TEST(PageFocus, FocusNextWrapsAround) {
    SamplePage p;
    p.setFocus(p.report);
    p.focusNext();
    EXPECT_EQ(p.focus(), &p.optionA1);
    p.setFocus(nullptr);
    p.focusNext();
    EXPECT_EQ(p.focus(), &p.optionA1);
    p.setFocus(p.calculate);
    p.focusNext();
    EXPECT_EQ(p.focus(), &p.totalWidth); // the hidden and the disabled box are passed over
}

TEST(PageKeys, TypingGoesThroughTheFieldsRule) {
    struct Case {
        const char* field;
        std::u32string keys;
        const char* text;
        const char* focus; // after the keys
    };
    const Case cases[] = {
        {"Text1", U"a-1.5", "3001.5", "Text1"}, {"Text1", U"\b\b9", "39", "Text1"},
        {"Text1", U"7\r", "3007", "Option3"}, // Enter moves on, types nothing
        {"Text2", U".5\r", "45", "Text3"},      {"Text3", U"\r", "150", "Text4"},
        {"Text4", U"\b25\b", "11211", "Text4"}, {"Text4", U"\r", "1", "Text5"},
        {"Text5", U"bBc\r", "BBC", "Text5"},   // Enter is discarded, no move
        {"Text6", U"中文\r", "中文", "Text6"}, // no rule: Enter does nothing
        {"Text6", U"中\b", "", "Text6"},       // Backspace takes the whole character
        {"Text9", U"ab\rc", "", "Text9"},      // the report and the results take no keys
        {"Text10", U"12\b", "", "Text10"},      {"Text5", U"\b\b", "B", "Text5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        SamplePage p;
        auto& box = static_cast<TextBox&>(*p.find(c.field));
        for (char32_t k : c.keys) p.typeKey(box, k);
        EXPECT_EQ(box.text(), c.text);
        ASSERT_NE(p.focus(), nullptr);
        EXPECT_EQ(p.focus()->name(), c.focus);
    }
}

TEST(PageKeys, LockedAndDisabledFieldsTakeNoText) {
    SamplePage p;
    p.width.setLocked(true);
    p.typeKey(p.width, U'5');
    EXPECT_EQ(p.width.text(), "300");
    p.typeKey(p.width, keyEnter); // Enter still moves on
    EXPECT_EQ(p.focus(), &p.optionB1);
    p.typeKey(p.disabledBox, U'5');
    EXPECT_EQ(p.disabledBox.text(), "");
    EXPECT_EQ(p.focus(), &p.optionB1);
}

TEST(PageLeave, IntegerFieldCheck) {
    struct Case {
        const char* field;
        const char* text;
        bool warned;
        const char* textAfter;
        const char* focusAfter;
    };
    const Case cases[] = {
        {"Text2", "12", false, "12", "Text2"},         {"Text2", "200.4", false, "200.4", "Text2"},
        {"Text2", "-32768", false, "-32768", "Text2"}, {"Text2", "", true, "200", "Text2"},
        {"Text2", "1.2.3", true, "200", "Text2"},      {"Text2", "32768", true, "200", "Text2"},
        {"Text2", "32767.5", true, "200", "Text2"},    {"Text3", "abc", true, "abc", "Text1"},
        {"Text3", "99999", true, "99999", "Text1"},    {"Text3", "7", false, "7", "Text3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        SamplePage p;
        Recorder port;
        p.setMessagePort(&port);
        auto& box = static_cast<TextBox&>(*p.find(c.field));
        p.paste(box, c.text);
        p.setFocus(box);
        p.leave(box);
        EXPECT_EQ(box.text(), c.textAfter);
        ASSERT_NE(p.focus(), nullptr);
        EXPECT_EQ(p.focus()->name(), c.focusAfter);
        ASSERT_EQ(p.messages().size(), c.warned ? 1u : 0u);
        ASSERT_EQ(port.shown.size(), p.messages().size());
        if (c.warned) {
            EXPECT_EQ(p.messages()[0].text, "警告,请输入一个数");
            EXPECT_EQ(p.messages()[0].title, "  !  !  !");
            EXPECT_EQ(p.messages()[0].icon, Icon::None);
            EXPECT_EQ(port.shown[0].text, "警告,请输入一个数");
        }
    }
}

TEST(PageLeave, FieldWithoutCheckDoesNothing) {
    SamplePage p;
    p.paste(p.width, "abc");
    p.leave(p.width);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.width.text(), "abc");
}

TEST(PagePaste, SetsTextWithoutKeyRuleOrEvent) {
    SamplePage p;
    int clicks = 0;
    p.steel.handler = [&] { ++clicks; };
    p.paste(p.width, "1,2a");
    p.paste(p.steel, "C25");
    EXPECT_EQ(p.width.text(), "1,2a");
    EXPECT_EQ(p.steel.text(), "C25");
    EXPECT_EQ(clicks, 0);
}

// A handler that writes fields part-way and then cannot proceed.
class PageRun : public testing::Test {
protected:
    void SetUp() override {
        page.setMessagePort(&port);
        page.setFocus(page.spacing);
        page.optionA2.handler = [this] { page.paste(page.report, "half"); };
        page.calculate.handler = [this] {
            page.paste(page.width, "999");
            page.paste(page.report, "第一行\r\n");
            page.paste(page.steel, "HRB400");
            page.optionB2.choose();
            page.checkA.setChecked(false);
            page.count.setForeColor({255, 0, 0});
            page.note.setBackColor({0, 255, 0});
            page.spacing.setVisible(false);
            page.storey.setEnabled(false);
            page.terrain.setLocked(true);
            page.report.setFontSize(12);
            page.steel.state().items.push_back("HRB500");
            page.setFocus(page.report);
            page.message("已写一半", "提示");
            if (fail) fail();
        };
    }
    SamplePage page;
    Recorder port;
    std::function<void()> fail;
};

TEST_F(PageRun, CannotProceedRestoresEveryControlAndTheFocus) {
    const auto before = page.snapshot();
    fail = [] { cannotProceed("除数为零", "计算错误"); };
    page.click(page.calculate);
    const auto after = page.snapshot();
    ASSERT_EQ(after.states.size(), before.states.size());
    for (std::size_t i = 0; i < before.states.size(); ++i) {
        SCOPED_TRACE(page.controls()[i]->name());
        EXPECT_TRUE(after.states[i] == before.states[i]);
    }
    EXPECT_EQ(page.focus(), &page.spacing);
    // The message shown before the failure stays; the critical one follows it.
    ASSERT_EQ(page.messages().size(), 2u);
    EXPECT_EQ(page.messages()[0].text, "已写一半");
    EXPECT_EQ(page.messages()[1].text, "除数为零");
    EXPECT_EQ(page.messages()[1].title, "计算错误");
    EXPECT_EQ(page.messages()[1].icon, Icon::Critical);
    EXPECT_EQ(port.shown.size(), 2u);
}

TEST_F(PageRun, OptionClickIsUndoneToo) {
    page.optionA2.handler = [this] {
        page.paste(page.report, "half");
        checkedDiv(1, 0, "除数为零");
    };
    page.click(page.optionA2);
    EXPECT_TRUE(page.optionA1.checked());
    EXPECT_FALSE(page.optionA2.checked());
    EXPECT_EQ(page.report.text(), "");
    EXPECT_EQ(page.focus(), &page.spacing);
    ASSERT_EQ(page.messages().size(), 1u);
    EXPECT_EQ(page.messages()[0].icon, Icon::Critical);
}

TEST_F(PageRun, OtherFailuresRestoreAndKeepThePageUsable) {
    const auto before = page.snapshot();
    for (auto thrower : std::vector<std::function<void()>>{[] { throw std::out_of_range("slot"); },
                                                           [] { throw 42; }}) {
        fail = thrower;
        page.click(page.calculate);
        EXPECT_EQ(page.width.text(), "300");
        EXPECT_EQ(page.focus(), &page.spacing);
        ASSERT_FALSE(page.messages().empty());
        EXPECT_EQ(page.messages().back().icon, Icon::Critical);
    }
    // Later runs are still guarded.
    fail = [] { cannotProceed("再次失败"); };
    page.click(page.calculate);
    EXPECT_EQ(page.width.text(), "300");
    EXPECT_EQ(page.messages().back().text, "再次失败");
    EXPECT_TRUE(page.snapshot().states == before.states);
}

// The robustness driver tells a refused run from a page fault by these counts.
TEST_F(PageRun, RestoresAndStrayExceptionsAreCounted) {
    page.click(page.calculate);
    EXPECT_EQ(page.restores(), 0);
    fail = [] { cannotProceed("除数为零"); };
    page.click(page.calculate);
    EXPECT_EQ(page.restores(), 1);
    EXPECT_EQ(page.strayExceptions(), 0);
    fail = [] { throw std::out_of_range("slot 99"); };
    page.click(page.calculate);
    EXPECT_EQ(page.restores(), 2);
    EXPECT_EQ(page.strayExceptions(), 1);
    EXPECT_EQ(page.lastStrayException(), "slot 99");
    fail = [] { throw 42; };
    page.click(page.calculate);
    EXPECT_EQ(page.restores(), 3);
    EXPECT_EQ(page.strayExceptions(), 2);
    // A nested failure is restored once, by the outer run.
    page.run([&] { page.run([] { cannotProceed("内层"); }); });
    EXPECT_EQ(page.restores(), 4);
}

TEST_F(PageRun, SuccessKeepsWhatTheHandlerWrote) {
    page.click(page.calculate);
    EXPECT_EQ(page.width.text(), "999");
    EXPECT_TRUE(page.optionB2.checked());
    EXPECT_FALSE(page.optionB1.checked());
    EXPECT_EQ(page.focus(), &page.report);
    ASSERT_EQ(page.messages().size(), 1u);
}

TEST_F(PageRun, NestedRunLeavesRestoringToTheOuterOne) {
    bool innerThrew = false;
    page.click(page.calculate); // succeeds: width 999
    page.run([&] {
        page.paste(page.width, "1");
        try {
            page.run([&] {
                page.paste(page.width, "2");
                cannotProceed("内层");
            });
        } catch (const CannotProceed&) {
            innerThrew = true;
        }
        // The inner run restored nothing and showed nothing.
        EXPECT_EQ(page.width.text(), "2");
        EXPECT_EQ(page.messages().size(), 1u);
        page.paste(page.spacing, "3");
    });
    EXPECT_TRUE(innerThrew);
    EXPECT_EQ(page.width.text(), "2");
    EXPECT_EQ(page.spacing.text(), "3");

    // A failure inside the nested run, let through, is restored by the outer one.
    page.run([&] {
        page.paste(page.width, "4");
        page.run([&] { cannotProceed("内层失败"); });
    });
    EXPECT_EQ(page.width.text(), "2");
    EXPECT_EQ(page.messages().back().text, "内层失败");
    EXPECT_EQ(page.messages().size(), 2u);
}

// A calculation on plain data that says two things and then cannot proceed: both are shown, in
// order, before the refusal; without the refusal they are shown once, after the run.
TEST(PageCalculation, MessagesSaidBeforeARefusalComeFirst) {
    SamplePage page;
    const auto calculation = [](Notices& said, bool refuse) {
        said.say("第一条", "提示", Icon::None);
        said.say("第二条", "提示");
        if (refuse) cannotProceed("除数为零", "计算错误");
        return 7;
    };
    const auto texts = [&] {
        std::vector<std::string> t;
        for (const Message& m : page.messages()) t.push_back(m.text);
        return t;
    };
    page.calculate.handler = [&] {
        Notices said;
        page.runCalculation(said, [&] { return calculation(said, true); });
        page.show(said);
    };
    page.click(page.calculate);
    EXPECT_EQ(texts(), (std::vector<std::string>{"第一条", "第二条", "除数为零"}));
    EXPECT_EQ(page.messages().front().icon, Icon::None);
    EXPECT_EQ(page.restores(), 1);

    page.calculate.handler = [&] {
        Notices said;
        EXPECT_EQ(page.runCalculation(said, [&] { return calculation(said, false); }), 7);
        page.show(said);
    };
    page.click(page.calculate);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"第一条", "第二条", "除数为零", "第一条", "第二条"}));
    EXPECT_EQ(page.restores(), 1);
}

} // namespace
} // namespace daimo

namespace daimo {
namespace {

using testing_pages::SamplePage;

// A page with both editions whose report names the one it ran by.
class TwoEditionPage : public SamplePage {
public:
    TwoEditionPage() {
        calculate.handler = [this] {
            calculateDefault();
            report.setText(report.text() +
                           (effectiveEdition() == Edition::Current ? "现行" : "2002"));
        };
    }
    bool hasCurrentEdition() const override { return true; }
};

TEST(PageResults, AnInputChangedAfterACalculationMakesTheResultsStale) {
    struct Case {
        const char* what;
        std::function<void(SamplePage&)> change;
        bool stale;
    };
    const Case cases[] = {
        {"paste", [](SamplePage& p) { p.paste(p.width, "400"); }, true},
        {"same text pasted", [](SamplePage& p) { p.paste(p.width, "300"); }, false},
        {"key", [](SamplePage& p) { p.typeKey(p.width, U'5'); }, true},
        {"Enter only", [](SamplePage& p) { p.typeKey(p.width, keyEnter); }, false},
        {"option", [](SamplePage& p) { p.click(p.optionA2); }, true},
        {"check box", [](SamplePage& p) { p.click(p.checkB); }, true},
        {"list", [](SamplePage& p) { p.choose(p.steel, "HRB400"); }, true},
        {"leave repair", [](SamplePage& p) { p.paste(p.count, "x"), p.leave(p.count); }, true},
        {"calculated again", [](SamplePage& p) { p.paste(p.width, "1"), p.click(p.calculate); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SamplePage p;
        int hooks = 0;
        p.setStaleHook([&] { ++hooks; });
        EXPECT_FALSE(p.calculated());
        p.paste(p.width, "350"); // before any calculation nothing is stale
        EXPECT_FALSE(p.stale());
        p.paste(p.width, "300");
        p.click(p.calculate);
        ASSERT_TRUE(p.calculated());
        EXPECT_FALSE(p.stale());
        c.change(p);
        EXPECT_EQ(p.stale(), c.stale);
        EXPECT_EQ(hooks > 0, c.stale || std::string(c.what) == "calculated again");
    }
}

TEST(PageResults, ResultsAndReportsTakeNoTypingButInputsDo) {
    SamplePage p;
    p.click(p.calculate);
    const std::string total = p.totalWidth.text();
    for (char32_t k : U"999") p.typeKey(p.totalWidth, k);
    for (char32_t k : U"OK") p.typeKey(p.report, k);
    EXPECT_EQ(p.totalWidth.text(), total);
    EXPECT_EQ(p.report.text().find("OK"), std::string::npos);
    EXPECT_FALSE(p.stale());
    EXPECT_TRUE(p.totalWidth.writtenByCalculation());
    EXPECT_TRUE(p.report.writtenByCalculation());
    EXPECT_FALSE(p.width.writtenByCalculation());
    // A result the page reads back stays an input.
    TextBox& both = p.totalWidth.alsoInput();
    EXPECT_FALSE(both.writtenByCalculation());
}

TEST(PageResults, RecalculateRunsWhatRanOrClearsWhenItCannotProceed) {
    SamplePage p;
    const auto fresh = p.snapshot();
    p.click(p.calculate);
    p.paste(p.width, "500");
    ASSERT_TRUE(p.stale());
    EXPECT_TRUE(p.recalculate());
    EXPECT_FALSE(p.stale());
    EXPECT_EQ(p.totalWidth.text(), "2,000");
    EXPECT_EQ(p.calculations(), std::vector<std::string>{"Command1"});

    p.paste(p.spacing, "0"); // a zero divisor: cannot proceed
    const std::size_t shown = p.messages().size();
    EXPECT_FALSE(p.recalculate());
    EXPECT_EQ(p.messages().size(), shown + 1);
    EXPECT_FALSE(p.calculated());
    EXPECT_FALSE(p.stale());
    for (const Control* c : {(Control*)&p.totalWidth, (Control*)&p.perMetre, (Control*)&p.report})
        EXPECT_EQ(
            c->state(),
            fresh.states[std::size_t(std::find_if(p.controls().begin(), p.controls().end(),
                                                  [&](const auto& u) { return u.get() == c; }) -
                                     p.controls().begin())]);
    // Nothing ran yet: every calculation of the page runs.
    SamplePage q;
    EXPECT_TRUE(q.recalculate());
    EXPECT_TRUE(q.calculated());
    EXPECT_EQ(q.perMetre.text(), "6.66666666666667");
}

TEST(PageResults, SwitchingTheEditionRecalculatesACalculatedPage) {
    TwoEditionPage p;
    p.setEdition(Edition::Current); // not calculated: nothing runs
    EXPECT_TRUE(p.report.text().empty());
    p.click(p.calculate);
    EXPECT_EQ(p.resultsEdition(), Edition::Current);
    EXPECT_NE(p.report.text().find("现行"), std::string::npos);
    p.setEdition(Edition::Code2002);
    EXPECT_EQ(p.resultsEdition(), Edition::Code2002);
    EXPECT_NE(p.report.text().find("2002"), std::string::npos);
    EXPECT_EQ(p.report.text().find("现行"), std::string::npos);
    // Stale inputs are taken as they stand; a refusal leaves no result of the other edition.
    p.paste(p.spacing, "0");
    p.setEdition(Edition::Current);
    EXPECT_FALSE(p.calculated());
    EXPECT_TRUE(p.report.text().empty());
    EXPECT_TRUE(p.totalWidth.text().empty());
}

} // namespace
} // namespace daimo
