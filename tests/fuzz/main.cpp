// daimo-fuzz: random sessions on pages, for long runs. A fault prints the actions that led to
// it and the command that repeats the very run.
//
//   daimo-fuzz [--seed S] [--runs N] [--first R] [--actions K] [--action-ms MS]
//              [--edition 2002|current] [--sessions] all | PAGE ...
//
// --sessions prints each run's actions instead of the tallies, one line per run: the page, a
// tab and the actions as a JSON array (tools/diffrun.sh replays them through daimo-cli).
#include "app/menu.h"
#include "fuzz/page_driver.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace daimo::fuzz;

// What a crash report names: the run in progress, written by the signal handler.
char current[256] = "";

extern "C" void onCrash(int sig) {
    const char head[] = "\ndaimo-fuzz: crashed in ";
    (void)!write(2, head, sizeof head - 1);
    (void)!write(2, current, std::strlen(current));
    (void)!write(2, "\n", 1);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

int usage() {
    std::cerr << "usage: daimo-fuzz [--seed S] [--runs N] [--first R] [--actions K] "
                 "[--action-ms MS] [--edition 2002|current] [--sessions] all | PAGE ...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1, runs = 1000, first = 0;
    Limits limits = limitsFromEnvironment();
    std::vector<std::string> forms;
    bool sessions = false;
    daimo::Edition edition = daimo::Edition::Code2002;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--seed" && (v = value())) {
            seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--runs" && (v = value())) {
            runs = std::strtoull(v, nullptr, 10);
        } else if (a == "--first" && (v = value())) {
            first = std::strtoull(v, nullptr, 10);
        } else if (a == "--actions" && (v = value())) {
            limits.maxActions = std::max(1, std::atoi(v));
        } else if (a == "--action-ms" && (v = value())) {
            limits.actionSeconds = std::atof(v) / 1000;
        } else if (a == "--edition" && (v = value())) {
            const auto e = daimo::parseEdition(v);
            if (!e) return usage();
            edition = *e;
        } else if (a == "--sessions") {
            sessions = true;
        } else if (a == "all") {
            for (const daimo::PageInfo& p : daimo::pageTable()) forms.push_back(p.form);
        } else if (!a.empty() && a[0] != '-' && daimo::pageInfo(a)) {
            forms.push_back(a);
        } else {
            return usage();
        }
    }
    if (forms.empty()) return usage();
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onCrash);

    int faults = 0;
    for (const std::string& form : forms) {
        Tally tally;
        int pageFaults = 0;
        const auto start = std::chrono::steady_clock::now();
        const PageMaker make = makerOf(form, edition);
        for (std::uint64_t r = first; r < first + runs; ++r) {
            std::snprintf(current, sizeof current,
                          "%s run %llu: daimo-fuzz --seed %llu --first %llu --runs 1 %s",
                          form.c_str(), static_cast<unsigned long long>(r),
                          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(r),
                          form.c_str());
            Tally one;
            std::vector<std::string> actions;
            const auto f = randomRun(make, runSeed(seed, form, r), limits, &one, &actions);
            tally.add(one);
            if (sessions)
                std::cout << form << '\t'
                          << nlohmann::json(actions).dump(-1, ' ', false,
                                                          nlohmann::json::error_handler_t::replace)
                          << '\n';
            if (f) {
                ++pageFaults;
                if (sessions) continue;
                std::cout << "FAULT " << describe(form, *f) << "\n  repeat: " << current << "\n";
            }
        }
        if (sessions) {
            faults += pageFaults;
            continue;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << form << ": " << tally.runs << " runs, " << tally.actions << " actions ("
                  << tally.handlerActions << " with handlers), " << tally.refused << " refused, "
                  << tally.messages << " messages, " << pageFaults << " faults, " << seconds << " s"
                  << std::endl;
        faults += pageFaults;
    }
    return faults ? 1 : 0;
}
