#include "fuzz/page_driver.h"

#include "app/driver.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "cli/cli.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace daimo::fuzz {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t Rng::below(std::size_t n) {
    return static_cast<std::size_t>(next() % n);
}

std::uint64_t runSeed(std::uint64_t seed, std::string_view form, std::uint64_t run) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a of the page name
    for (char c : form) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Rng mix(seed ^ h);
    mix.next();
    return mix.next() ^ (run * 0xD1B54A32D192ED03ull);
}

namespace {

// Whole texts that break naive readers and writers.
const std::vector<std::string>& specialTexts() {
    // clang-format off
    static const std::vector<std::string> texts = {
        "", " ", "  ", "\t", "\n", "\r\n", ".", "-", "+", "-.", "+.", "-0", "0", "00", "0.0",
        "-0.0", ".0", "0.", "1e400", "-1e400", "1e-400", "-1e-400", "1e308", "-1e308", "2e308",
        "1.7976931348623157e308", "1.7976931348623159e308", "4.9e-324", "2.2250738585072014e-308",
        "3.4028235e38", "3.5e38", "1.5e-45", "1e-46", "1d5", "1D-3", "1E+", "1e", "e5", ".e1",
        "1e-", "1.2.3", "12mm", "12 mm", "1 2", " 12 ", "\n5", "5\r\n", "1,234.5", "1,5", "１２３",
        "１．５", "−3", "3−", "－5", "NaN", "nan", "-nan", "inf", "-inf", "Infinity", "1.#INF",
        "1.#IND", "0x10", "0x1p3", "32767", "32767.5", "32766.5", "32768", "-32768", "-32768.5",
        "-32767.5", "-32769", "65535", "65536", "2147483647", "2147483648", "-2147483649",
        "9223372036854775808", "1e15", "999999999999999", "9999999999999999", "0.0000001", "1e-5",
        "0.00001", "0.5", ".5", "2.5", "3.5", "-2.5", "0.125", "2.675", "1e10", "-1e10", "1e20",
        "C30", "C", "c25", "HRB400", "HPB235", "HRB335", "混凝土", "一级", "二级", "三级", "四级", "abc", "A",
        "b", "D", "Ｃ３０", "中文123", "１", "％", "😀", "\u00A0", "\u3000", "'", "\"", "\\", "=", "a=b",
        ";", "0/0", "1/0", "1/3", "3/8", "5/0", "/", "//", "8/200", "10/", "/5", "1/2/3", "-1/2",
        "1e400/1", "\x01", "\x7f", "\u200B", "\uE010", "\uFEFF5", "5\u0301",
    };
    // clang-format on
    return texts;
}

// Values the tables and branches of the pages turn on: steel strengths, grades, bar
// diameters, spacings, dimensions, factors and the bounds between bands.
const std::vector<std::string>& typicalTexts() {
    // clang-format off
    static const std::vector<std::string> texts = {
        "210", "270", "300", "360", "435", "15", "20", "25", "30", "35", "40", "45", "50", "55",
        "60", "65", "70", "75", "80", "0.25", "0.5", "0.75", "1", "1.05", "1.2", "1.35", "1.5",
        "2", "3", "5", "6", "10", "17.5", "100", "200", "250", "400", "500", "1000", "1500",
        "2000", "3000", "3600", "4500", "6000", "8", "12", "14", "16", "18", "22", "28", "32",
        "150", "180", "0.2", "0.3", "0.8", "0.85", "0.9", "1.1", "1.4", "0.01", "0.1", "0.001",
    };
    // clang-format on
    return texts;
}

const std::vector<std::string>& alphabet() {
    // clang-format off
    static const std::vector<std::string> a = {
        "0", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8", "9",  "0", "1",  "5", "9",
        ".", ".",  "-",  "+",  "e",  "E",  "d",  "D", " ", "\t", "/", ",",  "a", "x",
        "C", "中", "级", "１", "．", "－", "　", "#", "%", "\\", "∞", "Ｅ",
    };
    // clang-format on
    return a;
}

std::string digits(Rng& rng, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + rng.below(10));
    return s;
}

std::string randomNumber(Rng& rng) {
    std::string s;
    if (rng.percent(20)) s += rng.percent(70) ? "-" : "+";
    if (rng.percent(85)) s += digits(rng, 1 + rng.below(rng.percent(80) ? 4 : 18));
    if (rng.percent(45)) s += "." + digits(rng, rng.below(rng.percent(80) ? 4 : 20));
    if (rng.percent(15)) {
        const char* marks[] = {"e", "E", "d", "D"};
        s += marks[rng.below(4)];
        if (rng.percent(50)) s += rng.percent(50) ? "-" : "+";
        s += digits(rng, rng.below(5));
    }
    return s;
}

