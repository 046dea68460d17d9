// daimo-cli in scripts: exit statuses a script can act on, refusal of what a user could not
// reach, --batch against single runs of the same cases, bad CSV, --project / --save and
// --export.
#include "app/driver.h"
#include "app/menu.h"
#include "app/sample_page.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "project/project_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace daimo {
namespace {

using nlohmann::json;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome cli(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::size_t lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// A page whose controls stand where a user cannot get at them: in a hidden frame, in a
// disabled frame, and a locked box.
struct FencedPage : Page {
    FencedPage() : Page("Fenced", "围栏") {
        setLayout(
            column({framed(hiddenFrame, {inHidden}),
                    framed(offFrame, {inDisabled, inDisabledOption}), lockedBox, open, calculate}));
        hiddenFrame.setVisible(false);
        offFrame.setEnabled(false);
        calculate.handler = [this] { result.setText(open.text()); };
    }
    Frame& hiddenFrame = frame("Frame1", "隐");
    TextBox& inHidden = text("Text1", "1");
    Frame& offFrame = frame("Frame2", "停");
    TextBox& inDisabled = text("Text2", "2");
    OptionButton& inDisabledOption = option("Option1", "一");
    TextBox& lockedBox = text("Text3", "3").lock();
    TextBox& open = text("Text4", "4");
    CommandButton& calculate = button("Command1", "计算");
    TextBox& result = text("Text5", "").result();
};

const std::string& sample() {
    static const std::string form = [] {
        registerPage("ScriptSample", []() -> std::unique_ptr<Page> {
            return std::make_unique<testing_pages::SamplePage>("ScriptSample", "样例");
        });
        registerPage("Fenced",
                     []() -> std::unique_ptr<Page> { return std::make_unique<FencedPage>(); });
        return std::string("ScriptSample");
    }();
    return form;
}

const std::string& fenced() {
    sample();
    static const std::string form = "Fenced";
    return form;
}

TEST(CliStatus, WhatAScriptSees) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err; // standard error, whole
    };
    const std::string& s = sample();
    const std::vector<Case> cases = {
        {{s, "Command1"}, 0, ""},
        {{s, "Text3=50", "Command1"}, 0, "提示: 间距过小\n"}, // a notice is no failure
        {{s, "Text3=0", "Command1"}, 1, "无法计算: 间距不能为零\n"},
        {{"--json", s, "Text3=0", "Command1"}, 1, "无法计算: 间距不能为零\n"},
        // A later calculation that proceeds does not undo the status.
        {{s, "Text3=0", "Command1", "Text3=150", "Command1"}, 1, "无法计算: 间距不能为零\n"},
        // The leave check's warning repairs the field: the run proceeds.
        {{s, "Text2=x", "leave:Text2"}, 0, "  !  !  !: 警告,请输入一个数\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back() + (c.args.front() == "--json" ? " (json)" : ""));
        const Outcome r = cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
    }
    // The page shown is the one before the failed run: the first result stays empty.
    const json j = json::parse(cli({"--json", s, "Text3=0", "Command1"}).out);
    EXPECT_EQ(j["controls"]["Text10"]["text"], "");
    EXPECT_EQ(j["controls"]["Text3"]["text"], "0");
    EXPECT_EQ(cli({s, "Text3=0", "Command1"}).out, "Text10: \nText11: \n");
}

TEST(CliStatus, TheProgramExitsWithOneWhenACalculationCannotProceed) {
    const std::string command =
        "\"" DAIMO_CLI "\" Form1 Text1=" + std::string(400, '9') + " Command1 >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
}

TEST(CliReach, ActionsAUserCouldNotMakeAreRefused) {
    struct Case {
        std::string form, action;
        const char* says;
    };
    const std::string& s = sample();
    const std::string& f = fenced();
    const std::vector<Case> cases = {
        {s, "Text7=1", "'Text7' on ScriptSample is hidden"},
        {s, "type:Text7=1", "is hidden"},
        {s, "leave:Text7", "is hidden"},
        {s, "Text8=1", "'Text8' on ScriptSample is disabled"},
        {s, "type:Text8=1", "is disabled"},
        {s, "Text11=1", "'Text11' on ScriptSample is locked"},
        {s, "type:Text11=1", "is locked"},
        {f, "Text1=5", "'Text1' on Fenced is inside the hidden frame 'Frame1'"},
        {f, "Text2=5", "'Text2' on Fenced is inside the disabled frame 'Frame2'"},
        {f, "Option1", "inside the disabled frame 'Frame2'"},
        {f, "click:Option1", "inside the disabled frame"},
        {f, "Text3=5", "'Text3' on Fenced is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        for (bool asJson : {false, true}) {
            std::vector<std::string> args = {c.form, "Command1", c.action, "Command1"};
            if (asJson) args.insert(args.begin(), "--json");
            const Outcome r = cli(args);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(lines(r.err), 1u) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
    }
    // What stays open: a locked box can be left, a reachable field typed into, and a control
    // that became reachable takes the action.
    EXPECT_EQ(cli({s, "leave:Text11"}).status, 0);
    EXPECT_EQ(cli({f, "leave:Text3", "Text4=7", "Command1"}).out, "Text5: 7\n");
    auto page = createPage(s);
    EXPECT_TRUE(unreachableControl(*page, "Text7=1"));
    page->find("Text7")->setVisible(true);
    EXPECT_FALSE(unreachableControl(*page, "Text7=1"));
    // Names the page lacks and actions of the wrong kind are runAction's to name.
    for (const char* a : {"Nope=1", "Frame1", "Label1=x", "choose:Text1=1", "\xff"})
        EXPECT_FALSE(unreachableControl(*page, a)) << a;
}

// --- --batch ---------------------------------------------------------------------------------

std::string join(const std::vector<std::string>& parts, const std::string& glue) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? glue : "") + parts[i];
    return out;
}

