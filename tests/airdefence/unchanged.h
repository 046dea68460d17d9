#pragma once
// Shared check of the air-defence page tests: a run that cannot go on leaves the page exactly
// as it was (every control and the focus) and adds one critical message.
#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace airdefence_test {

struct Blocked {
    const char* what;                // test name
    std::vector<std::string> inputs; // actions before the failing click
};

inline std::string blockedName(const ::testing::TestParamInfo<Blocked>& info) {
    return info.param.what;
}

// A first run fills the results, so a restored page differs from a fresh one.
inline void expectUnchanged(const char* form, const Blocked& b, const char* button = "Command1") {
    auto page = daimo::createPage(form);
    ASSERT_TRUE(page);
    ASSERT_FALSE(daimo::runAction(*page, button));
    for (const std::string& a : b.inputs) ASSERT_FALSE(daimo::runAction(*page, a)) << a;
    const auto before = daimo::pageJson(*page);
    ASSERT_FALSE(daimo::runAction(*page, button));
    const auto after = daimo::pageJson(*page);
    EXPECT_EQ(before["controls"], after["controls"]);
    EXPECT_EQ(before["focus"], after["focus"]);
    ASSERT_EQ(after["messages"].size(), before["messages"].size() + 1);
    EXPECT_EQ(after["messages"].back()["icon"], "critical");
}

} // namespace airdefence_test
