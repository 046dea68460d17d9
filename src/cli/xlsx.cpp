// Spreadsheets out through libxlsxwriter. Linked into the programs that write them: a plain
// daimo-cli run hands an .xlsx output to daimo-cli-book, so it never loads the library.
#include "cli/batch.h"

#include <xlsxwriter.h>

namespace daimo {
namespace {

// Characters as a spreadsheet counts them (UTF-16 units).
std::size_t spreadsheetLength(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
        if (c >= 0xF0) ++n; // a surrogate pair
    }
    return n;
}

constexpr std::size_t maxCellLength = 32767;

// One sheet in constant memory: each row goes out to a temporary file as it is written, so
// rows must come in order (they do).
class XlsxSheet : public SheetWriter {
public:
    XlsxSheet(lxw_workbook* book, lxw_worksheet* sheet, lxw_format* bold)
        : book_(book), sheet_(sheet), bold_(bold) {}
    ~XlsxSheet() override {
        if (book_) workbook_close(book_);
    }
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    std::optional<std::string> header(const std::vector<std::string>& names,
                                      const std::vector<Cells>& cells) override {
        cells_ = cells;
        if (names.size() > LXW_COL_MAX) return std::string("列数超过一张 .xlsx 表所能放的");
        for (std::size_t c = 0; c < names.size(); ++c)
            if (auto e = put(c, names[c], bold_)) return e;
        ++row_;
        return std::nullopt;
    }

    std::optional<std::string> row(std::vector<std::string>& cells) override {
        if (row_ >= LXW_ROW_MAX) return std::string("行数超过一张 .xlsx 表所能放的");
        if (cells.empty()) return std::nullopt;
        const std::size_t last = cells.size() - 1; // the messages
        std::string notes;
        for (std::size_t c = 0; c < last; ++c) {
            const std::string& cell = cells[c];
            const char* why = cell.find('\0') != std::string::npos      ? "含空字符（NUL）"
                              : spreadsheetLength(cell) > maxCellLength ? "超过 32,767 个字符"
                                                                        : nullptr;
            if (!why) {
                // Results as the numbers they show (grouping commas too), inputs when they
                // are plain numbers; every other cell (a member label "007" too) a text, never
                // a formula.
                const Cells holds = c < cells_.size() ? cells_[c] : Cells::Text;
                const auto number =
                    holds == Cells::Text ? std::nullopt : plainNumber(cell, holds == Cells::Result);
                if (number) {
                    if (worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(c), *number,
                                               nullptr) == LXW_NO_ERROR)
                        continue;
                } else if (auto e = put(c, cell, nullptr); !e) {
                    continue;
                }
                why = "写不进表格";
            }
            ++refusedCells;
            notes += std::string(notes.empty() ? "" : "；") + "第 " + std::to_string(c + 1) +
                     " 列" + why + "，未写入";
        }
        std::string& messages = cells[last];
        if (!notes.empty()) messages += (messages.empty() ? "" : " | ") + notes;
        if (spreadsheetLength(messages) > maxCellLength ||
            messages.find('\0') != std::string::npos) {
            messages = "本行的信息超过 32,767 个字符，未写入";
            ++refusedCells;
        }
        if (auto e = put(last, messages, nullptr)) return e;
        ++row_;
        return std::nullopt;
    }

    std::optional<std::string> close() override {
        lxw_workbook* book = book_;
        book_ = nullptr;
        const lxw_error closed = workbook_close(book);
        if (closed != LXW_NO_ERROR) return std::string(lxw_strerror(closed));
        return std::nullopt;
    }

private:
    std::optional<std::string> put(std::size_t c, const std::string& text, lxw_format* f) {
        if (text.empty()) return std::nullopt;
        // A text cell, never a formula, whatever the text starts with.
        const lxw_error e =
            worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(c), text.c_str(), f);
        if (e != LXW_NO_ERROR) return std::string(lxw_strerror(e));
        return std::nullopt;
    }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    std::vector<Cells> cells_;
    lxw_row_t row_ = 0;
};

} // namespace

std::unique_ptr<SheetWriter> openXlsx(const std::string& path, const std::string& folder,
                                      std::string& error) {
    // The rows wait in a temporary file in the folder of the output, not in memory.
    std::string tmpdir = folder;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.data();
    // A sheet of a million rows stays far below the 4 GB that would need ZIP64.
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (!book) {
        error = "无法建表格";
        return nullptr;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_freeze_panes(sheet, 1, 0);
    return std::make_unique<XlsxSheet>(book, sheet, bold);
}

} // namespace daimo
