// Calculations on the page models alone (no Qt): one click of each calculate button with the
// page's defaults, the whole handler with its report; and daimo-cli runs in process.
#include "cases.h"
#include "cli/cli.h"
#include "project/edition_compare.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using daimo::bench::Calculation;

void calculate(benchmark::State& state, const Calculation& calc) {
    const auto page = daimo::createPage(calc.form);
    daimo::Control* button = page->find(calc.button);
    const auto before = page->snapshot().states;
    page->click(*button);
    // A click that changes nothing would time an unreachable button.
    state.counters["changes"] = page->snapshot().states != before;
    for (auto _ : state) page->click(*button);
}

// One daimo-cli run per calculation, as the command line makes it: a fresh page, the click, and
// the printed report and result fields (or the JSON of the whole page).
void cliBatch(benchmark::State& state, bool json) {
    std::vector<std::vector<std::string>> runs;
    for (const Calculation& c : daimo::bench::calculations()) {
        std::vector<std::string> args;
        if (json) args.push_back("--json");
        args.push_back(c.form);
        args.push_back(c.button);
        runs.push_back(std::move(args));
    }
    std::ostringstream out, err;
    for (auto _ : state) {
        for (const auto& args : runs) {
            out.str({});
            err.str({});
            benchmark::DoNotOptimize(daimo::runCli(args, out, err));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
}

// daimo-cli --batch in process: rows of one page's default calculation (its first input field
// pasted with its own text, then its first button), each row on a fresh page, CSV in and out.
void batchRun(benchmark::State& state, const Calculation& calc) {
    const auto page = daimo::createPage(calc.form);
    std::string header = calc.button, cells = "1";
    for (const auto& c : page->controls()) {
        if (c->kind() != daimo::Kind::Text || !c->enabled() || !c->visible()) continue;
        const auto& box = static_cast<const daimo::TextBox&>(*c);
        if (box.isResult() || box.multiLine() || box.locked()) continue;
        header = c->name() + "," + header;
        cells = c->text() + "," + cells;
        break;
    }
    constexpr int rows = 1000;
    std::string csv = header + "\r\n";
    for (int i = 0; i < rows; ++i) csv += cells + "\r\n";
    const std::vector<std::string> args = {"--batch", "-", calc.form};
    std::ostringstream out, err;
    for (auto _ : state) {
        std::istringstream in(csv);
        out.str({});
        benchmark::DoNotOptimize(daimo::runCli(args, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// A fresh page from the registration table, as each batch row makes one.
void freshPage(benchmark::State& state, const std::string& form) {
    for (auto _ : state) benchmark::DoNotOptimize(daimo::createPage(form));
}

// 两版对比 of a page with its defaults: a fresh page in each edition, its calculate buttons, the
// result fields compared (what the view and daimo-cli --compare do).
void compareEditions(benchmark::State& state, const std::string& form) {
    for (auto _ : state) benchmark::DoNotOptimize(daimo::project::compareInputs(form, {}));
}

} // namespace

int main(int argc, char** argv) {
    for (const Calculation& c : daimo::bench::calculations())
        benchmark::RegisterBenchmark(("calc/" + c.form + "/" + c.button).c_str(), calculate, c)
            ->Unit(benchmark::kMicrosecond);
    std::string lastForm;
    for (const Calculation& c : daimo::bench::calculations()) {
        if (c.form == lastForm) continue; // the page's first button
        lastForm = c.form;
        benchmark::RegisterBenchmark(("batch/" + c.form).c_str(), batchRun, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("newPage/" + c.form).c_str(), freshPage, c.form)
            ->Unit(benchmark::kMicrosecond);
        if (daimo::createPage(c.form)->hasCurrentEdition())
            benchmark::RegisterBenchmark(("compare/" + c.form).c_str(), compareEditions, c.form)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("cli/text", cliBatch, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cli/json", cliBatch, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
