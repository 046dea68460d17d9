// daimo-cli --batch with the files engineers have: member labels beside the inputs, GBK and
// semicolon files, blanks around the names, cells a spreadsheet would run, sheets for
// Excel and WPS; and what is too big for a table of cases.
#include "app/menu.h"
#include "app/sample_page.h"
#include "cli/batch.h"
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

const std::string& sample() {
    static const std::string form = [] {
        registerPage("BatchSample", []() -> std::unique_ptr<Page> {
            return std::make_unique<testing_pages::SamplePage>("BatchSample", "样例");
        });
        return std::string("BatchSample");
    }();
    return form;
}

Table tableOf(const std::string& csv) {
    auto parsed = parseCsv(csv);
    EXPECT_TRUE(std::holds_alternative<Table>(parsed)) << std::get<std::string>(parsed);
    return std::holds_alternative<Table>(parsed) ? std::get<Table>(parsed) : Table{};
}

std::string freshDir() {
    std::string pattern = ::testing::TempDir() + "daimo-batch-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return pattern + "/";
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

// The same two cases written the ways spreadsheets and people write them: each gives the
// table the plain UTF-8 comma file gives.
TEST(BatchFiles, LabelsEncodingsSeparatorsAndBlanksReadAsThePlainFile) {
    const std::string plain = "构件编号,Text3,Text1\n梁一,50,300\n梁二,100,200\n";
    const Outcome expected = cli({"--batch", "-", sample()}, plain);
    ASSERT_EQ(expected.status, 0) << expected.err;
    const Table want = tableOf(expected.out);
    ASSERT_EQ(want.header.front(), "构件编号");
    ASSERT_EQ(want.rows[0].front(), "梁一"); // the label carried through
    EXPECT_EQ(want.rows[1][3], "800");       // b·n = 200 × 4
    EXPECT_NE(expected.err.find("列“构件编号”不是本页的控件，原样写入结果"), std::string::npos)
        << expected.err;
    EXPECT_NE(expected.err.find("2 行，全部算完"), std::string::npos) << expected.err;

    struct Case {
        const char* what;
        std::string text;
        const char* says; // on standard error, besides the summary
    };
    const std::vector<Case> cases = {
        {"GBK, as Chinese Windows writes CSV",
         "\xB9\xB9\xBC\xFE\xB1\xE0\xBA\xC5,Text3,Text1\n\xC1\xBA\xD2\xBB,50,300\n"
         "\xC1\xBA\xB6\xFE,100,200\n",
         "按 GB 18030（GBK）文本读入"},
        {"semicolons", "构件编号;Text3;Text1\r\n梁一;50;300\r\n梁二;100;200\r\n", ""},
        {"blanks around the names",
         " 构件编号 ,Text3\t,\xE3\x80\x80Text1\n梁一,50,300\n梁二,100,200\n", ""},
        {"a byte-order mark", "\xEF\xBB\xBF" + plain, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = cli({"--batch", "-", sample()}, c.text);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected.out);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    } // One semicolon is enough; a comma in the header keeps the comma.
    EXPECT_EQ(cli({"--batch", "-", sample()}, "Text3;Text1\n50;300\n").out,
              cli({"--batch", "-", sample()}, "Text3,Text1\n50,300\n").out);
    EXPECT_EQ(tableOf(cli({"--batch", "-", sample()}, "备注;甲,Text3\nx;y,50\n").out).rows[0][0],
              "x;y");
}

// Each output cell a spreadsheet would take for a formula gets an apostrophe before it, as
// OWASP advises for CSV; a plain number, negative ones too, is a number and stays as it is.
TEST(BatchFiles, CellsASpreadsheetWouldRunAreNeutralised) {
    const std::vector<std::pair<std::string, std::string>> cells = {
        {"=1+1", "'=1+1"},
        {"@SUM(1+1)", "'@SUM(1+1)"},
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+1", "'+1"},
        {"-1+1", "'-1+1"},
        {"\tx", "'\tx"},
        {"\rx", "'\rx"},
        {"-1.5", "-1.5"},
        {"-1,234.5", "-1,234.5"},
        {"-1E+15", "-1E+15"},
        {"-", "'-"},
        {"1-1", "1-1"},
        {"梁=1", "梁=1"},
    };
    std::string csv = "label,Text3\n";
    for (const auto& [cell, shown] : cells) {
        std::string q;
        for (char ch : cell) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        csv += "\"" + q + "\",50\n";
    }
    const Outcome r = cli({"--batch", "-", sample()}, csv);
    ASSERT_EQ(r.status, 0) << r.err;
    const Table out = tableOf(r.out);
    ASSERT_EQ(out.rows.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(out.rows[i][0], cells[i].second);
    // A header too.
    const Outcome named = cli({"--batch", "-", sample()}, "=cmd,Text3\n1,50\n");
    EXPECT_EQ(tableOf(named.out).header.front(), "'=cmd");
}

TEST(BatchFiles, OutputColumnNamesAreUnique) {
    // An input column named like a result, a label named like the messages, a name twice.
    const Outcome r = cli({"--batch", "-", sample()}, "Text10,messages,Text3,Text3\n5,a,50,100\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Table out = tableOf(r.out);
    EXPECT_EQ(out.header, (std::vector<std::string>{"Text10", "messages", "Text3", "Text3 (2)",
                                                    "Text10 (2)", "Text11", "messages (2)"}));
    EXPECT_EQ(out.rows[0][5], "10"); // the later Text3 holds: 1000 / 100
}

// What is too big for a table of cases is refused before any case runs, in bounded memory.
TEST(BatchFiles, TooBigIsRefusedBeforeComputing) {
    const std::string big(maxCellBytes + 1, '7');
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    std::string manyColumns = "Text3";
    for (std::size_t k = 0; k < maxColumns; ++k) manyColumns += ",x" + std::to_string(k);
    std::string wideRow = "a,b,c,d,e\n";
    for (int k = 0; k < 5; ++k)
        wideRow += std::string(maxCellBytes - 10, 'x') + (k < 4 ? "," : "\n");
    const std::vector<Case> cases = {
        {"a cell over 1 MB", "Text3\n50\n" + big + "\n", "第 3 行第 1 格超过 1 MB"},
        {"an unended quoted cell over 1 MB", "Text3\n\"" + big, "第 2 行第 1 格超过 1 MB"},
        {"a row over 4 MB", wideRow, "第 2 行超过 4 MB"},
        {"a header of more than 1000 columns", manyColumns + "\n1\n", "表头超过 1000 列"},
        {"a bad row at the end", "Text3\n50\n100\n\"1\"0\n", "第 4 行"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = cli({"--batch", "-", sample()}, c.text);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, ""); // no row went out before the refusal
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // More rows than a sheet holds: refused at once, not after computing a million cases.
    std::string rows = "Text3\n";
    for (std::size_t k = 0; k <= maxSheetRows; ++k) rows += "1\n";
    const std::string dir = freshDir();
    const auto start = std::chrono::steady_clock::now();
    const Outcome r = cli({"--batch", "-", "--output", dir + "r.xlsx", sample()}, rows);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("共 1048576 行算例，一张 .xlsx 表只放得下 1,048,575 行"),
              std::string::npos)
        << r.err;
    EXPECT_LT(seconds, 10);
    EXPECT_EQ(shell("ls '" + dir + "'"), "");
}

#ifdef DAIMO_CLI
// Rows go out as they are done; an output that takes no more stops the run with status 2.
TEST(BatchFiles, AFullOutputStopsTheRun) {
    const std::string dir = freshDir();
    std::ofstream(dir + "cases.csv") << "Text1\n300\n350\n";
    const std::string r = shell("'" DAIMO_CLI "' --batch '" + dir +
                                "cases.csv' Form1 2>&1 >/dev/full; echo \"status $?\"");
    EXPECT_NE(r.find("无法写入标准输出"), std::string::npos) << r;
    EXPECT_NE(r.find("status 2"), std::string::npos) << r;
}
#endif

#if defined(DAIMO_CLI) && !defined(__SANITIZE_ADDRESS__)
// /dev/zero is one endless cell: refused at its first megabyte, in a process limited to
// 256 MB of address space.
TEST(BatchFiles, AnEndlessCellIsRefusedInBoundedMemory) {
    const std::string r = shell("ulimit -v 262144; '" DAIMO_CLI "' --batch /dev/zero Form1 2>&1; "
                                "echo \"status $?\"");
    EXPECT_NE(r.find("“/dev/zero”：第 1 行第 1 格超过 1 MB"), std::string::npos) << r;
    EXPECT_NE(r.find("status 2"), std::string::npos) << r;
}
#endif

// .xlsx: results are numbers a spreadsheet can sum (never formulas); a cell the sheet cannot
// hold is that row's message and the rest of the row, and of the sheet, is kept.
TEST(BatchFiles, SpreadsheetsHoldNumbersAndRefuseOnlyTheCellTheyCannotHold) {
    const std::string dir = freshDir();
    const std::string tooLong(32768, 'x');
    std::string csv = "label,Text3,Text1\n";
    csv += "=1+1,50,300\n";
    csv += "007,100,200\n"; // a label stays a text
    csv += std::string("\"a") + '\0' + "b\",50,300\n";
    csv += tooLong + ",50,300\n";
    csv += std::string(32767, 'y') + ",100,200\n";
    std::ofstream(dir + "cases.csv", std::ios::binary) << csv;
    const Outcome r = cli({"--batch", dir + "cases.csv", "--output", dir + "r.xlsx", sample()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("5 行，全部算完，2 格未能写入表格"), std::string::npos) << r.err;
    const std::string sheet = shell("unzip -p '" + dir + "r.xlsx' xl/worksheets/sheet1.xml");
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.find("<f>"), std::string::npos);
    // Row 2: "=1+1" a text, 50 and 300 numbers, the results 1,200 and 20 numbers.
    EXPECT_NE(sheet.find("<t>=1+1</t>"), std::string::npos);
    EXPECT_NE(sheet.find("<t>007</t>"), std::string::npos);
    for (const char* number : {"<v>50</v>", "<v>300</v>", "<v>1200</v>", "<v>20</v>", "<v>800</v>"})
        EXPECT_NE(sheet.find(number), std::string::npos) << number;
    EXPECT_NE(sheet.find("第 1 列含空字符（NUL），未写入"), std::string::npos);
    EXPECT_NE(sheet.find("第 1 列超过 32,767 个字符，未写入"), std::string::npos);
    EXPECT_NE(sheet.find(std::string(32767, 'y')), std::string::npos); // the limit itself holds
    EXPECT_EQ(sheet.find(tooLong), std::string::npos);
    EXPECT_EQ(sheet.find("<t>a"), std::string::npos); // not cut at the NUL
}

} // namespace
} // namespace daimo
