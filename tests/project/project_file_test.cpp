// Project files: what a file may hold and what is refused, how saved inputs go back into a page
// (only as a user could give them), and the atomic save.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace daimo::project {
namespace {

namespace fs = std::filesystem;

std::string refusal(std::string_view bytes) {
    auto parsed = parseProject(bytes);
    if (const auto* error = std::get_if<std::string>(&parsed)) return *error;
    // A file that parses may still name what the pages lack.
    auto restored = restorePages(std::get<Project>(parsed));
    if (const auto* error = std::get_if<std::string>(&restored)) return *error;
    return "";
}

TEST(ProjectFile, BadFilesAreRefusedNamingTheProblem) {
    // A project file with the given members after the format's.
    auto file = [](std::string members) {
        return R"({"format": "daimo-project", "version": 1, )" + members + "}";
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* says; // a piece of the message
    } cases[] = {
        {"empty", "", "空"},
        {"not JSON", "PK\x03\x04 a zip file", "不是有效的 JSON"},
        {"truncated",
         R"({"format": "daimo-project", "version": 1, "pages": {"Form1": {"Text1": "1)", "不完整"},
        {"another program's JSON", R"({"name": "工程", "version": 1})", "不是岱墨的项目文件"},
        {"a JSON array", "[1, 2]", "不是岱墨的项目文件"},
        {"newer version", R"({"format": "daimo-project", "version": 2})", "版本为 2"},
        {"far newer version", R"({"format": "daimo-project", "version": 18446744073709551615})",
         "版本为 18446744073709551615"},
        {"version zero", R"({"format": "daimo-project", "version": 0})", "无效"},
        {"version as text", R"({"format": "daimo-project", "version": "1"})", "格式版本"},
        {"unknown field", file(R"("macros": {})"), "未知的项“macros”"},
        {"unknown header field", file(R"("header": {"owner": "x"})"), "未知的项“owner”"},
        {"header of wrong type", file(R"("header": {"project": 5})"), "应为文字"},
        {"bad edition", file(R"("edition": "2030")"), "规范版本"},
        {"unknown page", file(R"("pages": {"Form11": {}})"), "未知的页面“Form11”"},
        {"page of wrong type", file(R"("pages": {"Form1": [1]})"), "Form1"},
        {"number for a text", file(R"("pages": {"Form1": {"Text1": 18}})"), "Text1"},
        {"duplicate control", file(R"("pages": {"Form1": {"Text1": "1", "Text1": "2"}})"), "两次"},
        {"too deep", file(R"("pages": {"Form1": {"Text1": ["1"]}})"), "层次"},
        {"broken UTF-8", file("\"header\": {\"project\": \"\xe5\xb2\"}"), "UTF-8"},
        {"unknown control", file(R"("pages": {"Form1": {"Text99": "1"}})"), "没有控件 Text99"},
        {"a result", file(R"("pages": {"Form1": {"Text14": "1"}})"), "不是输入控件"},
        {"the report", file(R"("pages": {"Form1": {"Text19": "x"}})"), "不是输入控件"},
        {"a button", file(R"("pages": {"Form1": {"Command1": true}})"), "不是输入控件"},
        {"text for an option", file(R"("pages": {"Form1": {"Option2": "yes"}})"),
         "应为true 或 false"},
        {"value for a text", file(R"("pages": {"Form1": {"Text1": true}})"), "应为文字"},
        {"a field of the other edition", file(R"("pages": {"Form1": {"Text23": "0.6"}})"),
         "Text23 只属于现行规范"},
        // Text13 is open under 人防 only; the file chose neither 人防 nor 非人防.
        {"a field only a choice the file does not make opens",
         file(R"("pages": {"Form1": {"Option3": false, "Option4": true, "Text13": "999"}})"),
         "Text13"},
        // Form10's dimensions are integers: leaving the field puts 200 back.
        {"a text the leave check refuses", file(R"("pages": {"Form10": {"Text4": "abc"}})"),
         "Text4"},
    };
    for (const auto& c : cases) {
        const std::string said = refusal(c.bytes);
        EXPECT_NE(said.find(c.says), std::string::npos)
            << c.what << ": \"" << said << "\" does not say \"" << c.says << "\"";
    }
}

// What the user reads: Chinese, short, the place as line and column (in characters).
TEST(ProjectFile, RefusalsAreShortAndNameTheLineAndColumn) {
    auto file = [](std::string members) {
        return R"({"format": "daimo-project", "version": 1, )" + members + "}";
    };
    const std::string huge(100000, '9');
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"not JSON", "PK\x03\x04 a zip file", "第 1 行第 1 列不是有效的 JSON"},
        {"a later line", "{\n  \"format\": \"daimo-project\",\n  \"pages\": x\n}",
         "第 3 行第 12 列不是有效的 JSON"},
        {"characters, not bytes", "{\"header\": {\"project\": \"地下室\" x}}",
         "第 1 行第 30 列不是有效的 JSON"},
        {"broken UTF-8", "{\n\"header\": {\"project\": \"\xe5\xb2\"}}",
         "第 2 行第 25 列不是有效的 UTF-8 文字"},
        {"truncated", "{\"format\": \"daimo-project\",\n \"version\": 1, \"pa",
         "文件不完整：在第 2 行第 19 列处中断"},
        {"a number too large", file(R"("pages": {"Form1": {"Text1": 1e)" + huge + "}}"),
         "第 1 行第 72 列的数值超出范围"},
        {"a huge integer", file(R"("pages": {"Form1": {"Text1": )" + huge + "}}"), "数值超出范围"},
        {"a long page name", file(R"("pages": {")" + huge + R"(": {}})"), "未知的页面"},
        {"a long control name", file(R"("pages": {"Form1": {")" + huge + R"(": "1"}})"),
         "没有控件"},
        {"a long key twice",
         file(R"("pages": {"Form1": {")" + huge + R"(": "1", ")" + huge + R"(": "1"}})"), "两次"},
        {"a long edition", file(R"("edition": ")" + huge + R"(")"), "规范版本"},
        {"a number for a text", file(R"("pages": {"Form1": {"Text1": 18}})"), "而不是 数值"},
        {"a long header field", file(R"("header": {")" + huge + R"(": ""})"), "未知的项"},
    };
    for (const auto& c : cases) {
        const std::string said = refusal(c.bytes);
        EXPECT_NE(said.find(c.says), std::string::npos)
            << c.what << ": \"" << said.substr(0, 300) << "\" does not say \"" << c.says << "\"";
        EXPECT_LT(said.size(), 300u) << c.what;
        for (const char* english : {"parse", "error", "overflow", "syntax"})
            EXPECT_EQ(said.find(english), std::string::npos)
                << c.what << ": " << said.substr(0, 300);
    }
}

