#include "app/menu.h"
#include "app/sample_page.h"
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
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

std::size_t lineCount(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The pages driven through runCli beside the nineteen: the sample page, and a page that holds
// only its caption. Both are registered under names of their own, outside the menu's table.
const std::string& sandboxForm() {
    static const std::string form = [] {
        registerPage("Sample", []() -> std::unique_ptr<Page> {
            return std::make_unique<testing_pages::SamplePage>("Sample", "样例");
        });
        return std::string("Sample");
    }();
    return form;
}

struct CaptionOnly : Page {
    CaptionOnly() : Page("CaptionOnly", "只有标题") {}
};

const std::string& emptyForm() {
    static const std::string form = [] {
        registerPage("CaptionOnly",
                     []() -> std::unique_ptr<Page> { return std::make_unique<CaptionOnly>(); });
        return std::string("CaptionOnly");
    }();
    return form;
}

// A page without a current edition computes as in 2002 and its report says so first; the
// 2002 edition is the default and leaves the output as it was.
TEST(CliEdition, APageWithoutACurrentEditionSaysSo) {
    const std::string& form = sandboxForm();
    const Outcome plain = cli({form, "Command1"});
    const Outcome chosen2002 = cli({"--edition", "2002", form, "Command1"});
    const Outcome current = cli({"--edition", "current", form, "Command1"});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(chosen2002.out, plain.out);
    ASSERT_EQ(current.status, 0);
    EXPECT_EQ(current.out, std::string(noCurrentEditionNotice) + "\r\n" + plain.out);
    const json j = json::parse(cli({"--json", "--edition", "current", form}).out);
    EXPECT_EQ(j["edition"], "current");
    EXPECT_EQ(j["computedBy"], "2002");
    EXPECT_EQ(j["editionNotice"], noCurrentEditionNotice);
    const json j2002 = json::parse(cli({"--json", form}).out);
    EXPECT_FALSE(j2002.contains("edition"));
    EXPECT_FALSE(j2002.contains("computedBy"));
    // A page with a current edition computes by it and has no notice, whether or not it writes
    // a report.
    for (const char* page : {"Form9", "Form14"}) {
        const json k = json::parse(cli({"--json", "--edition", "current", page}).out);
        EXPECT_EQ(k["computedBy"], "current") << page;
        EXPECT_FALSE(k.contains("editionNotice")) << page;
    }
}

TEST(CliList, NineteenPagesInOrder) {
    const Outcome r = cli({"--list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> forms;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        forms.push_back(line.substr(0, line.find('\t')));
    const std::vector<std::string> expected = {"Form1",  "Form2",  "Form3",  "Form4",  "Form5",
                                               "Form6",  "Form7",  "Form8",  "Form9",  "Form10",
                                               "Form12", "Form13", "Form14", "Form15", "Form16",
                                               "Form17", "Form18", "Form19", "Form20"};
    EXPECT_EQ(forms, expected);
    EXPECT_NE(r.out.find("Form13\tForm13\n"), std::string::npos);
    EXPECT_NE(r.out.find("Form1\t单层地下室侧墙计算\n"), std::string::npos);
}

TEST(CliErrors, ExitTwoWithOneLineOnStderr) {
    std::vector<std::vector<std::string>> cases = {
        {},
        {"--json"},
        {"--list", "Form1"},
        {"Form11"},
        {"form1"},
        {"MDIForm1"},
        {""},
        {"Form\n1"},
        {"--json", "Form0"},
        {"Form\xff"},
        {"Form1", "\xff"},
        {"Form1", "No\nSuch\r\nControl=1"},
        {"Form1", "type:NoSuchControl=1"},
        {"--edition", "Form1"},
        {"--edition", "2010", "Form1"},
        {"--edition"},
        {"--jsn", "Form1"},
    };
    {
        const std::string& form = sandboxForm();
        cases.push_back({form, "NoSuchControl"});
        cases.push_back({form, "choose:Combo1=HRB500"});
        cases.push_back({"--json", form, "Command1=x"});
        cases.push_back({form, "Text1=\xc3"});
        cases.push_back({form, std::string("Text1=a\0b", 9)});
        cases.push_back({form, "Text1=1", "clicks:Command1"});
    }
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::Message()
                     << args.size() << " args" << (args.empty() ? "" : ", last: " + args.back()));
        const Outcome r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
    }
}

TEST(CliErrors, ControlCharactersInNamesAreEscaped) {
    const Outcome page = cli({"Form\n1\x01"});
    EXPECT_EQ(page.err, "unknown page 'Form\\n1\\x01' (daimo-cli --list shows the pages)\n");
    // Characters a terminal or an editor may take for a line break: NEL, U+2028, U+2029.
    const Outcome breaks = cli({"Form1", "A\xc2\x85"
                                         "B\xe2\x80\xa8"
                                         "C\xe2\x80\xa9"
                                         "D\xc2\xa0"
                                         "E=1"});
    EXPECT_EQ(breaks.err, "unknown control 'A\\u0085B\\u2028C\\u2029D\xc2\xa0"
                          "E' on Form1\n");
    const Outcome control = cli({"Form1", "No\r\nSuch=1"});
    EXPECT_EQ(control.err, "unknown control 'No\\r\\nSuch' on Form1\n");
}

TEST(CliErrors, LaterActionsDoNotRunAfterAnError) {
    const Outcome r = cli({"--json", sandboxForm(), "Text1=5", "Bad", "Text1=6"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Bad"), std::string::npos);
}

TEST(CliJson, ShowsThePageAfterTheActions) {
    const Outcome r = cli({"--json", sandboxForm(), "Option2", "Check2", "choose:Combo1=HRB400",
                           "type:Text1=1\\b5", "Text3=100", "Command1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const json j = json::parse(r.out);
    for (const char* key : {"page", "caption", "messages", "focus", "controls"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["page"], sandboxForm());
    EXPECT_EQ(j["caption"], "样例");
    EXPECT_EQ(j["focus"], "Command1");
    const json& c = j["controls"];
    EXPECT_EQ(c["Text1"]["kind"], "text");
    EXPECT_EQ(c["Text1"]["text"], "3005");
    EXPECT_EQ(c["Text1"]["locked"], false);
    EXPECT_EQ(c["Text11"]["locked"], true);
    EXPECT_EQ(c["Text10"]["text"], "12,020");
    EXPECT_EQ(c["Text11"]["text"], "10");
    EXPECT_EQ(c["Text9"]["text"], "b=3005mm\r\n\r\nn=10根/m\r\n");
    EXPECT_EQ(c["Option1"]["value"], false);
    EXPECT_EQ(c["Option2"]["value"], true);
    EXPECT_EQ(c["Option2"]["caption"], "二");
    EXPECT_EQ(c["Option2"]["kind"], "option");
    EXPECT_EQ(c["Check2"]["kind"], "check");
    EXPECT_EQ(c["Check2"]["value"], true);
    EXPECT_EQ(c["Combo1"]["kind"], "list");
    EXPECT_EQ(c["Combo1"]["text"], "HRB400");
    EXPECT_EQ(c["Combo1"]["items"], json({"HPB235", "HRB335", "HRB400"}));
    EXPECT_EQ(c["Label1"]["kind"], "label");
    EXPECT_EQ(c["Label1"]["caption"], "mm");
    EXPECT_EQ(c["Command1"]["kind"], "button");
    EXPECT_EQ(c["Command1"]["caption"], "计算");
    EXPECT_EQ(c["Frame1"]["kind"], "frame");
    EXPECT_EQ(c["Frame1"]["caption"], "甲");
    EXPECT_EQ(c["Picture1"]["kind"], "picture");
    EXPECT_EQ(c["Text7"]["visible"], false);
    EXPECT_EQ(c["Text8"]["enabled"], false);
    EXPECT_EQ(c["Text1"]["backColor"], json({255, 255, 255}));
    EXPECT_EQ(c["Command1"]["backColor"], json({240, 240, 240}));
    for (const auto& [name, control] : c.items()) {
        SCOPED_TRACE(name);
        for (const char* key : {"kind", "visible", "enabled", "foreColor", "backColor"})
            EXPECT_TRUE(control.contains(key)) << key;
        EXPECT_EQ(control["foreColor"], json({0, 0, 0}));
    }
    EXPECT_EQ(j["messages"], json::array());
}

TEST(CliJson, MessagesAndARestoredPage) {
    const Outcome r =
        cli({"--json", sandboxForm(), "Text2=x", "leave:Text2", "Text3=0", "Command1"});
    // The calculation could not proceed: status 1, its message on standard error too.
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "无法计算: 间距不能为零\n");
    const json j = json::parse(r.out);
    EXPECT_EQ(j["messages"],
              json::parse(R"([{"text": "警告,请输入一个数", "title": "  !  !  !", "icon": "none"},
                              {"text": "间距不能为零", "title": "无法计算", "icon": "critical"}])"));
    EXPECT_EQ(j["controls"]["Text10"]["text"], ""); // written before the failure, then restored
    EXPECT_EQ(j["controls"]["Text2"]["text"], "200");
    EXPECT_EQ(j["focus"], nullptr);
}

TEST(CliJson, EmptyPageGivesItsCaptionAndNoControls) {
    const std::string& form = emptyForm();
    const Outcome r = cli({"--json", form});
    ASSERT_EQ(r.status, 0);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["page"], form);
    EXPECT_EQ(j["caption"], "只有标题");
    EXPECT_EQ(j["controls"], json::object());
    EXPECT_EQ(j["messages"], json::array());
    EXPECT_EQ(j["focus"], nullptr);
    const Outcome text = cli({form});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "");
}

TEST(CliText, ReportThenResultFieldsThenMessagesOnStderr) {
    const Outcome r = cli({sandboxForm(), "Text3=50", "Command1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "b=300mm\r\n\r\nn=20根/m\r\nText10: 1,200\nText11: 20\n");
    EXPECT_EQ(r.err, "提示: 间距过小\n");
}

TEST(CliLoad, ThousandsOfActionsRunQuickly) {
    std::vector<std::string> args = {"--json", sandboxForm()};
    for (int i = 0; i < 2000; ++i) {
        args.push_back("type:Text1=" + std::to_string(i % 10));
        args.push_back(i % 2 ? "Option1" : "Option2");
        args.push_back("choose:Combo1=HRB400");
        args.push_back("Check1");
        args.push_back("Command1");
        args.push_back("type:Text6=报告\\r");
    }
    const auto start = std::chrono::steady_clock::now();
    const Outcome r = cli(args);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The width grows past what a double holds: the later calculations cannot proceed.
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_LT(seconds, 10.0);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["controls"]["Option1"]["value"], true);
    EXPECT_EQ(j["controls"]["Check1"]["value"], true);
    EXPECT_EQ(j["controls"]["Text1"]["text"].get<std::string>().size(), 2003u);
}

TEST(CliLoad, LongAndOddArgumentsDoNotBreakIt) {
    const std::string big(100000, '7');
    const Outcome r = cli({"--json", sandboxForm(), "Text1=" + big, "Text6=\"\\\t\x01中",
                           "type:Text6=\\b\\b", "Command1"});
    ASSERT_EQ(r.status, 1) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["controls"]["Text1"]["text"], big);
    EXPECT_EQ(j["controls"]["Text6"]["text"], "\"\\\t");
    // 7...7 × 4 is beyond double range: the run cannot proceed and the page stays.
    EXPECT_EQ(j["controls"]["Text10"]["text"], "");
    EXPECT_EQ(j["messages"].size(), 1u);
}

// The real program: exit statuses as a shell sees them.
int status(const std::string& arguments) {
    const std::string command = "\"" DAIMO_CLI "\" " + arguments + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CliProgram, ExitStatuses) {
    EXPECT_EQ(status("--list"), 0);
    EXPECT_EQ(status("Form1"), 0);
    EXPECT_EQ(status("--json Form20"), 0);
    EXPECT_EQ(status(""), 2);
    EXPECT_EQ(status("--list Form1"), 2);
    EXPECT_EQ(status("Form11"), 2);
    EXPECT_EQ(status("Form1 NoSuchControl"), 2);
    EXPECT_EQ(status("Form1 \"$(printf '\\377')\""), 2);

    FILE* pipe = popen("\"" DAIMO_CLI "\" --json Form13", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const json j = json::parse(out);
    EXPECT_EQ(j["page"], "Form13");
    EXPECT_EQ(j["caption"], "Form13");
}

TEST(CliResults, AResultFieldTakesNoTextAndAStaleRunSaysSo) {
    for (const char* action : {"Text14=999", "type:Text14=999", "Text20=OK"}) {
        SCOPED_TRACE(action);
        const Outcome r = cli({"Form1", "Command1", action});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("is a result of the calculation"), std::string::npos) << r.err;
    }
    const Outcome stale = cli({"--json", "Form1", "Command1", "Text1=20"});
    ASSERT_EQ(stale.status, 0) << stale.err;
    EXPECT_EQ(json::parse(stale.out)["stale"], true);
    const Outcome fresh = cli({"--json", "Form1", "Text1=20", "Command1"});
    EXPECT_FALSE(json::parse(fresh.out).contains("stale"));
    EXPECT_NE(cli({"Form1", "Command1", "Text1=20"}).err.find("输入已修改，请重新计算"),
              std::string::npos);
    EXPECT_EQ(cli({"Form1", "Text1=20", "Command1"}).err.find("输入已修改"), std::string::npos);
}

} // namespace
} // namespace daimo