// The row a single daimo-cli run of the case gives: its inputs, the result fields, the
// messages joined (or the one error line, and no results).
std::vector<std::string> singleRun(const std::string& form, Edition edition,
                                   const std::vector<std::string>& header,
                                   const std::vector<std::string>& cells) {
    auto page = createPage(form);
    page->setEdition(edition);
    std::vector<std::string> args = {"--json", "--edition", editionName(edition), form};
    bool clickedButton = false;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const Control* c = page->find(header[k]);
        if (c->kind() == Kind::Text || c->kind() == Kind::List) {
            args.push_back(header[k] + "=" + cells[k]);
        } else if (cells[k] == "1") {
            args.push_back(header[k]);
            clickedButton = clickedButton || c->kind() == Kind::Button;
        }
    }
    const Control* calculate = page->find("Command1");
    if (!clickedButton && calculate && calculate->kind() == Kind::Button)
        args.push_back("Command1");
    const Outcome r = cli(args);
    std::vector<std::string> row = cells;
    std::vector<std::string> results;
    for (const auto& c : page->controls())
        if (page->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            results.push_back(c->name());
    if (r.status == 2) {
        // Refused: no results, and the batch's own words for why.
        row.resize(row.size() + results.size());
        row.push_back("(refused)");
        return row;
    }
    const json j = json::parse(r.out);
    for (const std::string& name : results) row.push_back(j["controls"][name]["text"]);
    std::vector<std::string> messages;
    for (const json& m : j["messages"])
        messages.push_back(m["title"].get<std::string>() + ": " + m["text"].get<std::string>());
    row.push_back(join(messages, " | "));
    return row;
}

