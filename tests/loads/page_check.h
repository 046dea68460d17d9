#pragma once
// Helpers for driving a page by the same actions as daimo-cli.
#include "app/driver.h"
#include "app/menu.h"
#include "app/page.h"
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace daimo::test {

inline std::unique_ptr<Page> pageAfter(const std::string& form,
                                       const std::vector<std::string>& actions) {
    auto page = createPage(form);
    EXPECT_TRUE(page) << form;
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

// Runs the action on a page prepared by setup and checks that it showed exactly one critical
// message with the given text and title and left every control and the focus as they were.
inline void expectRefused(const std::string& form, const std::vector<std::string>& setup,
                          const std::string& action, const std::string& text,
                          const std::string& title) {
    auto page = pageAfter(form, setup);
    const auto before = pageJson(*page);
    const std::size_t shown = page->messages().size();
    auto error = runAction(*page, action);
    ASSERT_FALSE(error) << *error;
    const auto after = pageJson(*page);
    EXPECT_EQ(after["controls"], before["controls"]);
    EXPECT_EQ(after["focus"], before["focus"]);
    ASSERT_EQ(page->messages().size(), shown + 1);
    const Message& m = page->messages().back();
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.icon, Icon::Critical);
}

// A run that must be refused: the inputs that lead to it and the message it shows.
struct Refusal {
    const char* name;
    std::vector<std::string> inputs;
    const char* text;
    const char* title;
};

inline std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) {
    return info.param.name;
}

} // namespace daimo::test