// One loader for every reader: each page the file names is restored, and judged, not only
// the one a run opens.
TEST(ProjectFile, LoadingJudgesEveryPageOfTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("daimo-load-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path bad = dir / "bad.daimo", good = dir / "good.daimo";
    std::ofstream(bad) << R"({"format": "daimo-project", "version": 1,
        "pages": {"Form1": {"Text1": "20"}, "Form10": {"Text99": "1"}}})";
    const auto refused = loadProject(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("Form10"), std::string::npos);
    std::ofstream(good) << R"({"format": "daimo-project", "version": 1, "edition": "current",
        "pages": {"Form1": {"Text1": "20"}, "Form10": {"Text4": "250"}}})";
    const auto loaded = loadProject(good);
    ASSERT_TRUE(std::holds_alternative<Loaded>(loaded)) << std::get<std::string>(loaded);
    const Loaded& l = std::get<Loaded>(loaded);
    EXPECT_EQ(l.pages.size(), 2u);
    EXPECT_EQ(l.pages.at("Form1")->find("Text1")->text(), "20");
    EXPECT_EQ(l.pages.at("Form10")->edition(), Edition::Current);
    fs::remove_all(dir);
}

TEST(ProjectFile, OversizedIsRefusedBeforeItIsParsed) {
    const std::string big(maxFileBytes + 1, ' ');
    EXPECT_NE(std::get<std::string>(parseProject(big)).find("过大"), std::string::npos);
}