// Cases for a page from its own inputs: the defaults, zeros, other numbers, blanks, with and
// without a click of an option the page does not start with (which may hide a column's field);
// in the current edition also its own fields.
Table casesFor(const std::string& form, Edition edition) {
    auto page = createPage(form);
    page->setEdition(edition);
    Table t;
    std::string option;
    std::vector<std::string> defaults;
    for (const auto& c : page->controls()) {
        if (!page->onPage(*c)) continue;
        if (c->kind() == Kind::Option && !c->state().value && option.empty() &&
            !unreachableControl(*page, c->name()))
            option = c->name();
        if (c->kind() == Kind::Text && project::isInput(*c) &&
            (defaults.size() < 4 || c->currentEditionOnly()) &&
            !unreachableControl(*page, c->name() + "=1")) {
            t.header.push_back(c->name());
            defaults.push_back(c->text());
        }
    }
    if (!option.empty()) t.header.insert(t.header.begin(), option);
    const auto row = [&](const char* optionCell, auto cell) {
        std::vector<std::string> r;
        if (!option.empty()) r.push_back(optionCell);
        for (std::size_t k = 0; k < defaults.size(); ++k) r.push_back(cell(k));
        t.rows.push_back(r);
    };
    row("", [&](std::size_t k) { return defaults[k]; });
    row("0", [&](std::size_t) { return std::string("0"); });
    row("1", [&](std::size_t k) { return defaults[k]; });
    row("", [&](std::size_t k) { return std::to_string(3 * k + 2) + ".5"; });
    row("1", [&](std::size_t) { return std::string(); });
    row("", [&](std::size_t k) { return k % 2 ? "-1" : "1e300"; });
    return t;
}

TEST(CliBatch, EveryRowIsWhatASingleRunOfItsCaseGives) {
    for (const PageInfo& p : pageTable())
        for (const Edition edition : {Edition::Code2002, Edition::Current}) {
            SCOPED_TRACE(std::string(p.form) + " " + editionName(edition));
            const Table cases = casesFor(p.form, edition);
            const Outcome r =
                cli({"--batch", "-", "--edition", editionName(edition), p.form}, csvText(cases));
            ASSERT_LE(r.status, 1) << r.err;
            const auto parsed = parseCsv(r.out);
            ASSERT_TRUE(std::holds_alternative<Table>(parsed)) << std::get<std::string>(parsed);
            const Table& out = std::get<Table>(parsed);
            ASSERT_EQ(out.rows.size(), cases.rows.size());
            EXPECT_EQ(out.header.back(), "messages");
            bool anyFailed = false;
            for (std::size_t i = 0; i < cases.rows.size(); ++i) {
                SCOPED_TRACE("row " + std::to_string(i + 1));
                std::vector<std::string> expected =
                    singleRun(p.form, edition, cases.header, cases.rows[i]);
                for (std::string& cell : expected) cell = csvCell(cell);
                std::vector<std::string> got = out.rows[i];
                if (expected.back() == "(refused)") {
                    EXPECT_NE(got.back(), "");
                    got.back() = expected.back();
                    anyFailed = true;
                }
                EXPECT_EQ(got, expected);
            }
            // The summary names the rows; a failed one gives status 1.
            EXPECT_NE(r.err.find("6 行，"), std::string::npos) << r.err;
            if (anyFailed) {
                EXPECT_EQ(r.status, 1);
            }
        }
}

TEST(CliBatch, HeaderResultsAndMessagesOfTheSamplePage) {
    const std::string csv = "Text3,Text1,Command1,Option2\r\n"
                            "50,300,1,\r\n"      // clicked by the row: Command1 once, not twice
                            "0,300,,\r\n"        // cannot proceed: the page as it was
                            "150,\"1,5\",0,1\n"; // LF alone ends a row too
    const Outcome r = cli({"--batch", "-", sample()}, csv);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\xEF\xBB\xBF"
                     "Text3,Text1,Command1,Option2,Text10,Text11,messages\r\n"
                     "50,300,1,,\"1,200\",20,提示: 间距过小\r\n"
                     "0,300,,,,,无法计算: 间距不能为零\r\n"
                     // "1,5" is no number: the row is refused, naming the field
                     "150,\"1,5\",0,1,,,请正确输入: “宽b”不是一个数，请重新输入\r\n");
    EXPECT_EQ(r.err, "3 行，2 行未能计算（第 3、4 行）\n"); // the header is row 1
}

