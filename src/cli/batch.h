#pragma once
// daimo-cli --batch: one case per row of a CSV table, each on a fresh page, the results written
// row by row as each case is done, so that a run of any length takes the same memory.
#include "app/edition.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace daimo {

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// What a reader refuses: a cell over 1 MiB, a row over 4 MiB, a header of more than 1000
// columns (a case is a few numbers; anything bigger is no table of cases).
constexpr std::size_t maxCellBytes = std::size_t(1) << 20;
constexpr std::size_t maxRowBytes = std::size_t(4) << 20;
constexpr std::size_t maxColumns = 1000;

// RFC 4180 text in UTF-8 (a leading byte-order mark is skipped, CR LF or LF ends a row, blank
// lines are no rows, the header's names trimmed): the header row and the rows; the error text
// when it is no such table. The separator is the comma, or the semicolon when the header row
// has semicolons and no comma.
std::variant<Table, std::string> parseCsv(std::string_view text);

// RFC 4180 out: CR LF after each row, a field quoted only when it holds the separator, a
// quote, CR or LF.
std::string csvText(const Table& table);

// A cell as a CSV output writes it: one that a spreadsheet would take for a formula (it starts
// with = + - @, a tab or CR) gets a leading apostrophe; a plain number ("-1.5", "-1,234") is
// left as it is.
std::string csvCell(std::string cell);

// The number a cell shows when it is one as a page writes it: optional minus, digits (grouped
// by commas in threes when grouping), a point and digits, an exponent "E+15"/"E-05".
std::optional<double> plainNumber(std::string_view cell, bool grouping);

// A sheet the rows go out to as they are done.
class SheetWriter {
public:
    // What a column holds: text as it is, a field's input (a number when it is a plain one),
    // or a result (a number also when grouped as the pages write it, "1,393.6971").
    enum class Cells { Text, Input, Result };
    virtual ~SheetWriter() = default;
    // The column names and what each holds, then each row. A cell the sheet cannot hold is left
    // empty and said in the row's last cell (its messages); the count of such cells is kept.
    // The error text when it failed.
    virtual std::optional<std::string> header(const std::vector<std::string>& names,
                                              const std::vector<Cells>& cells) = 0;
    virtual std::optional<std::string> row(std::vector<std::string>& cells) = 0;
    virtual std::optional<std::string> close() = 0;
    std::size_t refusedCells = 0;
};

// A spreadsheet (.xlsx) written in constant memory into path, its rows waiting in a temporary
// file in folder (that of the output, not of a temporary that path may be); nothing and the
// error text when it cannot be made. The rows a sheet holds below its header.
std::unique_ptr<SheetWriter> openXlsx(const std::string& path, const std::string& folder,
                                      std::string& error);
constexpr std::size_t maxSheetRows = 1048575;

// The whole of `daimo-cli --batch CASES [--output FILE] PAGE`: 0 when every row was
// calculated, 1 when a row could not be (the summary on err says how many), 2 for a file that
// cannot be read or written or is no table of cases.
int runBatchCommand(const std::string& form, Edition edition, const std::string& cases,
                    const std::optional<std::string>& output, std::istream& in, std::ostream& out,
                    std::ostream& err);

} // namespace daimo
