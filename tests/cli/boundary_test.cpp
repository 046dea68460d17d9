// daimo-cli as the program's boundary, on the real pages: every kind of bad argument gives exit
// status 2 and one line naming it; odd but valid arguments, and thousands of actions, run.
// A NUL byte cannot reach the program through argv (each argument ends at its first NUL);
// runCli refuses one all the same.
#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace daimo {
namespace {

using nlohmann::json;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

std::size_t lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The actions a user could make, in order, as they would stand on the page at their turn
// (an earlier click may hide or disable what a later one names); whether any of them could
// not proceed, as daimo-cli's status 1 says.
struct Session {
    std::vector<std::string> args;
    bool restored = false;
};

Session reachableOnly(const std::string& form, const std::vector<std::string>& actions) {
    Session s{{"--json", form}};
    auto page = createPage(form);
    for (const std::string& a : actions) {
        if (unreachableControl(*page, a)) continue;
        EXPECT_EQ(runAction(*page, a), std::nullopt) << a;
        s.args.push_back(a);
    }
    s.restored = page->restores() > 0;
    return s;
}

struct Bad {
    std::vector<std::string> args;
    const char* says; // part of the one line on standard error
};

const std::vector<Bad>& badArguments() {
    static const std::vector<Bad> cases = {
        {{"Form0"}, "unknown page 'Form0'"},
        {{"Form21"}, "unknown page"},
        {{"form1"}, "unknown page"},
        {{" Form1"}, "unknown page"},
        {{"Form1 "}, "unknown page"},
        {{"--json", "--json", "Form1"}, "--json given twice"},
        {{"--list", "--json"}, "usage"},
        {{"Form1", "Nope"}, "unknown control 'Nope' on Form1"},
        {{"Form1", "click:Nope"}, "unknown control 'Nope'"},
        {{"Form1", "leave:Nope"}, "unknown control 'Nope'"},
        {{"Form1", "type:Nope=1"}, "unknown control 'Nope'"},
        {{"Form1", "Nope=1"}, "unknown control 'Nope'"},
        {{"Form1", ""}, "unknown control ''"},
        {{"Form1", "="}, "unknown control ''"},
        {{"Form1", "click:"}, "unknown control ''"},
        {{"Form1", "text1=1"}, "unknown control 'text1'"},
        {{"Form1", "--json"}, "unknown control '--json'"},
        {{"Form1", "Command1", "clicks:Command1"}, "unknown control 'clicks:Command1'"},
        {{"Form1", "Picture1"}, "'Picture1' cannot be clicked"},
        {{"Form1", "Frame1"}, "'Frame1' cannot be clicked"},
        {{"Form1", "Text1"}, "'Text1' cannot be clicked"},
        {{"Form1", "Frame1=x"}, "'Frame1' has no text to set"},
        {{"Form1", "Command1=x"}, "'Command1' has no text to set"},
        {{"Form1", "choose:Text1=18"}, "choose: needs a list, not 'Text1'"},
        {{"Form1", "choose:Text1"}, "choose: needs NAME=ITEM"},
        {{"Form1", "type:Command1=1"}, "type: needs a text box, not 'Command1'"},
        {{"Form1", "type:Text1"}, "type: needs NAME=KEYS"},
        {{"Form1", "leave:Command1"}, "leave: needs a text box, not 'Command1'"},
        {{"Form15", "choose:Combo1=HRB500"}, "'HRB500' is no item of Combo1"},
        {{"Form15", "choose:Combo1="}, "'' is no item of Combo1"},
        {{"Form15", "choose:Combo1=hrb400"}, "is no item"},
        {{"Form16", "choose:Combo3=四边固定 "}, "is no item"},
        {{"Form15", "choose:Combo1=HRB\n500"}, "'HRB\\n500' is no item"},
        {{"Form\xff"}, "not valid UTF-8"},
        {{"Form1", "Text1=\xff"}, "not valid UTF-8"},
        {{"Form1", "Text1=\xc3"}, "not valid UTF-8"},                 // cut short
        {{"Form1", "Text1=\xc0\xaf"}, "not valid UTF-8"},             // overlong "/"
        {{"Form1", "Text1=\xed\xa0\x80"}, "not valid UTF-8"},         // a surrogate
        {{"Form1", "Text1=\xf4\x90\x80\x80"}, "not valid UTF-8"},     // beyond U+10FFFF
        {{"Form1", "type:Text1=1\x80"}, "not valid UTF-8"},           // a lone continuation
        {{"Form1", "Command1", "Text1=\xe4\xb8"}, "not valid UTF-8"}, // after a good action
        {{"Form1", std::string("Text1=1\0"
                               "2",
                               9)},
         "not valid UTF-8"},
        {{std::string("Form1\0", 6)}, "not valid UTF-8"},
    };
    return cases;
}

TEST(CliBoundary, EveryBadArgumentGivesStatusTwoAndOneLine) {
    for (const Bad& b : badArguments()) {
        SCOPED_TRACE(b.args.back());
        const Outcome r = cli(b.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        const Outcome j = cli([&] {
            std::vector<std::string> a = b.args;
            if (a.front() != "--list" && a.front() != "--json") a.insert(a.begin(), "--json");
            return a;
        }());
        EXPECT_EQ(j.status, 2);
        EXPECT_EQ(j.out, "");
    }
}

// Texts the key rules never see (pasted): control characters, blanks, "=", huge and odd
// numbers, long runs. Every page takes them and shows no nonsense.
TEST(CliBoundary, OddTextsRunOnEveryPage) {
    const std::vector<std::string> texts = {
        "",           " ",
        "\t\x01\x7f", "a=b=c",
        "1e400",      "-1e400",
        "1e-400",     "１２３",
        "1.2.3",      "\r\n\r\n",
        "\\b\\r",     std::string(100000, '9'),
        "中文",       "\xf0\x9f\x98\x80",
        "0",          "-0",
        "32768",
    };
    for (const PageInfo& p : pageTable()) {
        SCOPED_TRACE(p.form);
        auto page = createPage(p.form);
        std::vector<std::string> args;
        std::size_t k = 0;
        for (const auto& c : page->controls()) {
            if (!page->onPage(*c)) continue;
            if (c->kind() == Kind::Text || c->kind() == Kind::List)
                args.push_back(c->name() + "=" + texts[k++ % texts.size()]);
            if (c->kind() == Kind::Text) args.push_back("type:" + c->name() + "=" + "1\\b.中\\r");
            if (c->kind() == Kind::Text) args.push_back("leave:" + c->name());
        }
        for (const auto& c : page->controls())
            if (page->onPage(*c) && (c->kind() == Kind::Button || c->kind() == Kind::Option ||
                                     c->kind() == Kind::Check))
                args.push_back(c->name());
        const Session session = reachableOnly(p.form, args);
        const Outcome r = cli(session.args);
        ASSERT_EQ(r.status, session.restored ? 1 : 0) << r.err;
        const json j = json::parse(r.out);
        EXPECT_EQ(j["page"], p.form);
        for (const json& m : j["messages"]) {
            const std::string text = m["text"];
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
}

TEST(CliBoundary, ThousandsOfActionsOnEveryPageRunInTime) {
    for (const PageInfo& p : pageTable()) {
        SCOPED_TRACE(p.form);
        auto page = createPage(p.form);
        std::vector<std::string> clicks, texts;
        for (const auto& c : page->controls()) {
            if (!page->onPage(*c)) continue;
            if (c->kind() == Kind::Button || c->kind() == Kind::Option || c->kind() == Kind::Check)
                clicks.push_back(c->name());
            if (c->kind() == Kind::Text) texts.push_back(c->name());
        }
        ASSERT_FALSE(clicks.empty());
        std::vector<std::string> args;
        for (std::size_t i = 0; i < 3000; ++i) {
            args.push_back(clicks[i % clicks.size()]);
            if (!texts.empty())
                args.push_back("type:" + texts[i % texts.size()] + "=" + std::to_string(i % 7));
        }
        const Session session = reachableOnly(p.form, args);
        EXPECT_GT(session.args.size(), 1000u);
        const auto start = std::chrono::steady_clock::now();
        const Outcome r = cli(session.args);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_EQ(r.status, session.restored ? 1 : 0) << r.err;
        EXPECT_LT(seconds, 20.0); // generous for the sanitized build
        EXPECT_TRUE(json::accept(r.out));
    }
}

// The real program, as a shell starts it: argv straight from execv, no shell quoting.
Outcome program(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {-1, "", "pipe"};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]), close(err[0]), close(out[1]), close(err[1]);
        std::vector<char*> argv = {const_cast<char*>(DAIMO_CLI)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(DAIMO_CLI, argv.data());
        _exit(127);
    }
    close(out[1]), close(err[1]);
    // Either stream may be large: read both while the program runs.
    Outcome r{-1, "", ""};
    char buf[65536];
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !fds[k].revents) continue;
            const ssize_t n = read(fds[k].fd, buf, sizeof buf);
            if (n > 0) {
                into[k]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return r;
}

TEST(CliBoundary, TheProgramItselfNeverCrashes) {
    for (const Bad& b : badArguments()) {
        // A NUL ends the argument in argv: what follows never arrives.
        if (std::any_of(b.args.begin(), b.args.end(),
                        [](const std::string& a) { return a.find('\0') != std::string::npos; }))
            continue;
        SCOPED_TRACE(b.args.back());
        const Outcome r = program(b.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(lines(r.err), 1u) << r.err;
    }
    std::vector<std::string> many = {"--json", "Form3"};
    for (int i = 0; i < 10000; ++i)
        many.push_back(i % 3 ? "Command1" : "Text1=" + std::to_string(i));
    const Outcome r = program(many);
    EXPECT_EQ(r.status, cli(many).status) << r.err;
    EXPECT_NE(r.status, 2) << r.err;
    EXPECT_TRUE(json::accept(r.out));
    const Outcome big = program({"Form1", "Text1=" + std::string(120000, '9'), "Command1"});
    EXPECT_EQ(big.status, 1);
    EXPECT_NE(big.err.find("数值溢出"), std::string::npos) << big.err;
}

} // namespace
} // namespace daimo
