#pragma once
// The page tests' one fixture: a page driven by the same actions as daimo-cli, its texts, and
// the check that a refused run leaves the page exactly as it was.
#include "app/driver.h"
#include "app/menu.h"
#include "app/page.h"
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace daimo::test {

// A fresh page of form in the given code edition after the actions.
inline std::unique_ptr<Page> pageAfter(const std::string& form,
                                       const std::vector<std::string>& actions,
                                       Edition edition = Edition::Code2002) {
    auto page = createPage(form);
    EXPECT_TRUE(page) << form;
    if (!page) return page;
    page->setEdition(edition);
    for (const std::string& a : actions) {
        auto error = runAction(*page, a);
        EXPECT_FALSE(error) << *error;
    }
    return page;
}

inline std::string textOf(const Page& page, const std::string& name) {
    const Control* c = page.find(name);
    EXPECT_TRUE(c) << name;
    return c ? c->text() : std::string();
}

// Runs the action on the page and checks that it added exactly one critical message (with the
// given text and title, where given) and left every control and the focus as they were.
inline void expectRefusedOn(Page& page, const std::string& action, const char* text = nullptr,
                            const char* title = nullptr) {
    const auto before = pageJson(page);
    const std::size_t shown = page.messages().size();
    auto error = runAction(page, action);
    ASSERT_FALSE(error) << *error;
    const auto after = pageJson(page);
    EXPECT_EQ(after["controls"], before["controls"]);
    EXPECT_EQ(after["focus"], before["focus"]);
    ASSERT_EQ(page.messages().size(), shown + 1);
    const Message& m = page.messages().back();
    if (text) {
        EXPECT_EQ(m.text, text);
    }
    if (title) {
        EXPECT_EQ(m.title, title);
    }
    EXPECT_EQ(m.icon, Icon::Critical);
}

// The same on a fresh page prepared by setup.
inline void expectRefused(const std::string& form, const std::vector<std::string>& setup,
                          const std::string& action, const std::string& text,
                          const std::string& title) {
    auto page = pageAfter(form, setup);
    ASSERT_TRUE(page);
    expectRefusedOn(*page, action, text.c_str(), title.c_str());
}

// The same after a first good run of the button, which fills the results, so that a restored
// page differs from a fresh one.
inline void expectRefusedAfterARun(const std::string& form, const std::vector<std::string>& inputs,
                                   const std::string& button = "Command1") {
    auto page = pageAfter(form, {button});
    ASSERT_TRUE(page);
    for (const std::string& a : inputs) ASSERT_FALSE(runAction(*page, a)) << a;
    expectRefusedOn(*page, button);
}

// A run that must be refused: the inputs that lead to it and the message it shows (null: any).
struct Refusal {
    const char* name;
    std::vector<std::string> inputs;
    const char* text = nullptr;
    const char* title = nullptr;
};

inline std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) {
    return info.param.name;
}

} // namespace daimo::test