TEST(ProjectFile, AGoodFileReadsAsWritten) {
    Project p;
    p.header = {"某工程", "地下室外墙", "张三", "李四", "2026-12-26"};
    p.edition = Edition::Current;
    p.pages["Form1"] = {{"Text1", std::string("20")}, {"Option2", true}, {"Option1", false}};
    p.pages["Form10"] = {{"Text4", std::string("250")}};
    const std::string text = *serializeProject(p);
    auto back = parseProject(text);
    ASSERT_TRUE(std::holds_alternative<Project>(back)) << std::get<std::string>(back);
    EXPECT_EQ(std::get<Project>(back), p);
    // Pages and controls in counting order, the edition by name, code points as they are.
    EXPECT_LT(text.find("\"Form1\""), text.find("\"Form10\""));
    EXPECT_NE(text.find("\"edition\": \"current\""), std::string::npos);
    EXPECT_NE(text.find("某工程"), std::string::npos);
}

TEST(NameOrder, CountsTheTrailingNumber) {
    const NameOrder less;
    EXPECT_TRUE(less("Text2", "Text10"));
    EXPECT_FALSE(less("Text10", "Text2"));
    EXPECT_TRUE(less("Form9", "Form10"));
    EXPECT_TRUE(less("Combo1", "Text1"));
    EXPECT_FALSE(less("Text1", "Text1"));
}

// std::map needs a strict weak ordering: irreflexive, asymmetric and transitive, also for
// names with digits inside them, leading zeros and signs below the digits.
TEST(NameOrder, IsAStrictWeakOrderingOnAnyNames) {
    const NameOrder less;
    const std::vector<std::string> names = {
        "",       "a",    "a1",   "a2",    "a10",    "a1b",  "a2b",    "a10b",
        "a01",    "a001", "a0",   "a00",   "1",      "10",   "2",      "b",
        "a-",     "a1-",  "a 1",  "Text9", "Text10", "Text", "Text1a", "Form1",
        "Form10", "A1",   "a1b2", "a1b10", "a1.5",   "9a",   "a\x7f"};
    for (const std::string& a : names) {
        EXPECT_FALSE(less(a, a)) << a;
        for (const std::string& b : names) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a)) << a << " " << b;
            }
            for (const std::string& c : names) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << a << " " << b << " " << c;
                }
                // Equivalence (neither before the other) is transitive too.
                const bool ab = !less(a, b) && !less(b, a), bc = !less(b, c) && !less(c, b);
                if (ab && bc) {
                    EXPECT_TRUE(!less(a, c) && !less(c, a)) << a << " " << b << " " << c;
                }
            }
        }
    }
    // Numbers inside a name are counted as well as a trailing one.
    EXPECT_TRUE(less("a2", "a10"));
    EXPECT_TRUE(less("a1b", "a2"));
    EXPECT_TRUE(less("a1b", "a10"));
    EXPECT_TRUE(less("a1b2", "a1b10"));
    // Names that count alike stay apart, so a map keeps both.
    EXPECT_NE(less("a1", "a01"), less("a01", "a1"));
    std::map<std::string, int, NameOrder> counted;
    for (const std::string& n : names) counted[n] = 1;
    EXPECT_EQ(counted.size(), names.size());
}

// A page with the order problems of the real ones: a field an option disables, a field an
// option fills in, a list whose choice shows a field.
class OrderPage : public Page {
public:
    OrderPage() : Page("Form1", "顺序") {
        setLayout(
            column({row({plain, special}), row({load, span, count, fixed}), row({mode, moment})}));
        moment.setVisible(false);
        fixed.setEnabled(false);
    }
    OptionButton& plain = option("Option1", "非人防", true).onClick(&OrderPage::air);
    OptionButton& special = option("Option2", "人防").onClick(&OrderPage::air);
    TextBox& load = text("Text1", "55", keys::decimal); // enabled with 人防
    TextBox& span = text("Text2", "3000", keys::decimal);
    TextBox& count = text("Text4", "3", keys::integer).integerCheck({}); // 200 when no number
    TextBox& fixed = text("Text5", "1");                                 // never enabled
    ListBox& mode = list("Combo1", "荷载", {"荷载", "弯矩"}).onClick(&OrderPage::chooseMode);
    TextBox& moment = text("Text3", "0", keys::decimal); // shown with 弯矩
    CommandButton& calc = button("Command1", "计算");
    void air() {
        load.setEnabled(special.checked());
        if (special.checked()) load.setText("60"); // the handler's default
    }
    void chooseMode() { moment.setVisible(mode.text() == "弯矩"); }
};

