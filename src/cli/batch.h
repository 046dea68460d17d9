#pragma once
// daimo-cli --batch: one case per row of a CSV table, each on a fresh page, and the table of
// their results.
#include "app/edition.h"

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

// RFC 4180 text in UTF-8 (a leading byte-order mark is skipped, CR LF or LF ends a row): the
// header row and the rows; the error text when it is no such table (a quote left open, a
// quote inside an unquoted field, text that is not UTF-8, no header row).
std::variant<Table, std::string> parseCsv(std::string_view text);

// RFC 4180 out: CR LF after each row, a field quoted only when it holds a comma, a quote, CR
// or LF.
std::string csvText(const Table& table);

// The cases run on fresh pages of form: the input columns, then every result field by name,
// then "messages". Each column in header order is an action on the control it names: a text
// box or list takes the cell as a paste; an option button, check box or command button is
// clicked when the cell is "1", left alone when it is "" or "0". Then Command1 is clicked,
// unless the row clicked a command button or the page has none. A row that names what the
// page cannot take, or a control a user could not reach, gets that as its only message and no
// results.
Table runBatch(const std::string& form, Edition edition, const Table& cases);

// Writes the table as a spreadsheet (one sheet, every cell a text); the error text when it
// could not.
std::optional<std::string> writeXlsx(const Table& table, const std::string& path);

} // namespace daimo
