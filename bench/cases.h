#pragma once
// The calculations the benchmarks run: every button of every page, with the page's defaults.
#include "app/menu.h"

#include <string>
#include <vector>

namespace daimo::bench {

struct Calculation {
    std::string form;
    std::string button;
};

inline std::vector<Calculation> calculations() {
    std::vector<Calculation> out;
    for (const PageInfo& info : pageTable()) {
        const auto page = createPage(info.form);
        for (const auto& c : page->controls())
            if (c->kind() == Kind::Button) out.push_back({info.form, c->name()});
    }
    return out;
}

} // namespace daimo::bench
