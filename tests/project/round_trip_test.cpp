// Every page's inputs survive a project file: random user sessions (the fuzz driver's), their
// inputs saved, read back and restored into a fresh page through the user's paths; the fresh
// page then shows every input as saved, and calculates as the original does.
#include "app/driver.h"
#include "app/menu.h"
#include "fuzz/page_driver.h"
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace daimo::project {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

std::string joined(const std::vector<std::string>& actions) {
    std::string out;
    for (const std::string& a : actions) out += "\n    " + a;
    return out;
}

bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

// The control an action names (NAME=TEXT, NAME, click:, choose:, type:, leave:).
std::string targetOf(std::string_view action, bool& pastes) {
    pastes = false;
    for (std::string_view prefix : {"click:", "choose:", "type:", "leave:"}) {
        if (action.substr(0, prefix.size()) == prefix) {
            action.remove_prefix(prefix.size());
            return std::string(action.substr(0, action.find('=')));
        }
    }
    const std::size_t eq = action.find('=');
    pastes = eq != std::string_view::npos;
    return std::string(action.substr(0, eq));
}

// A session as a user at the program has it: a paste goes only into a field the user can
// reach, a field is left (its leave check runs) when the user goes on to another control, and
// the field the user is in is left when the project is saved, as 保存 does.
std::unique_ptr<Page> userSession(const std::string& form, Edition edition,
                                  const std::vector<std::string>& actions) {
    std::unique_ptr<Page> page = createPage(form);
    page->setEdition(edition);
    TextBox* inField = nullptr;
    for (const std::string& action : actions) {
        bool pastes = false;
        Control* c = page->find(targetOf(action, pastes));
        if (!c) continue;
        if (pastes && (!reachable(*c) ||
                       (c->kind() == Kind::Text && static_cast<const TextBox&>(*c).locked())))
            continue;
        if (inField && c != inField) page->leave(*inField);
        inField = nullptr;
        runAction(*page, action);
        if (c->kind() == Kind::Text && action.rfind("leave:", 0) != 0)
            inField = static_cast<TextBox*>(c);
    }
    if (inField) page->leave(*inField);
    return page;
}

// What a control shows, without its look: a page may keep a look from an earlier run (Form14's
// report stays in red capitals after a refused elevation), which no input brings back.
bool sameContent(const ControlState& x, const ControlState& y) {
    return x.text == y.text && x.value == y.value && x.visible == y.visible &&
           x.enabled == y.enabled && x.items == y.items;
}

// A click of a calculate button must write the same on both pages and say the same; a result
// field that neither click writes may keep an older value. Every button of the page in turn
// (Command1, and the several of Form9, Form10, Form12, Form19).
std::string afterCalculations(Page& original, Page& restored) {
    std::string out;
    for (std::size_t k = 0; k < original.controls().size(); ++k) {
        Control& button = *original.controls()[k];
        if (button.kind() != Kind::Button) continue;
        const Page::Snapshot a = original.snapshot(), b = restored.snapshot();
        const std::size_t saidA = original.messages().size(), saidB = restored.messages().size();
        original.click(button);
        restored.click(*restored.controls()[k]);
        for (std::size_t i = 0; i < original.controls().size(); ++i) {
            const Control& x = *original.controls()[i];
            const Control& y = *restored.controls()[i];
            const bool written = !(x.state() == a.states[i]) || !(y.state() == b.states[i]);
            if (!written || sameContent(x.state(), y.state())) continue;
            out += "\n  " + button.name() + " → " + x.name() + ": \"" + x.text() + "\" / \"" +
                   y.text() + "\"";
            if (x.state().value != y.state().value) out += " (value)";
            if (x.visible() != y.visible()) out += " (visible)";
            if (x.enabled() != y.enabled()) out += " (enabled)";
        }
        std::vector<std::string> msgA, msgB;
        for (std::size_t i = saidA; i < original.messages().size(); ++i)
            msgA.push_back(original.messages()[i].text);
        for (std::size_t i = saidB; i < restored.messages().size(); ++i)
            msgB.push_back(restored.messages()[i].text);
        if (msgA != msgB) out += "\n  " + button.name() + ": the messages differ";
    }
    return out;
}

struct Case {
    std::string form;
    Edition edition;
};

class RoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(RoundTrip, RandomSessionsComeBackIdentical) {
    const std::string form = GetParam().form;
    const Edition edition = GetParam().edition;
    const std::uint64_t runs = envNumber("DAIMO_ROUND_TRIP_RUNS", 60);
    const std::uint64_t seed = envNumber("DAIMO_FUZZ_SEED", 1);
    const fuzz::Limits limits;
    int failures = 0;
    for (std::uint64_t r = 0; r < runs && failures < 3; ++r) {
        std::vector<std::string> actions;
        fuzz::randomRun(fuzz::makerOf(form, edition), fuzz::runSeed(seed, form, r), limits, nullptr,
                        &actions);
        std::unique_ptr<Page> original = userSession(form, edition, actions);

        Project saved;
        saved.edition = edition;
        saved.pages[form] = captureInputs(*original);
        const std::optional<std::string> bytes = serializeProject(saved);
        ASSERT_TRUE(bytes);
        auto read = parseProject(*bytes);
        ASSERT_TRUE(std::holds_alternative<Project>(read)) << std::get<std::string>(read);
        ASSERT_EQ(std::get<Project>(read), saved);
        auto restored = restorePages(std::get<Project>(read));
        if (const auto* error = std::get_if<std::string>(&restored)) {
            ++failures;
            ADD_FAILURE() << form << " run " << r << ": " << *error << joined(actions);
            continue;
        }
        Page& fresh = *std::get<RestoredPages>(restored).at(form);
        EXPECT_EQ(captureInputs(fresh), saved.pages[form]);
        const std::string diff = afterCalculations(*original, fresh);
        if (!diff.empty()) {
            ++failures;
            ADD_FAILURE() << form << " run " << r << " after the calculations:" << diff
                          << joined(actions);
        }
    }
}

// Every page in the 2002 edition, and those that have one in the current edition too.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const PageInfo& p : pageTable()) {
        out.push_back({p.form, Edition::Code2002});
        if (createPage(p.form)->hasCurrentEdition()) out.push_back({p.form, Edition::Current});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, RoundTrip, ::testing::ValuesIn(cases()), [](const auto& info) {
    return info.param.form + (info.param.edition == Edition::Current ? "_current" : "");
});

} // namespace
} // namespace daimo::project
