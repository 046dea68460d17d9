#include "app/numbers.h"
#include "app/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daimo {
namespace {

TEST(ReportBuilder, SlotsJoinedWithCrLfAfterEveryLine) {
    struct Case {
        const char* what;
        int lines;
        std::vector<std::pair<int, std::vector<std::string>>> fills;
        std::string expected;
    };
    const Case cases[] = {
        {"all unfilled", 3, {}, "\r\n\r\n\r\n"},
        {"no slots", 0, {}, ""},
        {"first and last",
         4,
         {{1, {"  一、荷载"}}, {4, {"M=", "12.5", "kN.m"}}},
         "  一、荷载\r\n\r\n\r\nM=12.5kN.m\r\n"},
        {"pieces keep their own blanks",
         2,
         {{2, {" q1=", "", " 20 ", "kN/m\uE010"}}},
         "\r\n q1= 20 kN/m\uE010\r\n"},
        {"a refilled slot holds the last fill", 1, {{1, {"a"}}, {1, {"b", "c"}}}, "bc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportBuilder r(c.lines);
        for (const auto& [n, pieces] : c.fills) {
            r.line(n, "");
            for (const std::string& piece : pieces) r.append(n, piece);
        }
        EXPECT_EQ(r.text(), c.expected);
        EXPECT_EQ(r.size(), c.lines);
    }
}

TEST(ReportBuilder, LineJoinsMixedPieces) {
    ReportBuilder r(3);
    const std::string value = formatNumber(1234.5, 2);
    r.line(1, "As=", value, "mm\uE010");
    r.line(3, "ρ=", numText(0.005), "%");
    r.append(3, "，满足要求");
    EXPECT_EQ(r.at(1), "As=1,234.50mm\uE010");
    EXPECT_EQ(r.at(2), "");
    EXPECT_EQ(r.text(), "As=1,234.50mm\uE010\r\n\r\nρ=.005%，满足要求\r\n");
    EXPECT_THROW(r.line(4, "x"), std::out_of_range);
    EXPECT_THROW(r.line(0, "x"), std::out_of_range);
}

TEST(ReportLines, SplitAtCrLf) {
    struct Case {
        std::string report;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}}, // a lone LF is no line end
        {"\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(reportLines(c.report), c.lines);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(reportLine(c.report, static_cast<int>(i) + 1), c.lines[i]);
        EXPECT_EQ(reportLine(c.report, static_cast<int>(c.lines.size()) + 1), "");
        EXPECT_EQ(reportLine(c.report, 0), "");
        EXPECT_EQ(reportLine(c.report, -1), "");
    }
}

TEST(ReportLines, RoundTripOfABuiltReport) {
    ReportBuilder r(5);
    r.line(2, "b");
    r.line(5, "e");
    EXPECT_EQ(reportLines(r.text()), (std::vector<std::string>{"", "b", "", "", "e"}));
    EXPECT_EQ(reportLine(r.text(), 5), "e");
}

} // namespace
} // namespace daimo
