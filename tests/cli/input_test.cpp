// Input that means what it says, through daimo-cli: a pasted, batch or saved "1,510" or
// "１５１０" is the number it reads as, a text that is no number is refused naming the field, in
// both editions; the plain-text output is in standard characters.
#include "app/menu.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace daimo {
namespace {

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

// The line "NAME: text" of the plain output.
std::string field(const std::string& out, const std::string& name) {
    const std::string key = "\n" + name + ": ";
    const std::size_t at = ("\n" + out).find(key);
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + key.size() - 1;
    return out.substr(from, out.find('\n', from) - from);
}

const char* const editions[] = {"2002", "current"};

// Form18 at b = 1000, h = 1200, M = 1510 kN·m: x = h0 − √(h0² − 2M/(α1·fc·b)) with h0 = 1165,
// fc = 11.9 (C25): x = 114.55 mm, As = 11.9·1000·114.55/300 = 4,544 mm² (GB 50010 7.2.1 and
// 6.2.10 alike).
TEST(CliInput, GroupedAndFullWidthNumbersReadAsTheNumbersTheyAre) {
    for (const char* e : editions) {
        SCOPED_TRACE(e);
        for (const std::vector<std::string>& typed :
             {std::vector<std::string>{"Text1=1000", "Text2=1200", "Text6=1510"},
              {"Text1=1,000", "Text2=1,200", "Text6=1,510"},
              {"Text1=１０００", "Text2=１，２００", "Text6=１５１０"},
              {"Text1=1,000\u3000", "Text2=1200.0", "Text6=1,510.00"}}) {
            SCOPED_TRACE(typed.back());
            std::vector<std::string> args = {"--edition", e, "Form18"};
            args.insert(args.end(), typed.begin(), typed.end());
            args.push_back("Command1");
            const Outcome r = cli(args);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(field(r.out, "Text7"), "114.55");
            EXPECT_EQ(field(r.out, "Text8"), "4,544");
        }
    }
}

// What a page cannot compute with is refused, naming the field; the page stays as it was.
TEST(CliInput, WhatIsNoNumberOrHasNoMeaningIsRefusedNamingTheField) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"Form18", "Text6=aaaa", "Command1"}, "请正确输入: “设计弯距M”不是一个数，请重新输入"},
        {{"Form18", "Text6==HYPERLINK(\"http://example.com\",\"1\")", "Command1"},
         "请正确输入: “设计弯距M”不是一个数，请重新输入"},
        {{"Form18", "Text10=1,5", "Command1"}, "请正确输入: “设计剪力V”不是一个数，请重新输入"},
        {{"Form1", "Text10=20kN", "Command1"}, "请正确输入: “堆载q”不是一个数，请重新输入"},
        // Negative moments and areas gave negative steel (As "-1,091", As2 "-1,395", ...).
        {{"Form18", "Text6=-200", "Command1"}, "请正确输入: “设计弯距M”不能为负数，请重新输入"},
        {{"Form20", "Text6=-180", "Command1"}, "请正确输入: “设计弯距M”不能为负数，请重新输入"},
        {{"Form19", "Text4=-3000", "Command1"},
         "请正确输入: “原配筋面积As1”不能为负数，请重新输入"},
        {{"Form5", "Text14=-8", "Command1"}, "请正确输入: “纵向钢筋根数”不能为负数，请重新输入"},
        // Form18's seismic grade: its four grades only (the page has no non-seismic blank).
        {{"Form18", "Combo1=2", "Command1"},
         "请正确输入: “抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Form18", "Combo1=二级", "Command1"},
         "请正确输入: “抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Form18", "Combo1=五", "Command1"},
         "请正确输入: “抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Form18", "Combo1=", "Command1"},
         "请正确输入: “抗震等级”只能是一、二、三、四之一，请从列表中选择"},
    };
    for (const char* e : editions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e) + " " + c.args[1]);
            std::vector<std::string> args = {"--edition", e};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const Outcome r = cli(args);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, std::string(c.says) + "\n");
        }
    }
    for (const char* grade : {"一", "二", "三", "四"}) {
        SCOPED_TRACE(grade);
        const Outcome r = cli({"Form18", std::string("Combo1=") + grade, "Command1"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(field(r.out, "Text8"), "1,307");
    }
}

// A quoted batch cell and a project file are input as a paste is.
TEST(CliInput, BatchCellsAndProjectFilesReadAsAPaste) {
    const Outcome batch = cli({"--batch", "-", "Form18"}, "Text1,Text2,Text6,Command1\n"
                                                          "\"1,000\",1200,\"1,510\",1\n"
                                                          "1000,１２００,１５１０,1\n"
                                                          "300,600,aaaa,1\n");
    ASSERT_LE(batch.status, 1) << batch.err; // 1: a row could not be calculated
    std::istringstream lines(batch.out);
    std::string header, row1, row2, row3;
    std::getline(lines, header), std::getline(lines, row1), std::getline(lines, row2);
    std::getline(lines, row3);
    EXPECT_NE(row1.find("114.55,\"4,544\""), std::string::npos) << row1;
    EXPECT_NE(row2.find("114.55,\"4,544\""), std::string::npos) << row2;
    EXPECT_NE(row3.find("“设计弯距M”不是一个数"), std::string::npos) << row3;

    const std::string path = testing::TempDir() + "grouped.daimo";
    std::ofstream(path) << R"({"format": "daimo-project", "version": 1,
        "header": {"project": "", "member": "", "designer": "", "checker": "", "date": ""},
        "edition": "2002",
        "pages": {"Form18": {"Text1": "1,000", "Text2": "１２００", "Text6": "1,510"}}})";
    const Outcome project = cli({"--project", path, "Form18", "Command1"});
    EXPECT_EQ(project.status, 0) << project.err;
    EXPECT_EQ(field(project.out, "Text8"), "4,544");
    std::remove(path.c_str());
}

// What a page shows of its own is read without a refusal: every button of every page on its
// defaults, in both editions.
TEST(CliInput, EveryPagesDefaultsAreReadAsTheyStand) {
    for (const char* e : editions) {
        for (const PageInfo& info : pageTable()) {
            std::vector<std::string> args = {"--json", "--edition", e, info.form};
            auto page = createPage(info.form);
            for (const auto& c : page->controls())
                if (c->kind() == Kind::Button) args.push_back(c->name());
            SCOPED_TRACE(std::string(e) + " " + info.form);
            const Outcome r = cli(args);
            for (const char* refusal : {"不是一个数", "不能为负数", "请从列表中选择"})
                EXPECT_EQ(r.err.find(refusal), std::string::npos) << r.err;
        }
    }
}

TEST(CliOutput, PlainTextInStandardCharactersJsonAsThePageHasIt) {
    const Outcome plain = cli({"Form18", "Command1"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("N/mm²"), std::string::npos);
    // No private-use sign (U+E000…U+F8FF, UTF-8 EE 80 80 … EF A3 BF) in the text.
    for (std::size_t i = 0; i + 1 < plain.out.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(plain.out[i]);
        const auto b1 = static_cast<unsigned char>(plain.out[i + 1]);
        EXPECT_FALSE(b0 == 0xEE || (b0 == 0xEF && b1 <= 0xA3)) << "at " << i;
    }
    const Outcome json = cli({"--json", "Form18", "Command1"});
    EXPECT_NE(json.out.find("N/mm\uE010"), std::string::npos);

    const Outcome version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("daimo-cli ", 0), 0u);
    EXPECT_EQ(version.out.back(), '\n');
    const Outcome help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: daimo-cli", 0), 0u);
}

} // namespace
} // namespace daimo
