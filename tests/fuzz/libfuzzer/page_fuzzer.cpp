// libFuzzer target: a whole page session from the fuzzer's bytes. The first byte picks the
// page; then each action is an event kind, a control and, for texts and keys, raw bytes (also
// broken UTF-8, which the driver refuses as daimo-cli does) or a nasty text. The page is checked
// after every action as in the random sessions.
#include "app/menu.h"
#include "fuzz/page_driver.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace daimo;
using namespace daimo::fuzz;

struct Controls {
    std::vector<const Control*> texts, lists, clickables, reactiveLists;
};

Controls controlsOf(const Page& page) {
    Controls c;
    for (const auto& p : page.controls()) {
        const Kind k = p->kind();
        if (k == Kind::Text) c.texts.push_back(p.get());
        if (k == Kind::List) c.lists.push_back(p.get());
        if (k == Kind::Button || k == Kind::Option || k == Kind::Check)
            c.clickables.push_back(p.get());
        if (k == Kind::List && p->handler) c.reactiveLists.push_back(p.get());
    }
    return c;
}

const Control* pick(FuzzedDataProvider& in, const std::vector<const Control*>& from) {
    if (from.empty()) return nullptr;
    return from[in.ConsumeIntegralInRange<std::size_t>(0, from.size() - 1)];
}

std::string textFrom(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeRandomLengthString(80);
    Rng rng(in.ConsumeIntegral<std::uint64_t>());
    return nastyText(rng, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto& pages = pageTable();
    const std::string form =
        pages[in.ConsumeIntegralInRange<std::size_t>(0, pages.size() - 1)].form;
    Limits limits;
    limits.actionSeconds = 10; // instrumented code is slow; libFuzzer's -timeout catches hangs
    CheckedPage checked(makerOf(form), false, limits);
    std::optional<Finding> f = checked.checkFresh();
    const Controls c = controlsOf(checked.page());
    for (int n = 0; n < 48 && !f && in.remaining_bytes() > 0; ++n) {
        std::string action;
        const Control* target = nullptr;
        switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
        case 1:
            target = pick(in, in.ConsumeBool() ? c.texts : c.lists);
            if (target) action = target->name() + "=" + textFrom(in);
            break;
        case 2:
            if ((target = pick(in, c.texts)))
                action = "type:" + target->name() + "=" + textFrom(in);
            break;
        case 3:
        case 4:
            if ((target = pick(in, c.clickables))) action = "click:" + target->name();
            break;
        case 5:
            if ((target = pick(in, c.lists)) && !target->state().items.empty()) {
                const auto& items = target->state().items;
                action = "choose:" + target->name() + "=" +
                         items[in.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
            }
            break;
        case 6:
            if ((target = pick(in, c.texts))) action = "leave:" + target->name();
            break;
        default:
            if ((target = pick(in, c.reactiveLists))) action = "click:" + target->name();
        }
        if (!action.empty()) f = checked.apply(action);
    }
    if (!f) f = checked.checkReplay();
    if (f) {
        std::fprintf(stderr, "%s\n", describe(form, *f).c_str());
        std::abort();
    }
    return 0;
}
