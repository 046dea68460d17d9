// daimo-bench: runs the whole measurement and prints its figures against the targets.
//
// Processes (offscreen platform, medians over repeated runs, the two programs interleaved):
// start-up of daimo and of the baseline to their first paint, the first menu choice in a fresh
// process, peak resident memory once every page exists, daimo-cli processes per second, and
// the peak memory and rate of a batch of a million rows.
// In process: the model and Qt benchmarks (Google Benchmark, JSON read back here).
//
//   daimo-bench [--runs N] [--quick]
//
// Exit status 0 when every target is met, 1 when one is missed, 2 when a measurement failed.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Run {
    bool ok = false;
    double ms = 0;     // to the "first paint" line, or to the exit without one expected
    double maxRss = 0; // MiB, from the kernel's account of the finished child
};

// Starts argv with standard output on a pipe (standard error thrown away). With a marker, the
// time is taken when the marker line arrives; otherwise when the child has ended.
Run spawn(const std::vector<std::string>& args, const char* marker) {
    Run run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto t0 = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string out;
    std::optional<Clock::time_point> seen;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (marker && !seen && out.find(marker) != std::string::npos) seen = Clock::now();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = Clock::now();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!marker || seen);
    run.ms = std::chrono::duration<double, std::milli>((marker && seen ? *seen : end) - t0).count();
    run.maxRss = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string readAll(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Medians of a Google Benchmark program, by name without its iterations/repeats/manual_time
// parts, in milliseconds; counters beside them.
struct Medians {
    std::map<std::string, double> ms;
    std::map<std::string, json> entry;
    json context;
};

std::string shortName(const std::string& runName) {
    std::string out;
    std::stringstream in(runName);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.find(':') != std::string::npos || part == "manual_time") continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

std::optional<Medians> benchmarks(const std::string& program, const std::string& extra) {
    std::string text =
        readAll("'" + program + "' --benchmark_format=json " + extra + " 2>/dev/null");
    // Aggregates of a constant counter come out as NaN, which JSON does not have.
    for (const char* bad : {"-nan", "nan", "NaN", "-inf", "inf", "Infinity"}) {
        const std::string from = std::string(": ") + bad, to = ": null";
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            const char next = at + from.size() < text.size() ? text[at + from.size()] : '\n';
            if (next == ',' || next == '\n' || next == '}') text.replace(at, from.size(), to);
            at += to.size();
        }
    }
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("benchmarks")) return std::nullopt;
    Medians m;
    m.context = j["context"];
    static const std::map<std::string, double> unit = {
        {"ns", 1e-6}, {"us", 1e-3}, {"ms", 1.0}, {"s", 1e3}};
    for (const json& b : j["benchmarks"]) {
        if (b.value("aggregate_name", "") != "median") continue;
        if (b.contains("error_occurred") && b["error_occurred"].get<bool>()) continue;
        const std::string name = shortName(b["run_name"].get<std::string>());
        m.ms[name] = b["real_time"].get<double>() * unit.at(b["time_unit"].get<std::string>());
        m.entry[name] = b;
    }
    return m;
}

std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

struct Target {
    std::string what;
    std::string figure;
    std::string limit;
    bool met;
};

} // namespace