// A number near a text of the page itself: scaled, negated, or rounded.
std::string nearby(Rng& rng, const std::string& seen) {
    double v = 0;
    try {
        v = valOf(seen);
    } catch (...) {
        return seen;
    }
    const double factors[] = {0, 0.5, 2, 10, 0.1, -1, 1.0001, 0.9999, 100, 1e-3, 1e6, 3};
    const double x = v * factors[rng.below(std::size(factors))] + (rng.percent(20) ? 1 : 0);
    try {
        return numText(x);
    } catch (...) {
        return seen;
    }
}

std::string longText(Rng& rng) {
    switch (rng.below(6)) {
    case 0:
        return digits(rng, 16 + rng.below(400));
    case 1:
        return std::string(310 + rng.below(100), '9');
    case 2:
        return "0." + std::string(300 + rng.below(100), '0') + "1";
    case 3:
        return "1" + std::string(300 + rng.below(30), '0') + "e-" + digits(rng, 3);
    case 4: {
        std::string s;
        for (std::size_t i = 0, n = 200 + rng.below(2000); i < n; ++i) s += rng.pick(alphabet());
        return s;
    }
    default: {
        const std::string unit = rng.pick(alphabet());
        std::string s;
        for (std::size_t i = 0, n = 2000 + rng.below(8000); i < n; ++i) s += unit;
        return s;
    }
    }
}

std::string randomChars(Rng& rng) {
    std::string s;
    for (std::size_t i = 0, n = 1 + rng.below(12); i < n; ++i) s += rng.pick(alphabet());
    return s;
}

std::string onePiece(Rng& rng, const std::vector<std::string>& seen) {
    const std::size_t r = rng.below(100);
    if (r < 28 && !seen.empty())
        return rng.percent(50) ? rng.pick(seen) : nearby(rng, rng.pick(seen));
    if (r < 42) return randomNumber(rng);
    if (r < 54) return rng.pick(typicalTexts());
    if (r < 75) return rng.pick(specialTexts());
    if (r < 80) return longText(rng);
    return randomChars(rng);
}

bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

bool hasText(const Control& c) {
    return c.kind() == Kind::Text || c.kind() == Kind::List;
}

std::string lower(std::string_view text) {
    std::string low(text);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return low;
}

std::string focusName(const Control* c) {
    return c ? c->name() : "(none)";
}