TEST(RestoreInputs, ReproducesWhatAUserCouldDoInAnyOrder) {
    const struct {
        const char* what;
        PageInputs saved;
    } cases[] = {
        {"typed after the option that fills it", {{"Option2", true}, {"Text1", std::string("70")}}},
        // Typed under 人防, then 非人防 chosen: the field keeps the text, disabled.
        {"typed before the option that disables it",
         {{"Option1", true}, {"Option2", false}, {"Text1", std::string("70")}}},
        {"shown by a list choice", {{"Combo1", std::string("弯矩")}, {"Text3", std::string("12")}}},
        {"typed while shown, then hidden",
         {{"Combo1", std::string("荷载")}, {"Text3", std::string("12")}}},
        {"a list text that is no item", {{"Combo1", std::string("其它")}}},
        {"a text a key rule would not type", {{"Text2", std::string("3,000")}}},
    };
    for (const auto& c : cases) {
        OrderPage page;
        const std::optional<std::string> error = restoreInputs(page, c.saved);
        EXPECT_FALSE(error) << c.what << ": " << *error;
        PageInputs now = captureInputs(page);
        for (const auto& [name, value] : c.saved) EXPECT_EQ(now.at(name), value) << c.what;
    }
}

TEST(RestoreInputs, WhatNoUserCouldDoIsRefusedAndChangesNothing) {
    const struct {
        const char* what;
        PageInputs saved;
        const char* says;
    } cases[] = {
        // Text4 goes in, then the leave check puts 200 in place of "x".
        {"a text the leave check refuses",
         {{"Option2", true}, {"Text4", std::string("x")}},
         "Text4"},
        // The file names Text3 alone: reaching it takes 弯矩, a choice the file does not make.
        {"a field only a choice the file does not name opens",
         {{"Text3", std::string("12")}},
         "Text3"},
        {"a field no choice enables",
         {{"Text2", std::string("1")}, {"Text5", std::string("2")}},
         "Text5"},
    };
    for (const auto& c : cases) {
        OrderPage page;
        page.paste(page.span, "2500");
        const Page::Snapshot before = page.snapshot();
        const std::optional<std::string> error = restoreInputs(page, c.saved);
        ASSERT_TRUE(error) << c.what;
        EXPECT_NE(error->find(c.says), std::string::npos) << c.what << ": " << *error;
        EXPECT_EQ(page.snapshot().states, before.states) << c.what;
    }
}

TEST(CaptureProject, KeepsOnlyThePagesThatDifferFromFreshOnes) {
    OrderPage touched, untouched;
    touched.paste(touched.load, "80");
    const Project p =
        captureProject({{"Form1", &touched}, {"Form2", &untouched}}, {}, Edition::Code2002,
                       [](std::string_view) { return captureInputs(OrderPage()); });
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_EQ(std::get<std::string>(p.pages.at("Form1").at("Text1")), "80");
}

TEST(ProjectFile, ThePagesCalculatedAndTheActivePageComeBack) {
    Project p;
    p.pages["Form19"] = {{"Text1", std::string("250")}};
    p.calculated["Form19"] = {"Command1"};
    p.calculated["Form1"] = {"Command1"}; // calculated with its defaults: no inputs saved
    p.active = "Form19";
    const std::string text = *serializeProject(p);
    auto back = parseProject(text);
    ASSERT_TRUE(std::holds_alternative<Project>(back)) << std::get<std::string>(back);
    const Project& read = std::get<Project>(back);
    EXPECT_EQ(read.calculated, p.calculated);
    EXPECT_EQ(read.active, "Form19");
    auto restored = restorePages(read);
    ASSERT_TRUE(std::holds_alternative<RestoredPages>(restored));
    const RestoredPages& pages = std::get<RestoredPages>(restored);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& [form, page] : pages) {
        SCOPED_TRACE(form);
        EXPECT_TRUE(page->calculated());
        EXPECT_FALSE(page->stale());
    }
    EXPECT_FALSE(pages.at("Form19")->find("Text10")->text().empty());
    EXPECT_FALSE(pages.at("Form1")->find("Text20")->text().empty());
    // Neither is what the user made: a file that differs only there is the same project.
    Project plain = read;
    plain.calculated.clear();
    plain.active.clear();
    EXPECT_EQ(plain, read);

    for (const char* bad :
         {R"("calculated": {"Form99": ["Command1"]})", R"("calculated": {"Form1": "Command1"})",
          R"("calculated": {"Form1": [1]})", R"("active": "Form11")", R"("active": 3)",
          R"("calculated": {"Form1": ["Text1"]})"}) {
        SCOPED_TRACE(bad);
        const std::string file =
            std::string(R"({"format": "daimo-project", "version": 1, )") + bad + "}";
        EXPECT_NE(refusal(file), "");
    }
}