int main(int argc, char** argv) {
    int runs = 21;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--quick"))
            quick = true;
        else {
            std::cerr << "usage: daimo-bench [--runs N] [--quick]\n";
            return 2;
        }
    }
    if (quick) runs = std::min(runs, 5);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::string daimo = DAIMO_EXE, baseline = BASELINE_EXE, cli = CLI_EXE;
    const std::string flag = "--exit-after-first-paint";
    bool failed = false;

    // Start-up, first choice in a fresh process and memory, interleaved so drift hits all.
    std::vector<double> tDaimo, tBase, tAll, mDaimo, mBase, mAll;
    for (int i = -3; i < runs; ++i) { // three warm-up rounds fill the page cache
        const Run b = spawn({baseline, flag}, "first paint");
        const Run d = spawn({daimo, flag}, "first paint");
        const Run a = spawn({daimo, flag + "=Form1"}, "first paint");
        if (!b.ok || !d.ok || !a.ok) {
            std::cerr << "daimo-bench: a start-up run failed\n";
            return 2;
        }
        if (i < 0) continue;
        tBase.push_back(b.ms), tDaimo.push_back(d.ms), tAll.push_back(a.ms);
        mBase.push_back(b.maxRss), mDaimo.push_back(d.maxRss), mAll.push_back(a.maxRss);
    }
    const double startBase = median(tBase), startDaimo = median(tDaimo), startAll = median(tAll);
    const double memBase = median(mBase), memDaimo = median(mDaimo), memAll = median(mAll);

    // daimo-cli processes, one per calculation of the in-process batch.
    std::vector<std::pair<std::string, std::string>> calcs;
    std::string everyForm;
    {
        std::stringstream list(readAll("'" + cli + "' --list"));
        std::string line;
        while (std::getline(list, line)) {
            const std::string form = line.substr(0, line.find('\t'));
            everyForm += (everyForm.empty() ? "" : ",") + form;
            const json page = json::parse(readAll("'" + cli + "' --json " + form), nullptr, false);
            if (page.is_discarded()) continue;
            for (const auto& [name, c] : page["controls"].items())
                if (c["kind"] == "button") calcs.emplace_back(form, name);
        }
    }
    const int cliRounds = quick ? 1 : 5;
    std::vector<double> cliRates;
    for (int r = 0; r < cliRounds; ++r) {
        const auto t0 = Clock::now();
        for (const auto& [form, button] : calcs)
            if (!spawn({cli, form, button}, nullptr).ok) failed = true;
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        cliRates.push_back(static_cast<double>(calcs.size()) / s);
    }
    const double cliProcessRate = median(cliRates);

    // Memory once every page has been shown (its widgets made and painted) in one session.
    std::vector<double> mShown;
    for (int i = 0; i < (quick ? 3 : 7); ++i) {
        const Run r = spawn({daimo, flag + "=" + everyForm}, "first paint");
        if (!r.ok) failed = true;
        mShown.push_back(r.maxRss);
    }
    const double memShown = median(mShown);

    // A huge batch in a fresh process, to a CSV and to an .xlsx file: its peak memory (which
    // must not grow with the rows) and its rate. Form1's default calculation, its first field
    // varied row by row.
    const int hugeRows = quick ? 100000 : 1000000;
    double hugeMem[2] = {0, 0}, hugeRate[2] = {0, 0};
    {
        char folder[] = "/tmp/daimo-bench-XXXXXX";
        if (!mkdtemp(folder)) {
            std::cerr << "daimo-bench: no temporary folder\n";
            return 2;
        }
        const std::string dir = folder, cases = dir + "/cases.csv";
        {
            std::ofstream f(cases);
            f << "Text1\n";
            for (int i = 0; i < hugeRows; ++i) f << 300 + i % 200 << "\n";
        }
        const char* outputs[2] = {"/out.csv", "/out.xlsx"};
        for (int k = 0; k < 2; ++k) {
            const auto t0 = Clock::now();
            const Run r =
                spawn({cli, "--batch", cases, "--output", dir + outputs[k], "Form1"}, nullptr);
            const double s = std::chrono::duration<double>(Clock::now() - t0).count();
            if (!r.ok) failed = true;
            hugeMem[k] = r.maxRss;
            hugeRate[k] = hugeRows / s;
            std::remove((dir + outputs[k]).c_str());
        }
        std::remove(cases.c_str());
        rmdir(folder);
    }

    // In process.
    // Repetitions in random order: a slow spell of the machine then spreads over all pages
    // instead of making one page's median, and a page's first visit finds the caches as other
    // pages left them, as it does in use.
    const std::string each = " --benchmark_report_aggregates_only=true"
                             " --benchmark_enable_random_interleaving=true";
    const auto model = benchmarks(MODEL_BENCH, std::string("--benchmark_repetitions=") +
                                                   (quick ? "3" : "9") + each);
    const auto gui = benchmarks(GUI_BENCH, std::string("--benchmark_repetitions=") +
                                               (quick ? "3" : "15") + each);
    if (!model || !gui) {
        std::cerr << "daimo-bench: a benchmark program failed\n";
        return 2;
    }
    auto at = [](const Medians& m, const std::string& name) {
        auto it = m.ms.find(name);
        return it == m.ms.end() ? -1.0 : it->second;
    };
    auto entryOf = [](const Medians& m, const std::string& name) {
        auto it = m.entry.find(name);
        return it == m.entry.end() ? json::object() : it->second;
    };

    // Per page.
    std::vector<std::string> forms;
    for (const auto& [form, button] : calcs)
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    double worstFirst = 0, worstSwitch = 0, worstVisit = 0, worstCalc = 0, worstQt = 0;
    double worstPainted = 0;
    std::string worstFirstForm, worstSwitchForm, worstVisitForm, worstCalcName, worstQtName;
    std::ostringstream pages;
    pages << "| page | first menu choice | first visit | switch | calculation, model | "
             "calculation, Qt | calculation, Qt, painted |\n"
             "|---|---:|---:|---:|---:|---:|---:|\n";
    for (const std::string& form : forms) {
        const double first = at(*gui, "firstChoice/" + form);
        const double visit = at(*gui, "firstVisit/" + form);
        const double sw = at(*gui, "switch/" + form);
        if (first < 0 || visit < 0 || sw < 0) failed = true;
        if (first > worstFirst) worstFirst = first, worstFirstForm = form;
        if (visit > worstVisit) worstVisit = visit, worstVisitForm = form;
        if (sw > worstSwitch) worstSwitch = sw, worstSwitchForm = form;
        double calc = 0, qt = 0, painted = 0;
        std::string calcName, qtName;
        for (const auto& [f, button] : calcs) {
            if (f != form) continue;
            const std::string name = form + "/" + button;
            const double c = at(*model, "calc/" + name), q = at(*gui, "qtCalc/" + name);
            const double p = at(*gui, "qtCalcPainted/" + name);
            if (c < 0 || q < 0 || p < 0) failed = true;
            const json e = entryOf(*model, "calc/" + name);
            if (e.value("changes", 1.0) == 0) {
                std::cerr << "daimo-bench: " << name << " changes nothing\n";
                failed = true;
            }
            if (c > calc) calc = c, calcName = name;
            if (q > qt) qt = q, qtName = name;
            painted = std::max(painted, p);
        }
        if (calc > worstCalc) worstCalc = calc, worstCalcName = calcName;
        if (qt > worstQt) worstQt = qt, worstQtName = qtName;
        worstPainted = std::max(worstPainted, painted);
        pages << "| " << form << " | " << fixed(first, 1) << " ms | " << fixed(visit, 2) << " ms | "
              << fixed(sw, 2) << " ms | " << fixed(calc * 1000, 1) << " µs | "
              << fixed(qt * 1000, 1) << " µs | " << fixed(painted, 2) << " ms |\n";
    }

    // daimo-cli --batch: cases per second of each page's default calculation, and what making
    // the fresh page of each row costs.
    double worstBatch = -1, worstNewPage = 0;
    std::string worstBatchForm, worstNewPageForm;
    for (const std::string& form : forms) {
        const double rate = entryOf(*model, "batch/" + form).value("items_per_second", 0.0);
        const double made = at(*model, "newPage/" + form);
        if (rate <= 0 || made < 0) failed = true;
        if (worstBatch < 0 || rate < worstBatch) worstBatch = rate, worstBatchForm = form;
        if (made > worstNewPage) worstNewPage = made, worstNewPageForm = form;
    }
    // 两版对比 per page with a current edition (both runs and the table).
    double worstCompare = 0;
    std::string worstCompareForm;
    for (const std::string& form : forms) {
        const double c = at(*model, "compare/" + form);
        if (c < 0) continue; // no current edition: nothing to compare
        if (c > worstCompare) worstCompare = c, worstCompareForm = form;
    }
    const double cliText = entryOf(*model, "cli/text").value("items_per_second", 0.0);
    const double cliJson = entryOf(*model, "cli/json").value("items_per_second", 0.0);
    const std::string qt = gui->context.value("qt", "unknown");

    const std::vector<Target> targets = {
        {"start-up to the first paint, daimo / baseline",
         fixed(startDaimo, 1) + " / " + fixed(startBase, 1) +
             " ms = " + fixed(startDaimo / startBase, 2) + " ×",
         "≤ 1.2 ×", startDaimo <= 1.2 * startBase},
        {"first menu choice, in process (worst page: " + worstFirstForm + ")",
         fixed(worstFirst, 1) + " ms", "≤ 50 ms", worstFirst <= 50},
        {"first menu choice, fresh process (Form1; start-up to its paint less plain start-up)",
         fixed(startAll - startDaimo, 1) + " ms", "≤ 50 ms", startAll - startDaimo <= 50},
        {"page switch, page seen before (worst: " + worstSwitchForm + ")",
         fixed(worstSwitch, 2) + " ms", "≤ 5 ms", worstSwitch <= 5},
        {"page switch, first visit after the first choice (worst: " + worstVisitForm + ")",
         fixed(worstVisit, 2) + " ms", "≤ 5 ms", worstVisit <= 5},
        {"calculation, model (worst: " + worstCalcName + ")", fixed(worstCalc * 1000, 1) + " µs",
         "≤ 1 ms", worstCalc <= 1},
        {"calculation through the Qt page (worst: " + worstQtName + ")",
         fixed(worstQt * 1000, 1) + " µs", "≤ 1 ms", worstQt <= 1},
        {"daimo-cli --batch, default calculations per second on one core (worst: " +
             worstBatchForm + ")",
         fixed(worstBatch, 0), "≥ 10000", worstBatch >= 10000},
        {"peak resident memory of a batch of " + std::to_string(hugeRows) +
             " rows, CSV / .xlsx output",
         fixed(hugeMem[0], 1) + " / " + fixed(hugeMem[1], 1) + " MiB", "≤ 64 MiB",
         hugeMem[0] <= 64 && hugeMem[1] <= 64},
        {"两版对比 of a page, both editions and the table (worst: " + worstCompareForm + ")",
         fixed(worstCompare * 1000, 1) + " µs", "≤ 5 ms", worstCompare > 0 && worstCompare <= 5},
        {"peak resident memory, every page made, daimo / baseline",
         fixed(memAll, 1) + " / " + fixed(memBase, 1) + " MiB = " + fixed(memAll / memBase, 2) +
             " ×",
         "≤ 1.5 ×", memAll <= 1.5 * memBase},
    };

    std::cout << "Machine: " << std::thread::hardware_concurrency() << " CPUs, " << cpuModel()
              << ", Qt " << qt << "; medians of " << runs << " process runs.\n\n";
    std::cout << "| target | figure | limit | met |\n|---|---:|---:|---|\n";
    bool allMet = true;
    for (const Target& t : targets) {
        std::cout << "| " << t.what << " | " << t.figure << " | " << t.limit << " | "
                  << (t.met ? "yes" : "**no**") << " |\n";
        allMet = allMet && t.met;
    }
    std::cout << "\n| other figure | value |\n|---|---:|\n"
              << "| start-up of daimo to its first paint with Form1 chosen | " << fixed(startAll, 1)
              << " ms |\n"
              << "| peak resident memory, daimo without pages | " << fixed(memDaimo, 1)
              << " MiB |\n"
              << "| peak resident memory, every page shown once, daimo / baseline | "
              << fixed(memShown, 1) << " / " << fixed(memBase, 1)
              << " MiB = " << fixed(memShown / memBase, 2) << " × |\n"
              << "| calculation through the Qt page until repainted (worst) | "
              << fixed(worstPainted, 2) << " ms |\n"
              << "| daimo-cli runs per second, in process (text / --json) | " << fixed(cliText, 0)
              << " / " << fixed(cliJson, 0) << " |\n"
              << "| daimo-cli --batch of " << hugeRows
              << " rows (Form1), rows per second, CSV / .xlsx output | " << fixed(hugeRate[0], 0)
              << " / " << fixed(hugeRate[1], 0) << " |\n"
              << "| daimo-cli runs per second, processes | " << fixed(cliProcessRate, 0) << " |\n"
              << "| a fresh page, as each --batch row makes one (worst: " << worstNewPageForm
              << ") | " << fixed(worstNewPage * 1000, 1) << " µs |\n\n";
    std::cout << pages.str();
    if (failed) {
        std::cerr << "daimo-bench: some measurements failed\n";
        return 2;
    }
    return allMet ? 0 : 1;
}
