#pragma once
// Random user sessions on a page, checked after every action: nothing escapes a handler, every
// handler ends in time, nothing the page writes shows nan or inf, and a run that could not
// proceed leaves the page as it was. Actions are daimo-cli's, so a finding replays as a
// command line or a golden case.
#include "app/page.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daimo::fuzz {

// splitmix64: the same sequence on every machine and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::size_t below(std::size_t n); // 0 .. n-1; n > 0
    bool percent(int p) { return below(100) < static_cast<std::size_t>(p); }
    template <class T> const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }

private:
    std::uint64_t state_;
};

// The seed of one run, from the session's seed, the page and the run's number.
std::uint64_t runSeed(std::uint64_t seed, std::string_view form, std::uint64_t run);

// Texts a user may type or paste: numbers of every shape, huge and tiny magnitudes, signs,
// points, exponents, blanks, letters, CJK and full-width characters, long runs. `seen` adds
// texts of the page itself (defaults, list items, results) and numbers near them.
std::string nastyText(Rng& rng, const std::vector<std::string>& seen);
// Keys for a type: action, escaped as daimo-cli writes them (\r Enter, \b Backspace).
std::string nastyKeys(Rng& rng);

// Numeric nonsense in a text: "nan", "inf" in any case, "1.#" (1.#INF, 1.#IND, 1.#QNAN).
bool showsNonsense(std::string_view text);
// The same after blanking out the user's own texts, which a report may quote.
bool showsNonsense(std::string_view text, const std::vector<std::string>& userTexts);

struct Limits {
    double actionSeconds = 2.0; // wall time of one action
    int maxActions = 24;        // actions of one random run
};

// Limits from DAIMO_FUZZ_ACTION_MS and DAIMO_FUZZ_ACTIONS, where set.
Limits limitsFromEnvironment();

struct Finding {
    std::string what;                 // what went wrong, at which action
    std::vector<std::string> actions; // the actions up to and including the faulty one
};

// Counts of one or more runs.
struct Tally {
    std::uint64_t runs = 0;
    std::uint64_t actions = 0;
    std::uint64_t handlerActions = 0; // clicks, choices, leaves
    std::uint64_t refused = 0;        // actions that could not proceed and were restored
    std::uint64_t messages = 0;
    void add(const Tally& o);
};

// Makes a fresh page (createPage of a form, or a test's own page).
using PageMaker = std::function<std::unique_ptr<Page>()>;
PageMaker makerOf(const std::string& form, Edition edition = Edition::Code2002);

// Drives one page by actions and checks the page after each one.
class CheckedPage {
public:
    // strictActions: an action that names nothing on the page is a fault of the generator;
    // otherwise (bytes from a fuzzer) it is skipped as daimo-cli would refuse it.
    explicit CheckedPage(PageMaker make, bool strictActions = true, Limits limits = Limits{});
    ~CheckedPage();
    Page& page() { return *page_; }

    // The fresh page's own texts.
    std::optional<Finding> checkFresh();
    // Runs one action; a finding when any check fails.
    std::optional<Finding> apply(const std::string& action);
    // Replays the actions that ran, without those that were refused, on a fresh page: the
    // result must be the same page, since a refused action changed nothing.
    std::optional<Finding> checkReplay();

    const std::vector<std::string>& actions() const { return actions_; }
    const Tally& tally() const { return tally_; }

private:
    Finding finding(std::string what) const;

    PageMaker make_;
    bool strict_;
    Limits limits_;
    std::unique_ptr<Page> page_;
    std::vector<std::string> actions_;
    std::vector<bool> refused_;
    Tally tally_;
};

// One random run of up to limits.maxActions actions on a fresh page; `actions`, when given,
// receives every action the run made, so the session can be replayed elsewhere.
std::optional<Finding> randomRun(const PageMaker& make, std::uint64_t seed, const Limits& limits,
                                 Tally* tally = nullptr,
                                 std::vector<std::string>* actions = nullptr);

// A finding as text: the page, what went wrong, and the actions as a JSON array (the golden
// cases' "actions").
std::string describe(const std::string& form, const Finding& f);

} // namespace daimo::fuzz
