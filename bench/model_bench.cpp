// Calculations on the page models alone (no Qt): one click of each calculate button with the
// page's defaults, the whole handler with its report; and daimo-cli runs in process.
#include "cases.h"
#include "cli/cli.h"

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

} // namespace

int main(int argc, char** argv) {
    for (const Calculation& c : daimo::bench::calculations())
        benchmark::RegisterBenchmark(("calc/" + c.form + "/" + c.button).c_str(), calculate, c)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cli/text", cliBatch, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cli/json", cliBatch, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