// The controls whose states differ, each as daimo-cli's JSON shows it.
std::string stateDiff(Page& page, const Page::Snapshot& a, const Page::Snapshot& b) {
    auto shown = [&page](const Page::Snapshot& s) {
        const Page::Snapshot now = page.snapshot();
        page.restore(s);
        nlohmann::json j = pageJson(page)["controls"];
        page.restore(now);
        return j;
    };
    const nlohmann::json before = shown(a), after = shown(b);
    std::string out;
    for (const auto& [name, state] : before.items())
        if (after.at(name) != state)
            out += " " + name + ": " +
                   state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " -> " +
                   after.at(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

} // namespace

std::string nastyText(Rng& rng, const std::vector<std::string>& seen) {
    std::string s = onePiece(rng, seen);
    if (rng.percent(12)) s += onePiece(rng, seen);
    if (rng.percent(4)) s = onePiece(rng, seen) + s;
    return s;
}

std::string nastyKeys(Rng& rng) {
    // clang-format off
    static const std::vector<std::string> keys = {
        "0",  "1",  "2",   "3",   "4",   "5",   "6",   "7",    "8",    "9",    ".",    "-",    "+",
        "/",  "a",  "b",   "c",   "d",   "A",   "B",   "D",    "e",    "E",    "x",    " ",    ",",
        "中", "１", "\\r", "\\r", "\\b", "\\b", "\\t", "\\\\", "\x16", "\x03", "\x18", "\x01",
    };
    // clang-format on
    std::string s;
    for (std::size_t i = 0, n = rng.below(rng.percent(90) ? 8 : 60); i < n; ++i)
        s += rng.pick(keys);
    return s;
}

bool showsNonsense(std::string_view text) {
    const std::string low = lower(text);
    for (const char* bad : {"nan", "inf", "1.#"})
        if (low.find(bad) != std::string::npos) return true;
    return false;
}

bool showsNonsense(std::string_view text, const std::vector<std::string>& userTexts) {
    if (!showsNonsense(text)) return false;
    std::vector<std::string> quoted;
    for (const std::string& u : userTexts)
        if (!u.empty() && showsNonsense(u)) quoted.push_back(u);
    std::sort(quoted.begin(), quoted.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // Each quoted text of the user's is blanked where it stands, the longest first; the test
    // ignores case, so the blanking does too.
    std::string low = lower(text);
    for (const std::string& u : quoted) {
        const std::string lu = lower(u);
        for (std::size_t at = low.find(lu); at != std::string::npos; at = low.find(lu, at + 1))
            low.replace(at, lu.size(), std::string(lu.size(), '\x01'));
    }
    return showsNonsense(low);
}

Limits limitsFromEnvironment() {
    Limits l;
    if (const char* ms = std::getenv("DAIMO_FUZZ_ACTION_MS"))
        l.actionSeconds = std::atof(ms) / 1000;
    if (const char* n = std::getenv("DAIMO_FUZZ_ACTIONS")) l.maxActions = std::max(1, std::atoi(n));
    return l;
}

void Tally::add(const Tally& o) {
    runs += o.runs;
    actions += o.actions;
    handlerActions += o.handlerActions;
    refused += o.refused;
    messages += o.messages;
}

PageMaker makerOf(const std::string& form, Edition edition) {
    return [form, edition] {
        auto page = createPage(form);
        if (page) page->setEdition(edition);
        return page;
    };
}

CheckedPage::CheckedPage(PageMaker make, bool strictActions, Limits limits)
    : make_(std::move(make)), strict_(strictActions), limits_(limits), page_(make_()) {}

CheckedPage::~CheckedPage() = default;

Finding CheckedPage::finding(std::string what) const {
    return Finding{std::move(what), actions_};
}

std::optional<Finding> CheckedPage::checkFresh() {
    if (!page_) return finding("no such page");
    for (const auto& c : page_->controls()) {
        if (showsNonsense(c->text())) return finding(c->name() + " starts with " + c->text());
        if (!validUtf8(c->text())) return finding(c->name() + " starts with broken UTF-8");
    }
    return std::nullopt;
}

std::optional<Finding> CheckedPage::apply(const std::string& action) {
    Page& page = *page_;
    const bool handler = action.rfind("click:", 0) == 0 || action.rfind("choose:", 0) == 0 ||
                         action.rfind("leave:", 0) == 0 ||
                         (action.rfind("type:", 0) != 0 && action.find('=') == std::string::npos);
    const Page::Snapshot before = page.snapshot();
    const std::size_t shown = page.messages().size();
    const int restores = page.restores();
    const int strays = page.strayExceptions();
    actions_.push_back(action);
    refused_.push_back(false);
    ++tally_.actions;

    std::optional<std::string> error;
    const auto start = std::chrono::steady_clock::now();
    try {
        error = runAction(page, action);
    } catch (const std::exception& e) {
        return finding(std::string("exception escaped the action: ") + e.what());
    } catch (...) {
        return finding("exception escaped the action");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > limits_.actionSeconds)
        return finding("the action took " + std::to_string(seconds) + " s");
    if (error) {
        if (strict_) return finding("the driver made an action the page refuses: " + *error);
        actions_.pop_back();
        refused_.pop_back();
        --tally_.actions;
        return std::nullopt;
    }
    if (page.strayExceptions() != strays)
        return finding("a handler let out an exception that is no CannotProceed: " +
                       page.lastStrayException());
    if (handler) ++tally_.handlerActions;
    tally_.messages += page.messages().size() - shown;

    if (page.restores() != restores) {
        refused_.back() = true;
        ++tally_.refused;
        // The states are what daimo-cli's JSON shows of each control; the JSON only names
        // the difference.
        const Page::Snapshot after = page.snapshot();
        if (after.states != before.states)
            return finding("a refused run changed the page:" + stateDiff(page, before, after));
        if (after.focus != before.focus)
            return finding("a refused run moved the focus: " + focusName(before.focus) + " -> " +
                           focusName(after.focus));
        if (page.messages().size() == shown || page.messages().back().icon != Icon::Critical)
            return finding("a refused run showed no critical message");
    }

    // What the handler wrote, and its messages: no nonsense, no broken text.
    if (handler) {
        std::vector<std::string> userTexts;
        for (std::size_t i = 0; i < page.controls().size(); ++i)
            if (hasText(*page.controls()[i])) userTexts.push_back(before.states[i].text);
        for (std::size_t i = 0; i < page.controls().size(); ++i) {
            const ControlState& now = page.controls()[i]->state();
            if (now == before.states[i]) continue;
            const std::string& name = page.controls()[i]->name();
            std::vector<const std::string*> texts{&now.text};
            for (const std::string& item : now.items) texts.push_back(&item);
            for (const std::string* t : texts) {
                if (showsNonsense(*t, userTexts)) return finding(name + " shows nonsense: " + *t);
                if (!validUtf8(*t)) return finding(name + " holds broken UTF-8");
            }
        }
        for (std::size_t m = shown; m < page.messages().size(); ++m) {
            const Message& msg = page.messages()[m];
            if (showsNonsense(msg.text, userTexts) || showsNonsense(msg.title, userTexts))
                return finding("a message shows nonsense: " + msg.title + ": " + msg.text);
            if (!validUtf8(msg.text) || !validUtf8(msg.title))
                return finding("a message holds broken UTF-8");
        }
    }
    return std::nullopt;
}

std::optional<Finding> CheckedPage::checkReplay() {
    auto fresh = make_();
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!refused_[i]) runAction(*fresh, actions_[i]);
    const Page::Snapshot a = page_->snapshot(), b = fresh->snapshot();
    if (a.states != b.states)
        return finding("the page differs from a replay without its refused actions:" +
                       stateDiff(*page_, a, b));
    const std::string focusA = focusName(a.focus), focusB = focusName(b.focus);
    if (focusA != focusB)
        return finding("the focus differs from a replay without its refused actions: " + focusA +
                       " -> " + focusB);
    return std::nullopt;
}

namespace {

// The next action of a random run, from what the page shows now.
class ActionMaker {
public:
    explicit ActionMaker(const Page& page) {
        for (const auto& c : page.controls()) {
            Control* p = c.get();
            if (!page.onPage(*p)) continue;
            if (p->kind() == Kind::Text) texts_.push_back(p);
            if (p->kind() == Kind::List) lists_.push_back(p);
            if (p->kind() == Kind::Button) buttons_.push_back(p);
            if (p->kind() == Kind::Option || p->kind() == Kind::Check) toggles_.push_back(p);
            if (p->kind() == Kind::List && p->handler) reactiveLists_.push_back(p);
            if (p->kind() == Kind::Text && static_cast<TextBox*>(p)->hasIntegerCheck())
                checked_.push_back(p);
            if (hasText(*p) && !p->text().empty()) seen_.push_back(p->text());
            for (const std::string& item : p->state().items) seen_.push_back(item);
        }
    }

    std::string next(Rng& rng) {
        for (;;) {
            const std::size_t r = rng.below(100);
            if (r < 34) {
                if (Control* c = pick(rng, rng.percent(80) ? texts_ : lists_))
                    return c->name() + "=" + nastyText(rng, seen_);
            } else if (r < 44) {
                if (Control* c = pick(rng, texts_))
                    return "type:" + c->name() + "=" + nastyKeys(rng);
            } else if (r < 66) {
                if (Control* c = pick(rng, buttons_)) return "click:" + c->name();
            } else if (r < 78) {
                if (Control* c = pick(rng, toggles_)) return "click:" + c->name();
            } else if (r < 86) {
                if (Control* c = pick(rng, lists_))
                    if (!c->state().items.empty())
                        return "choose:" + c->name() + "=" + rng.pick(c->state().items);
            } else if (r < 90) {
                // A list's reaction on a text that is no item of it.
                if (Control* c = pick(rng, reactiveLists_)) return "click:" + c->name();
            } else {
                if (Control* c = pick(rng, rng.percent(70) ? checked_ : texts_))
                    return "leave:" + c->name();
            }
        }
    }

    // Results go back into the fields, as a user copying them would.
    void learn(const Page& page, Rng& rng) {
        if (!rng.percent(10)) return;
        for (Control* c : texts_)
            if (static_cast<TextBox*>(c)->isResult() && !c->text().empty() && c->text().size() < 40)
                seen_.push_back(c->text());
        if (seen_.size() > 400) seen_.erase(seen_.begin() + 100, seen_.begin() + 200);
        (void)page;
    }

private:
    // Mostly a control the user can reach; now and then any.
    static Control* pick(Rng& rng, const std::vector<Control*>& from) {
        if (from.empty()) return nullptr;
        if (rng.percent(85)) {
            std::vector<Control*> open;
            for (Control* c : from)
                if (reachable(*c)) open.push_back(c);
            if (!open.empty()) return open[rng.below(open.size())];
        }
        return from[rng.below(from.size())];
    }

    std::vector<Control*> texts_, lists_, buttons_, toggles_, reactiveLists_, checked_;
    std::vector<std::string> seen_;
};

} // namespace

std::optional<Finding> randomRun(const PageMaker& make, std::uint64_t seed, const Limits& limits,
                                 Tally* tally, std::vector<std::string>* actions) {
    Rng rng(seed);
    CheckedPage checked(make, true, limits);
    std::optional<Finding> f = checked.checkFresh();
    if (!f) {
        ActionMaker maker(checked.page());
        const std::size_t count = 1 + rng.below(static_cast<std::size_t>(limits.maxActions));
        for (std::size_t i = 0; i < count && !f; ++i) {
            f = checked.apply(maker.next(rng));
            maker.learn(checked.page(), rng);
        }
        if (!f) f = checked.checkReplay();
    }
    if (actions) *actions = checked.actions();
    if (tally) {
        Tally t = checked.tally();
        t.runs = 1;
        tally->add(t);
    }
    return f;
}

std::string describe(const std::string& form, const Finding& f) {
    return form + ": " + f.what + "\n  actions: " +
           nlohmann::json(f.actions).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace daimo::fuzz
