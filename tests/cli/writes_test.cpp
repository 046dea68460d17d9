// daimo-cli as a script sees it when writing goes wrong: standard output that takes no more,
// two runs saving into one project at once, and --save on a page the file already holds.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace daimo {
namespace {

struct Ran {
    int status;
    std::string err;
};

std::string tempDir() {
    std::string pattern = ::testing::TempDir() + "daimo-writes-XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern + "/";
}

// Runs the shell command (DAIMO_CLI stands for the program), standard error into a file.
Ran sh(const std::string& dir, std::string command) {
    for (std::size_t at; (at = command.find("DAIMO_CLI")) != std::string::npos;)
        command.replace(at, 9, "'" DAIMO_CLI "'");
    const int raw = std::system(("exec 2>'" + dir + "err'; " + command).c_str());
    std::ifstream in(dir + "err");
    std::ostringstream err;
    err << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), err.str()};
}

// Standard output that fails at any point is status 2 with one line that says so, whatever
// the run writes there: a report, JSON, a batch's table, also after a book was written.
TEST(CliOutput, AFailedStandardOutputIsStatusTwo) {
    const std::string dir = tempDir();
    {
        std::ofstream cases(dir + "cases.csv");
        cases << "Text1\n";
        for (int i = 0; i < 300; ++i) cases << 300 + i << "\n";
    }
    const struct {
        const char* name;
        std::string command;
        const char* says;
    } cases[] = {
        {"full device", "DAIMO_CLI Form1 Command1 >/dev/full", "磁盘空间不足"},
        {"json, full device", "DAIMO_CLI --json Form1 >/dev/full", "磁盘空间不足"},
        {"closed", "DAIMO_CLI Form1 Command1 >&-", "标准输出已关闭"},
        {"batch, closed", "DAIMO_CLI --batch '" + dir + "cases.csv' Form1 >&-", "已关闭"},
        // A disk that takes 4 KiB of the table: cut mid-row.
        {"batch, file size limit",
         "ulimit -f 8; DAIMO_CLI --batch '" + dir + "cases.csv' Form1 >'" + dir + "out.csv'",
         "文件超出允许的大小"},
        {"export, full device", "DAIMO_CLI --export '" + dir + "b.txt' Form1 >/dev/full",
         "磁盘空间不足"},
        {"export, closed", "DAIMO_CLI --export '" + dir + "c.txt' Form1 >&-", "已关闭"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran r = sh(dir, c.command);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("无法写入标准输出"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // The books are whole all the same: no file took the place of the closed output.
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_NE(slurp(dir + "b.txt"), "");
    EXPECT_EQ(slurp(dir + "c.txt"), slurp(dir + "b.txt"));
}

// Two runs saving different pages into one file at the same moment both keep their page.
TEST(CliSave, ConcurrentSavesKeepEveryPage) {
    const std::string dir = tempDir();
    const std::string file = dir + "同时.daimo";
    int lost = 0;
    const int rounds = 200;
    for (int r = 1; r <= rounds; ++r) {
        const std::string v = std::to_string(r);
        const Ran run = sh(dir, "DAIMO_CLI --save '" + file + "' Form1 Text1=" + v +
                                    " >/dev/null & DAIMO_CLI --save '" + file +
                                    "' Form3 Text1=" + v + " >/dev/null & wait");
        ASSERT_EQ(run.err, "");
        auto read = project::readProject(file);
        ASSERT_TRUE(std::holds_alternative<project::Project>(read));
        const auto& pages = std::get<project::Project>(read).pages;
        for (const char* form : {"Form1", "Form3"}) {
            const auto page = pages.find(form);
            if (page == pages.end() || page->second.at("Text1") != project::InputValue(v)) ++lost;
        }
    }
    EXPECT_EQ(lost, 0) << "pages lost in " << rounds << " rounds";
}

// --save without --project starts the page from the file: the inputs saved before stay.
TEST(CliSave, TheSavedPageIsTheStart) {
    const std::string dir = tempDir();
    const std::string file = dir + "wall.daimo";
    ASSERT_EQ(sh(dir, "DAIMO_CLI --save '" + file + "' Form1 Text1=350 >/dev/null").status, 0);
    ASSERT_EQ(sh(dir, "DAIMO_CLI --save '" + file + "' Form1 Text3=0.6 >/dev/null").status, 0);
    const auto p = std::get<project::Project>(project::readProject(file));
    EXPECT_EQ(p.pages.at("Form1").at("Text1"), project::InputValue(std::string("350")));
    EXPECT_EQ(p.pages.at("Form1").at("Text3"), project::InputValue(std::string("0.6")));
}

} // namespace
} // namespace daimo