TEST(CliBatch, ARowErrorStaysInItsRowAndTheRunGoesOn) {
    struct Case {
        std::string header, row;
        const char* message; // the row's messages cell
    };
    const std::vector<Case> cases = {
        {"Text99", "1", "本页没有控件“Text99”"},
        {"Text7", "1", "“Text7”已隐藏，不能输入"},
        {"Text8", "\"\"", "“Text8”不可用，不能输入"}, // a blank line is no row
        {"Text11", "1", "“Text11”已锁定，不能输入"},
        {"Option2", "2", "“Option2”只填 1、0 或空，不是“2”"},
        {"Check1", "yes", "“Check1”只填 1、0 或空，不是“yes”"},
        {"Label1", "x", "“Label1”不接受输入"},
        {"Text1", "1,2", "这一行有 2 格，表头有 1 格"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header + ": " + c.row);
        const Outcome r = cli({"--batch", "-", sample()}, c.header + "\n" + c.row + "\n\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "1 行，1 行未能计算（第 2 行）\n");
        const Table out = std::get<Table>(parseCsv(r.out));
        ASSERT_EQ(out.rows.size(), 1u);
        ASSERT_EQ(out.rows[0].size(), 4u);
        EXPECT_EQ(out.rows[0][1], ""); // no results
        EXPECT_EQ(out.rows[0][2], "");
        EXPECT_EQ(out.rows[0][3], c.message);
    }
    // A bad row among good ones.
    const Outcome r = cli({"--batch", "-", sample()}, "Text3\n10\nx\n\"100\"\n");
    const Table out = std::get<Table>(parseCsv(r.out));
    ASSERT_EQ(out.rows.size(), 3u);
    EXPECT_EQ(out.rows[0][2], "100");
    EXPECT_EQ(out.rows[1][3], "请正确输入: “s”不是一个数，请重新输入"); // "x" is no number
    EXPECT_EQ(out.rows[2][2], "10");
    EXPECT_EQ(r.err, "3 行，1 行未能计算（第 3 行）\n");
}

TEST(CliBatch, UnusableFilesAndArgumentsGiveStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        const char* says;
    };
    const std::string& s = sample();
    const std::vector<Case> cases = {
        {{"--batch", "-", s}, "Text1\n\"300\n", "文件末尾有一个引号没有闭合（第 2 行起）"},
        {{"--batch", "-", s}, "Text1\n30\"0\n", "第 2 行（文本第 2 行）：引号用错了"},
        {{"--batch", "-", s}, "Text1\n1\n\"3\"0\n", "第 3 行（文本第 3 行）"},
        {{"--batch", "-", s},
         "Text1,Text3\n1,\xff\n",
         "第 2 行第 2 格既不是 UTF-8 也不是 GB 18030"},
        {{"--batch", "-", s}, "Text\xc3\n1\n", "第 1 行第 1 格既不是"},
        {{"--batch", "-", s},
         "\xEF\xBB\xBFText1\n\xB9\xB9\n",
         "第 2 行第 1 格不是 UTF-8"}, // marked UTF-8
        {{"--batch", "-", s}, "", "没有表头行"},
        {{"--batch", "-", s}, "\n\n", "没有表头行"},
        {{"--batch", "/nonexistent/cases.csv", s},
         "",
         "无法读取“/nonexistent/cases.csv”：没有这个文件或文件夹"},
        {{"--batch", "/tmp", s}, "", "无法读取“/tmp”：这是文件夹"},
        {{"--batch", "-", s, "Command1"}, "Text1\n", "只跟页面名"},
        {{"--batch", "-", "--json", s}, "Text1\n", "不写 JSON"},
        {{"--batch", "-", "--output", "r.txt", s}, "Text1\n", "只写 .csv 或 .xlsx"},
        {{"--batch", "-", "--output", "/nonexistent/r.csv", s}, "Text1\n1\n", "无法写入"},
        {{"--output", "r.csv", s}, "", "--output 只与 --batch 同用"},
        {{"--batch", "-", "--save", "p.daimo", s}, "", "--batch 不与"},
        {{"--batch", "-", "--batch", "-", s}, "", "--batch given twice"},
        {{"--batch"}, "", "--batch takes a file"},
        {{"--batch", "-", "Form11"}, "Text1\n", "unknown page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Outcome r = cli(c.args, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(Csv, ReadsRfc4180AndWritesItBack) {
    const std::string text = "\xEF\xBB\xBF"
                             "a,b,c\r\n"
                             " x ,\"y,\"\"z\"\"\",\"line\r\nbreak\"\r\n"
                             ",,\r\n"
                             "中,,\n";
    const auto parsed = parseCsv(text);
    ASSERT_TRUE(std::holds_alternative<Table>(parsed)) << std::get<std::string>(parsed);
    const Table& t = std::get<Table>(parsed);
    EXPECT_EQ(t.header, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{" x ", "y,\"z\"", "line\r\nbreak"}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(t.rows[2], (std::vector<std::string>{"中", "", ""}));
    const std::string written = csvText(t);
    EXPECT_EQ(written, "a,b,c\r\n x ,\"y,\"\"z\"\"\",\"line\r\nbreak\"\r\n,,\r\n中,,\r\n");
    EXPECT_EQ(std::get<Table>(parseCsv(written)).rows, t.rows);
}

// A fresh folder under the test's temporary directory.
std::string freshDir() {
    std::string pattern = ::testing::TempDir() + "daimo-cli-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return pattern + "/";
}

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(CliBatch, OutputFilesHoldTheTable) {
    const std::string dir = freshDir();
    // "=1+1" is no number: its row is refused (status 1) and the cell is kept as text.
    std::ofstream(dir + "cases.csv") << "Text1,Text3\n300,50\n=1+1,0\n";
    const Outcome shown = cli({"--batch", dir + "cases.csv", "Form1"});
    ASSERT_EQ(shown.status, 1) << shown.err;
    const Outcome toCsv = cli({"--batch", dir + "cases.csv", "--output", dir + "r.csv", "Form1"});
    ASSERT_EQ(toCsv.status, 1) << toCsv.err;
    EXPECT_EQ(toCsv.out, "");
    EXPECT_EQ(slurp(dir + "r.csv"), shown.out);

    const Outcome toXlsx = cli({"--batch", dir + "cases.csv", "--output", dir + "r.xlsx", "Form1"});
    ASSERT_EQ(toXlsx.status, 1) << toXlsx.err;
    EXPECT_EQ(slurp(dir + "r.xlsx").substr(0, 2), "PK");
    const std::string sheet = shell("unzip -p '" + dir + "r.xlsx' xl/worksheets/sheet1.xml");
    const Table table = std::get<Table>(parseCsv(shown.out));
    for (const std::string& cell : table.header)
        EXPECT_NE(sheet.find(">" + cell + "<"), std::string::npos) << cell;
    EXPECT_NE(sheet.find("<t>=1+1</t>"), std::string::npos); // a text cell, never a formula
    EXPECT_EQ(sheet.find("<f>"), std::string::npos);
    // A run that cannot write leaves the earlier file as it was, and no temporary beside it.
    const std::string before = slurp(dir + "r.csv");
    ASSERT_EQ(chmod(dir.c_str(), 0500), 0);
    const bool asRoot = geteuid() == 0;
    const Outcome refused = cli({"--batch", dir + "cases.csv", "--output", dir + "r.csv", "Form1"});
    chmod(dir.c_str(), 0700);
    if (!asRoot) {
        EXPECT_EQ(refused.status, 2);
    }
    EXPECT_EQ(slurp(dir + "r.csv"), before);
    EXPECT_EQ(shell("ls '" + dir + "'"), "cases.csv\nr.csv\nr.xlsx\n");
}

// --- --project, --save, --export ------------------------------------------------------------

// Changes a user could make on a fresh page of the form: the first option it does not start
// with, and "12" into its first two open fields.
std::vector<std::string> someInputs(const std::string& form) {
    auto page = createPage(form);
    std::vector<std::string> actions;
    for (const auto& c : page->controls())
        if (page->onPage(*c) && c->kind() == Kind::Option && !c->state().value &&
            !unreachableControl(*page, c->name())) {
            actions.push_back(c->name());
            runAction(*page, c->name());
            break;
        }
    for (const auto& c : page->controls()) {
        const std::string paste = c->name() + "=12";
        if (page->onPage(*c) && c->kind() == Kind::Text && project::isInput(*c) &&
            !unreachableControl(*page, paste) && actions.size() < 3)
            actions.push_back(paste);
    }
    return actions;
}

json inputsOf(const json& page) {
    json inputs = json::object();
    auto fresh = createPage(page["page"].get<std::string>());
    for (const auto& [name, control] : page["controls"].items())
        if (const Control* c = fresh->find(name); c && project::isInput(*c)) inputs[name] = control;
    return inputs;
}

TEST(CliProject, SavedInputsComeBackOnEveryPage) {
    const std::string dir = freshDir();
    const std::string file = dir + "p.daimo";
    for (const PageInfo& p : pageTable()) {
        SCOPED_TRACE(p.form);
        std::vector<std::string> args = {"--json", "--save", file, p.form};
        for (const std::string& a : someInputs(p.form)) args.push_back(a);
        const Outcome saved = cli(args);
        ASSERT_EQ(saved.status, 0) << saved.err;
        const Outcome opened = cli({"--json", "--project", file, p.form});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(inputsOf(json::parse(opened.out)), inputsOf(json::parse(saved.out)));
        // The same results after the click as the session itself gives.
        args.push_back("Command1");
        if (!createPage(p.form)->find("Command1")) continue;
        args.erase(args.begin() + 1, args.begin() + 3);
        const Outcome direct = cli(args);
        const Outcome after = cli({"--json", "--project", file, p.form, "Command1"});
        EXPECT_EQ(after.status, direct.status);
        EXPECT_EQ(json::parse(after.out)["controls"], json::parse(direct.out)["controls"]);
    }
    // Every page is in the one file, each as its last save left it.
    const auto read = project::readProject(file);
    ASSERT_TRUE(std::holds_alternative<project::Project>(read));
    EXPECT_EQ(std::get<project::Project>(read).pages.size(), pageTable().size());
}

TEST(CliProject, SaveKeepsTheOtherPagesAndTheHeader) {
    const std::string dir = freshDir();
    project::Project start;
    start.header.project = "某工程";
    start.header.designer = "设计人";
    start.edition = Edition::Current;
    auto form3 = createPage("Form3");
    runAction(*form3, "Text1=7");
    start.pages["Form3"] = project::captureInputs(*form3);
    ASSERT_EQ(project::writeProject(dir + "p.daimo", start), std::nullopt);

    ASSERT_EQ(cli({"--save", dir + "p.daimo", "Form1", "Text1=350"}).status, 0);
    const auto after = std::get<project::Project>(project::readProject(dir + "p.daimo"));
    EXPECT_EQ(after.header, start.header);
    EXPECT_EQ(after.edition, Edition::Current); // no --edition given: the run took the file's
    EXPECT_EQ(after.pages.at("Form3"), start.pages.at("Form3"));
    EXPECT_EQ(std::get<std::string>(after.pages.at("Form1").at("Text1")), "350");

    // --project into a new --save file: the project saved under another name.
    ASSERT_EQ(cli({"--project", dir + "p.daimo", "--save", dir + "q.daimo", "Form1"}).status, 0);
    EXPECT_EQ(std::get<project::Project>(project::readProject(dir + "q.daimo")), after);
    // The project's edition is the run's unless --edition says otherwise.
    const json j = json::parse(cli({"--json", "--project", dir + "p.daimo", "Form1"}).out);
    EXPECT_EQ(j["edition"], "current");
    EXPECT_FALSE(
        json::parse(cli({"--json", "--edition", "2002", "--project", dir + "p.daimo", "Form1"}).out)
            .contains("edition"));
    // A run that cannot proceed is saved all the same, as the page shows it, with status 1.
    EXPECT_EQ(
        cli({"--save", dir + "r.daimo", "Form1", "Text1=" + std::string(400, '9'), "Command1"})
            .status,
        1);
    EXPECT_EQ(
        std::get<std::string>(std::get<project::Project>(project::readProject(dir + "r.daimo"))
                                  .pages.at("Form1")
                                  .at("Text1")),
        std::string(400, '9'));
}

// Saved in another edition, the project keeps no field that edition has not: the file loads.
TEST(CliProject, ASaveInTheOtherEditionLeavesOutItsFields) {
    const std::string dir = freshDir();
    project::Project start;
    start.edition = Edition::Current;
    auto form1 = createPage("Form1");
    form1->setEdition(Edition::Current);
    runAction(*form1, "Text23=0.6");
    start.pages["Form1"] = project::captureInputs(*form1);
    ASSERT_EQ(project::writeProject(dir + "p.daimo", start), std::nullopt);
    ASSERT_EQ(cli({"--save", dir + "p.daimo", "--edition", "2002", "Form3", "Text1=7"}).status, 0);
    const auto after = project::loadProject(dir + "p.daimo");
    ASSERT_TRUE(std::holds_alternative<project::Loaded>(after)) << std::get<std::string>(after);
    const project::Project& saved = std::get<project::Loaded>(after).project;
    EXPECT_EQ(saved.edition, Edition::Code2002);
    EXPECT_EQ(saved.pages.at("Form1").count("Text23"), 0u);
    EXPECT_EQ(saved.pages.at("Form1").at("Text1"), start.pages.at("Form1").at("Text1"));
    // Opened in the other edition, the page is the file's, switched: its fields as saved.
    const json j = json::parse(
        cli({"--json", "--edition", "current", "--project", dir + "p.daimo", "Form3"}).out);
    EXPECT_EQ(j["controls"]["Text1"]["text"], "7");
}

TEST(CliProject, BadFilesGiveStatusTwoAndChangeNothing) {
    const std::string dir = freshDir();
    struct Case {
        std::string name, contents;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"garbage.daimo", "garbage", "garbage.daimo: "},
        {"other.daimo", R"({"format": "other", "version": 1})", "other.daimo: "},
        {"newer.daimo",
         R"({"format": "daimo-project", "version": 99, "header": {}, "edition": "2002",
             "pages": {}})",
         "newer.daimo: "},
        {"truncated.daimo", R"({"format": "daimo-project", "version": 1, "pa)",
         "truncated.daimo: "},
        {"page.daimo",
         R"({"format": "daimo-project", "version": 1, "header": {}, "edition": "2002",
             "pages": {"Form11": {}}})",
         "page.daimo: "},
        {"control.daimo",
         R"({"format": "daimo-project", "version": 1, "header": {}, "edition": "2002",
             "pages": {"Form1": {"Text999": "1"}}})",
         "control.daimo: "},
        // Every page the file holds is judged, not only the one run.
        {"other-page.daimo",
         R"({"format": "daimo-project", "version": 1, "header": {}, "edition": "2002",
             "pages": {"Form10": {"Text999": "1"}}})",
         "Form10"},
        // ψq is read by the current edition only: a 2002 file cannot hold it.
        {"edition.daimo",
         R"({"format": "daimo-project", "version": 1, "header": {}, "edition": "2002",
             "pages": {"Form1": {"Text23": "0.6"}}})",
         "现行规范"},
        // 非人防 and a field only 人防 opens: no user gets there.
        {"detour.daimo",
         R"({"format": "daimo-project", "version": 1, "pages": {"Form1":
             {"Option3": false, "Option4": true, "Text13": "999"}}})",
         "Text13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + c.name;
        std::ofstream(path) << c.contents;
        for (const char* option : {"--project", "--save"}) {
            // A file saved into is judged as one opened: what it holds is kept, so it must load.
            const Outcome r = cli({option, path, "Form1", "Text1=5"});
            EXPECT_EQ(r.status, 2) << option;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(lines(r.err), 1u) << r.err;
            EXPECT_EQ(r.err.rfind(path + ": ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(slurp(path), c.contents);
        }
    }
    const Outcome missing = cli({"--project", dir + "none.daimo", "Form1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(lines(missing.err), 1u);
    const Outcome folder = cli({"--project", dir, "Form1"});
    EXPECT_EQ(folder.status, 2);
    const Outcome nowhere = cli({"--save", dir + "no/such/p.daimo", "Form1"});
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_EQ(lines(nowhere.err), 1u);
    for (const char* option : {"--project", "--save", "--export"}) {
        EXPECT_EQ(cli({option}).status, 2);
        EXPECT_EQ(cli({option, "", "Form1"}).status, 2);
        EXPECT_EQ(cli({option, "a", option, "b", "Form1"}).status, 2);
    }
}

TEST(CliExport, WritesTheBookInTheFormatOfItsExtension) {
    const std::string dir = freshDir();
    std::vector<std::string> formats = {"txt", "html"};
#if DAIMO_WITH_QT
    formats.push_back("pdf");
    formats.push_back("odt");
#endif
    project::Project p;
    p.header.project = "滨江花园";
    ASSERT_EQ(project::writeProject(dir + "p.daimo", p), std::nullopt);
    for (const std::string& ext : formats) {
        SCOPED_TRACE(ext);
        const std::string path = dir + "book." + ext;
        const Outcome r =
            cli({"--project", dir + "p.daimo", "--export", path, "Form1", "Command1"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::string text = slurp(path);
        if (ext == "pdf") text = shell("pdftotext -enc UTF-8 '" + path + "' -");
        if (ext == "odt") text = shell("unzip -p '" + path + "' content.xml");
        EXPECT_NE(text.find("单层地下室侧墙计算"), std::string::npos);
        EXPECT_NE(text.find("滨江花园"), std::string::npos); // the project's header
    }
    const Outcome odd = cli({"--export", dir + "book.doc", "Form1"});
    EXPECT_EQ(odd.status, 2);
    EXPECT_EQ(lines(odd.err), 1u);
    struct stat st {};
    EXPECT_NE(stat((dir + "book.doc").c_str(), &st), 0);
}

// The program itself: a run with --export goes on in the book writer beside it.
TEST(CliExport, TheProgramWritesEveryFormat) {
    const std::string dir = freshDir();
    std::vector<std::string> formats = {"txt", "html"};
#if DAIMO_WITH_QT
    formats.push_back("pdf");
    formats.push_back("odt");
#endif
    for (const std::string& ext : formats) {
        SCOPED_TRACE(ext);
        const std::string path = dir + "book." + ext;
        const int raw = std::system(
            ("\"" DAIMO_CLI "\" --export '" + path + "' Form3 Command1 >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 0);
        std::string text = slurp(path);
        if (ext == "pdf") text = shell("pdftotext -enc UTF-8 '" + path + "' -");
        if (ext == "odt") text = shell("unzip -p '" + path + "' content.xml");
        EXPECT_NE(text.find(createPage("Form3")->caption()), std::string::npos);
    }
}

// A book follows from the inputs: computed first when nothing was or an input changed since,
// and not written when the calculation cannot proceed.
TEST(CliExport, TheBookIsComputedFromTheInputsOrNotWritten) {
    const std::string dir = freshDir();
    struct Case {
        std::vector<std::string> actions;
        int status;
        const char* holds; // in the book; null: no book
    };
    const Case cases[] = {
        {{"Form19"}, 0, "换算后配筋面积As2=1,537mm²"},      {{"Form1"}, 0, "满足要求"},
        {{"Form1", "Command1", "Text15=14"}, 0, "Φ14@100"}, {{"Form1", "Text16=0"}, 1, nullptr},
        {{"Form1", "Command1", "Text16=0"}, 1, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir + "book" + std::to_string(++n) + ".txt";
        SCOPED_TRACE(path);
        std::vector<std::string> args = {"--export", path};
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        const Outcome r = cli(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        struct stat st {};
        if (!c.holds) {
            EXPECT_NE(stat(path.c_str(), &st), 0);
            EXPECT_NE(r.err.find("未导出计算书"), std::string::npos) << r.err;
            continue;
        }
        const std::string text = slurp(path);
        EXPECT_NE(text.find(c.holds), std::string::npos) << text;
        EXPECT_EQ(text.find("Text"), std::string::npos);
    }
}

} // namespace
} // namespace daimo