TEST(CaptureProject, ACalculatedPageIsNamedWithItsCalculations) {
    OrderPage calculated, stale, untouched;
    for (OrderPage* p : {&calculated, &stale}) p->click(*p->find("Command1"));
    stale.paste(stale.load, "80");
    const Project p = captureProject(
        {{"Form1", &calculated}, {"Form2", &stale}, {"Form3", &untouched}}, {}, Edition::Code2002,
        [](std::string_view) { return captureInputs(OrderPage()); });
    EXPECT_EQ(p.calculated.size(), 1u);
    EXPECT_EQ(p.calculated.at("Form1"), std::vector<std::string>{"Command1"});
    EXPECT_EQ(p.pages.count("Form1"), 0u); // its inputs are the defaults
}

class WriteProject : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("daimo-write-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
        return out;
    }
    static Project sample(std::string projectName) {
        Project p;
        p.header.project = std::move(projectName);
        p.pages["Form1"] = {{"Text1", std::string("19")}};
        return p;
    }
};

TEST_F(WriteProject, ReplacesTheFileAndLeavesNothingBeside) {
    const fs::path file = dir / "工程1.daimo";
    ASSERT_FALSE(writeProject(file, sample("一")));
    ASSERT_FALSE(writeProject(file, sample("二")));
    EXPECT_EQ(std::get<Project>(readProject(file)).header.project, "二");
    EXPECT_EQ(names(), std::vector<std::string>{"工程1.daimo"});
}

TEST_F(WriteProject, KeepsTheModeOfTheFileItReplacesAndFollowsALink) {
    const fs::path file = dir / "real.daimo", link = dir / "link.daimo";
    ASSERT_FALSE(writeProject(file, sample("一")));
    ::chmod(file.c_str(), 0640);
    fs::create_symlink(file, link);
    ASSERT_FALSE(writeProject(link, sample("二")));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(std::get<Project>(readProject(file)).header.project, "二");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WriteProject, AFailedSaveKeepsThePreviousFileAndSaysWhy) {
    const fs::path file = dir / "工程1.daimo";
    ASSERT_FALSE(writeProject(file, sample("旧")));
    const std::string old = contents(file);
    // The disk takes no more than 4 KiB a file: the write of a long project fails half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::optional<std::string> error = writeProject(file, sample(std::string(10000, 'x')));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("文件超出允许的大小"), std::string::npos) << *error;
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"工程1.daimo"});
}

TEST_F(WriteProject, NoFolderNoFile) {
    const std::optional<std::string> error = writeProject(dir / "无" / "x.daimo", sample("一"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("没有这个文件或文件夹"), std::string::npos) << *error;
    const std::optional<std::string> folder = writeProject(dir, sample("一"));
    ASSERT_TRUE(folder);
}

// A pipe or a device is no project file to replace: the save refuses, as the reading does.
TEST_F(WriteProject, RefusesToReplaceWhatIsNoRegularFile) {
    const fs::path fifo = dir / "pipe.daimo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::optional<std::string> error = writeProject(fifo, sample("一"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("普通文件"), std::string::npos) << *error;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(names(), std::vector<std::string>{"pipe.daimo"});
}

TEST_F(WriteProject, ReadingRefusesWhatIsNoRegularFileOrTooLarge) {
    EXPECT_NE(std::get<std::string>(readProject(dir)).find("普通文件"), std::string::npos);
    const fs::path fifo = dir / "pipe.daimo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(std::get<std::string>(readProject(fifo)).find("普通文件"), std::string::npos);
    const fs::path big = dir / "big.daimo";
    fs::resize_file((std::ofstream(big), big), maxFileBytes + 1);
    EXPECT_NE(std::get<std::string>(readProject(big)).find("过大"), std::string::npos);
    EXPECT_NE(std::get<std::string>(readProject(dir / "none.daimo")).find("没有这个文件或文件夹"),
              std::string::npos);
}

} // namespace
} // namespace daimo::project
