// Spreadsheets out through libxlsxwriter. Linked into the programs that write them: a plain
// daimo-cli run hands an .xlsx output to daimo-cli-book, so it never loads the library.
#include "cli/batch.h"

#include <xlsxwriter.h>

namespace daimo {

std::optional<std::string> writeXlsx(const Table& table, const std::string& path) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book) return std::string("cannot create the spreadsheet");
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    std::optional<std::string> error;
    const auto put = [&](std::size_t r, const std::vector<std::string>& cells, lxw_format* f) {
        for (std::size_t c = 0; c < cells.size() && !error; ++c) {
            if (cells[c].empty()) continue;
            // A text cell, never a formula, whatever the text starts with.
            const lxw_error e = worksheet_write_string(
                sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), cells[c].c_str(), f);
            if (e != LXW_NO_ERROR)
                error = "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                        ": " + lxw_strerror(e);
        }
    };
    if (table.rows.size() + 1 > LXW_ROW_MAX || table.header.size() > LXW_COL_MAX)
        error = "the table is larger than a spreadsheet holds";
    put(0, table.header, bold);
    for (std::size_t r = 0; r < table.rows.size() && !error; ++r)
        put(r + 1, table.rows[r], nullptr);
    if (!error) worksheet_freeze_panes(sheet, 1, 0);
    const lxw_error closed = workbook_close(book);
    if (!error && closed != LXW_NO_ERROR) error = std::string(lxw_strerror(closed));
    return error;
}

} // namespace daimo
