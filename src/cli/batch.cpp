#include "cli/batch.h"

#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"
#include "cli/fields.h"
#include "project/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csv.h>
#include <functional>
#include <iconv.h>
#include <istream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace daimo {
namespace {

// --- reading ---------------------------------------------------------------------------------

// A short Chinese text for a system error: the writers' table.
std::string systemText(int error) {
    return project::systemErrorText(error);
}

// A cell quoted in a message: at most 20 characters of it.
std::string quoted(const std::string& text) {
    std::size_t end = 0;
    for (int n = 0; end < text.size() && n < 20; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return "“" + oneLine(text.substr(0, end)) + (end < text.size() ? "…" : "") + "”";
}

// Rows out of libcsv, a piece of text at a time; a row keeps at most `cap` fields (the rest
// are counted), and the sizes are bounded while a field is still being read.
class Reader {
public:
    using OnRecord = std::function<std::optional<std::string>(std::vector<std::string>& fields,
                                                              std::size_t count)>;
    Reader(char separator, OnRecord onRecord) : onRecord_(std::move(onRecord)) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser_, noSpace);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
    }
    ~Reader() { csv_free(&parser_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::size_t cap = maxColumns + 1;
    // Rows read so far, the header included: the spreadsheet's number of the row being read is
    // one more.
    std::size_t records() const { return records_; }

    std::optional<std::string> feed(const char* data, std::size_t size) {
        constexpr std::size_t piece = 1 << 16;
        for (std::size_t at = 0; at < size && !error_; at += piece) {
            const std::size_t n = std::min(piece, size - at);
            const std::size_t parsed = csv_parse(&parser_, data + at, n, onField, onRow, this);
            if (error_) break;
            if (parsed != n) {
                const auto line = lines_ + static_cast<std::size_t>(
                                               std::count(data + at, data + at + parsed, '\n'));
                error_ = where() + "（文本第 " + std::to_string(line) + " 行）：" +
                         (csv_error(&parser_) == CSV_EPARSE
                              ? "引号用错了：不以引号开头的格里有引号，或引号结束后还有文字"
                              : "内存不足");
                break;
            }
            lines_ += static_cast<std::size_t>(std::count(data + at, data + at + n, '\n'));
            if (parser_.entry_pos > maxCellBytes)
                error_ = cellTooLarge();
            else if (rowBytes_ + parser_.entry_pos > maxRowBytes)
                error_ = rowTooLarge();
        }
        return error_;
    }

    std::optional<std::string> finish() {
        if (!error_ && csv_fini(&parser_, onField, onRow, this) != 0 && !error_)
            error_ = "文件末尾有一个引号没有闭合（" + where() + "起）";
        return error_;
    }

private:
    std::string where() const { return "第 " + std::to_string(records_ + 1) + " 行"; }
    std::string cellTooLarge() const {
        return where() + "第 " + std::to_string(count_ + 1) + " 格超过 1 MB：这不是一张算例表";
    }
    std::string rowTooLarge() const { return where() + "超过 4 MB：这不是一张算例表"; }

    static int noSpace(unsigned char) { return 0; } // blanks are part of a field

    static void onField(void* text, std::size_t size, void* data) {
        auto& r = *static_cast<Reader*>(data);
        if (r.error_) return;
        if (size > maxCellBytes) {
            r.error_ = r.cellTooLarge();
            return;
        }
        r.rowBytes_ += size + 1;
        if (r.rowBytes_ > maxRowBytes) {
            r.error_ = r.rowTooLarge();
            return;
        }
        if (r.count_ < r.cap)
            r.row_.emplace_back(text ? static_cast<const char*>(text) : "", text ? size : 0);
        ++r.count_;
    }

    static void onRow(int, void* data) {
        auto& r = *static_cast<Reader*>(data);
        if (r.error_) return;
        r.error_ = r.onRecord_(r.row_, r.count_);
        ++r.records_;
        r.row_.clear();
        r.count_ = 0;
        r.rowBytes_ = 0;
    }

    csv_parser parser_{};
    OnRecord onRecord_;
    std::vector<std::string> row_;
    std::size_t count_ = 0, rowBytes_ = 0, records_ = 0, lines_ = 1;
    std::optional<std::string> error_;
};

// The separator a table uses: the semicolon when the header row (as far as the first piece
// of text shows it) has semicolons and no comma outside quotes, else the comma.
char separatorOf(std::string_view start) {
    bool inQuotes = false;
    std::size_t commas = 0, semicolons = 0;
    for (char c : start) {
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '\n' || c == '\r') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > 0 && commas == 0 ? ';' : ',';
}

std::string trimmed(const std::string& s) {
    // ASCII blanks and the ideographic space U+3000.
    std::size_t b = 0, e = s.size();
    for (;;) {
        if (b < e && (s[b] == ' ' || s[b] == '\t'))
            ++b;
        else if (e - b >= 3 && s.compare(b, 3, "\xE3\x80\x80") == 0)
            b += 3;
        else
            break;
    }
    for (;;) {
        if (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
            --e;
        else if (e - b >= 3 && s.compare(e - 3, 3, "\xE3\x80\x80") == 0)
            e -= 3;
        else
            break;
    }
    return s.substr(b, e - b);
}

bool ascii(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// GB 18030 (GBK's superset, what Chinese Windows writes for "CSV (逗号分隔)") to UTF-8. Its
// multi-byte sequences never hold the ASCII separators, quotes or line ends, so a table is
// split into fields before its text is converted.
class Gb18030 {
public:
    Gb18030() = default;
    ~Gb18030() {
        if (opened_ && ok()) iconv_close(cd_);
    }
    Gb18030(const Gb18030&) = delete;
    Gb18030& operator=(const Gb18030&) = delete;

    std::optional<std::string> toUtf8(const std::string& text) {
        if (ascii(text)) return text;
        // Opened at the first text that needs it: a plain ASCII table never loads the tables.
        if (!opened_) cd_ = iconv_open("UTF-8", "GB18030"), opened_ = true;
        if (!ok()) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(text.size() * 2 + 4, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* to = out.data();
        std::size_t toLeft = out.size();
        if (iconv(cd_, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - toLeft);
        return out;
    }

private:
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
    bool opened_ = false;
};

// Where the text of a batch comes from: a file read twice (once to check it whole, once to run
// it), or a copy of standard input, a pipe or a device in a temporary file.
class Source {
public:
    ~Source() {
        if (file_) std::fclose(file_);
    }
    std::optional<std::string> open(const std::string& path, std::istream& in) {
        name_ = path == "-" ? std::string("标准输入") : "“" + oneLine(path) + "”";
        if (path == "-") {
            stream_ = &in;
        } else {
            struct stat st {};
            if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                return "无法读取" + name_ + "：这是文件夹，不是 CSV 文件";
            file_ = std::fopen(path.c_str(), "rb");
            if (!file_) return "无法读取" + name_ + "：" + systemText(errno);
            if (fstat(fileno(file_), &st) == 0 && S_ISREG(st.st_mode)) return std::nullopt;
        }
        copy_ = std::tmpfile();
        if (!copy_) return "无法为" + name_ + "建临时文件：" + systemText(errno);
        return std::nullopt;
    }
    const std::string& name() const { return name_; }

    // The next piece of the first reading (copied when it is kept); 0 at the end.
    std::optional<std::string> first(std::vector<char>& buf, std::size_t& got) {
        got = 0;
        if (stream_) {
            stream_->read(buf.data(), static_cast<std::streamsize>(buf.size()));
            got = static_cast<std::size_t>(stream_->gcount());
            if (stream_->bad()) return "无法读取" + name_;
        } else {
            got = std::fread(buf.data(), 1, buf.size(), file_);
            if (std::ferror(file_)) return "无法读取" + name_ + "：" + systemText(errno);
        }
        if (copy_ && got && std::fwrite(buf.data(), 1, got, copy_) != got)
            return "无法为" + name_ + "写临时文件：" + systemText(errno);
        return std::nullopt;
    }
    std::optional<std::string> rewind() {
        FILE* f = copy_ ? copy_ : file_;
        if (copy_ && file_) std::fclose(file_);
        file_ = f;
        copy_ = nullptr;
        stream_ = nullptr;
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
            return "无法再读" + name_ + "：" + systemText(errno);
        return std::nullopt;
    }
    std::optional<std::string> second(std::vector<char>& buf, std::size_t& got) {
        got = std::fread(buf.data(), 1, buf.size(), file_);
        if (std::ferror(file_)) return "无法读取" + name_ + "：" + systemText(errno);
        return std::nullopt;
    }

private:
    std::string name_;
    std::istream* stream_ = nullptr;
    FILE* file_ = nullptr;
    FILE* copy_ = nullptr;
};

enum class Encoding { Utf8, Gb18030 };

// What the first reading found: the separator, the encoding, the rows below the header.
struct Survey {
    char separator = ',';
    Encoding encoding = Encoding::Utf8;
    std::size_t rows = 0;
};

constexpr std::string_view bom = "\xEF\xBB\xBF";

// Reads the text whole, each piece through `piece` (its byte-order mark cut), into reader.
template <class Next>
std::optional<std::string> readAll(Next&& next, std::vector<char>& buf, Reader*& reader,
                                   const std::function<Reader*(std::string_view)>& make) {
    bool start = true;
    std::string head;
    for (;;) {
        std::size_t got = 0;
        if (auto e = next(buf, got)) return e;
        std::string_view piece(buf.data(), got);
        if (start) {
            // Enough of the start to see a byte-order mark and the separator.
            head.append(piece);
            if (got && head.size() < 4096) continue;
            std::string_view h = head;
            const bool marked = h.substr(0, 3) == bom;
            if (marked) h.remove_prefix(3);
            reader = make(head);
            start = false;
            if (auto e = reader->feed(h.data(), h.size())) return e;
            if (!got) break;
            continue;
        }
        if (!got) break;
        if (auto e = reader->feed(piece.data(), piece.size())) return e;
    }
    return reader->finish();
}

// --- writing ---------------------------------------------------------------------------------

bool digitsAt(std::string_view s, std::size_t& i) {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > from;
}

// CSV out, in pieces to a sink: the byte-order mark first (WPS, Excel and Calc then read the
// UTF-8 as such), every cell neutralised against formulas.
class CsvSheet : public SheetWriter {
public:
    explicit CsvSheet(std::function<bool(std::string_view)> sink) : sink_(std::move(sink)) {
        buffer_ = bom;
    }
    std::optional<std::string> header(const std::vector<std::string>& names,
                                      const std::vector<Cells>&) override {
        return line(names);
    }
    std::optional<std::string> row(std::vector<std::string>& cells) override { return line(cells); }
    std::optional<std::string> close() override { return flush(); }

private:
    std::optional<std::string> line(const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) buffer_ += ',';
            // Most cells start with a digit or a letter: no copy for them.
            const std::string& cell = cells[i];
            std::string neutral;
            const std::string* shown = &cell;
            if (!cell.empty() && cell[0] != '\0' && std::strchr("=+-@\t\r", cell[0])) {
                neutral = csvCell(cell);
                shown = &neutral;
            }
            const std::string& f = *shown;
            if (f.find_first_of(",\"\r\n") == std::string::npos) {
                buffer_ += f;
                continue;
            }
            buffer_ += '"';
            for (char c : f) {
                if (c == '"') buffer_ += '"';
                buffer_ += c;
            }
            buffer_ += '"';
        }
        buffer_ += "\r\n";
        return buffer_.size() >= (1 << 16) ? flush() : std::nullopt;
    }
    std::optional<std::string> flush() {
        if (!buffer_.empty() && !sink_(buffer_)) return std::string("写入失败");
        buffer_.clear();
        return std::nullopt;
    }
    std::function<bool(std::string_view)> sink_;
    std::string buffer_;
};

// --- the cases -------------------------------------------------------------------------------

// What a column does on the page: paste its cell, click on "1", carry a text that names no
// field through to the output (a member label), or nothing it can do.
struct Column {
    enum Use { Paste, Click, Carry, Refused } use = Refused;
    std::string control; // the control it names (an alias resolved)
    std::string refusal;
};

// A name as the program's controls are named (Text5, Option2, Command1 …): one that the page
// lacks is a mistake, not a label.
bool controlLike(const std::string& name) {
    for (const char* kind :
         {"Text", "Option", "Check", "Combo", "List", "Command", "Label", "Frame", "Picture"}) {
        const std::size_t n = std::strlen(kind);
        if (name.size() > n && name.compare(0, n, kind) == 0 &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(n), name.end(),
                        [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

Column columnOf(const Page& page, const std::string& header) {
    const std::string name = controlName(page.name(), header);
    const Control* c = page.find(name);
    if (!c) {
        if (controlLike(name))
            return {Column::Refused, name, "本页没有控件“" + oneLine(name) + "”"};
        return {Column::Carry, name, {}};
    }
    switch (c->kind()) {
    case Kind::Text:
    case Kind::List:
        return {Column::Paste, name, {}};
    case Kind::Option:
    case Kind::Check:
    case Kind::Button:
        return {Column::Click, name, {}};
    default:
        return {Column::Refused, name, "“" + oneLine(header) + "”不接受输入"};
    }
}

// Why a user could not make the input: the control, or a frame around it, is hidden or
// disabled, or it is a locked box.
std::optional<std::string> outOfReach(const Control& control, const std::string& header,
                                      bool writes) {
    const std::string who = "“" + oneLine(header) + "”";
    for (const Control* c = &control; c; c = c->container()) {
        if (c->visible() && c->enabled()) continue;
        const char* state = !c->visible() ? "隐藏" : "不可用";
        if (c == &control) return who + (c->visible() ? "不可用" : "已隐藏") + "，不能输入";
        return who + "在" + state + "的框“" + c->name() + "”里，不能输入";
    }
    if (writes && control.kind() == Kind::Text && static_cast<const TextBox&>(control).locked())
        return who + "已锁定，不能输入";
    return std::nullopt;
}

struct Plan {
    std::string form;
    Edition edition = Edition::Code2002;
    std::vector<std::string> header; // as written, trimmed
    std::vector<Column> columns;
    std::vector<std::string> results;
    bool hasCalculate = false;
};

struct RowOutcome {
    bool failed = false;
};

// One case on a fresh page: the row's cells become the output row (inputs, results, messages).
RowOutcome runRow(const Plan& plan, std::vector<std::string>& cells, std::size_t count) {
    const std::size_t width = plan.header.size();
    std::optional<std::string> error;
    std::unique_ptr<Page> page;
    if (count != width) {
        error =
            "这一行有 " + std::to_string(count) + " 格，表头有 " + std::to_string(width) + " 格";
    } else {
        page = createPage(plan.form);
        page->setEdition(plan.edition);
        bool clickedButton = false;
        for (std::size_t k = 0; k < width && !error; ++k) {
            const Column& column = plan.columns[k];
            const std::string& cell = cells[k];
            if (column.use == Column::Carry) continue;
            if (column.use == Column::Refused) {
                error = column.refusal;
                continue;
            }
            Control* c = page->find(column.control);
            if (column.use == Column::Paste) {
                error = outOfReach(*c, plan.header[k], true);
                if (!error) error = runAction(*page, column.control + "=" + cell);
            } else if (cell == "1") {
                error = outOfReach(*c, plan.header[k], false);
                if (!error) error = runAction(*page, column.control);
                clickedButton = clickedButton || c->kind() == Kind::Button;
            } else if (!cell.empty() && cell != "0") {
                error = "“" + oneLine(plan.header[k]) + "”只填 1、0 或空，不是" + quoted(cell);
            }
        }
        if (!error && !clickedButton && plan.hasCalculate) {
            Control* calculate = page->find("Command1");
            error = outOfReach(*calculate, "Command1", false);
            if (!error) error = runAction(*page, "Command1");
        }
    }
    cells.resize(width);
    std::string messages;
    RowOutcome outcome;
    if (error) {
        cells.resize(width + plan.results.size());
        messages = *error;
        outcome.failed = true;
    } else {
        for (const std::string& r : plan.results) cells.push_back(page->find(r)->text());
        for (const Message& m : page->messages()) {
            if (!messages.empty()) messages += " | ";
            messages += m.title + ": " + m.text;
        }
        outcome.failed = page->restores() > 0;
    }
    cells.push_back(std::move(messages));
    return outcome;
}

Plan planOf(const std::string& form, Edition edition, const std::vector<std::string>& header) {
    Plan plan;
    plan.form = form;
    plan.edition = edition;
    const auto probe = createPage(form);
    // The edition decides which controls are on the page.
    probe->setEdition(edition);
    for (const std::string& h : header) {
        plan.header.push_back(trimmed(h));
        plan.columns.push_back(columnOf(*probe, plan.header.back()));
    }
    for (const auto& c : probe->controls())
        if (probe->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            plan.results.push_back(c->name());
    const Control* calculate = probe->find("Command1");
    plan.hasCalculate = calculate && calculate->kind() == Kind::Button;
    return plan;
}

// The output's column names, each once: a later name met before gets " (2)", " (3)" ….
std::vector<std::string> uniqueNames(std::vector<std::string> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto seen = [&](const std::string& n) {
            return std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), n) !=
                   names.begin() + static_cast<std::ptrdiff_t>(i);
        };
        if (!seen(names[i])) continue;
        for (int k = 2;; ++k) {
            std::string candidate = names[i] + " (" + std::to_string(k) + ")";
            if (!seen(candidate) && std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                              names.end(), candidate) == names.end()) {
                names[i] = std::move(candidate);
                break;
            }
        }
    }
    return names;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A stream of bytes into a file, flushed and synced at the end.
class FileSink {
public:
    explicit FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    ~FileSink() {
        if (file_) std::fclose(file_);
    }
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    bool ok() const { return file_ != nullptr; }
    bool write(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
        error_ = errno;
        return false;
    }
    std::optional<std::string> close() {
        FILE* f = file_;
        file_ = nullptr;
        bool good = !error_;
        if (good && std::fflush(f) != 0) error_ = errno, good = false;
        if (good && fsync(fileno(f)) != 0) error_ = errno, good = false;
        if (std::fclose(f) != 0 && good) error_ = errno, good = false;
        if (good) return std::nullopt;
        return systemText(error_);
    }
    std::string failure() const { return systemText(error_); }

private:
    FILE* file_;
    int error_ = 0;
};

} // namespace

std::optional<double> plainNumber(std::string_view s, bool grouping) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t intStart = i;
    if (!digitsAt(s, i)) return std::nullopt;
    if (grouping && i < s.size() && s[i] == ',') {
        if (i - intStart > 3) return std::nullopt;
        while (i < s.size() && s[i] == ',') {
            const std::size_t group = ++i;
            if (!digitsAt(s, i) || i - group != 3) return std::nullopt;
        }
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digitsAt(s, i)) return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digitsAt(s, i)) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    std::string plain;
    for (char c : s)
        if (c != ',') plain += c;
    const double x = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::string csvCell(std::string cell) {
    if (cell.empty()) return cell;
    const char c = cell[0];
    const bool formulaLike = c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
    if (!formulaLike || (c == '-' && plainNumber(cell, true))) return cell;
    return "'" + cell;
}

std::variant<Table, std::string> parseCsv(std::string_view text) {
    Table table;
    bool header = true;
    std::optional<std::string> notUtf8;
    std::size_t record = 0;
    Reader* reader = nullptr;
    std::unique_ptr<Reader> owned;
    const auto make = [&](std::string_view start) {
        owned = std::make_unique<Reader>(
            separatorOf(start.substr(0, 3) == bom ? start.substr(3) : start),
            [&](std::vector<std::string>& fields, std::size_t) -> std::optional<std::string> {
                ++record;
                for (std::size_t k = 0; k < fields.size() && !notUtf8; ++k)
                    if (!validUtf8(fields[k]))
                        notUtf8 = "第 " + std::to_string(record) + " 行第 " +
                                  std::to_string(k + 1) + " 格不是 UTF-8 文本";
                if (header) {
                    if (fields.size() > maxColumns) return std::string("表头超过 1000 列");
                    for (auto& f : fields) table.header.push_back(trimmed(f));
                    header = false;
                } else {
                    table.rows.push_back(std::move(fields));
                }
                fields.clear();
                return std::nullopt;
            });
        return owned.get();
    };
    std::vector<char> buf(text.size() + 1);
    bool given = false;
    const auto next = [&](std::vector<char>& b, std::size_t& got) -> std::optional<std::string> {
        got = given ? 0 : text.size();
        if (!given) std::copy(text.begin(), text.end(), b.begin());
        given = true;
        return std::nullopt;
    };
    if (auto e = readAll(next, buf, reader, make)) return *e;
    if (notUtf8) return *notUtf8;
    if (header) return std::string("没有表头行（第 1 行应是控件名）");
    return table;
}

std::string csvText(const Table& table) {
    std::string out;
    const auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            const std::string& f = fields[i];
            if (f.find_first_of(",\"\r\n") == std::string::npos) {
                out += f;
                continue;
            }
            out += '"';
            for (char c : f) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    };
    line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

int runBatchCommand(const std::string& form, Edition edition, const std::string& cases,
                    const std::optional<std::string>& output, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const bool xlsx = output && endsWith(*output, ".xlsx");
    if (output && !xlsx && !endsWith(*output, ".csv")) {
        err << "--output 只写 .csv 或 .xlsx 文件\n";
        return 2;
    }
    Source source;
    if (auto e = source.open(cases, in)) {
        err << *e << "\n";
        return 2;
    }
    const auto refuse = [&](const std::string& why) {
        err << source.name() << "：" << oneLine(why) << "\n";
        return 2;
    };
    std::vector<char> buf(1 << 16);

    // First reading: the whole table checked before any case runs, its encoding decided.
    Survey survey;
    std::optional<std::string> notUtf8, notGb;
    Gb18030 gb;
    bool marked = false;
    {
        std::unique_ptr<Reader> owned;
        Reader* reader = nullptr;
        const auto make = [&](std::string_view start) {
            marked = start.substr(0, 3) == bom;
            survey.separator = separatorOf(marked ? start.substr(3) : start);
            owned = std::make_unique<Reader>(
                survey.separator,
                [&](std::vector<std::string>& fields, std::size_t) -> std::optional<std::string> {
                    const std::size_t record = reader->records() + 1;
                    if (record == 1 && fields.size() > maxColumns)
                        return std::string("表头超过 1000 列");
                    if (record == 1) reader->cap = fields.size() + 1;
                    for (std::size_t k = 0; k < fields.size(); ++k) {
                        const std::string& f = fields[k];
                        if (ascii(f)) continue;
                        const auto place = [&] {
                            return "第 " + std::to_string(record) + " 行第 " +
                                   std::to_string(k + 1) + " 格";
                        };
                        if (!notUtf8 && !validUtf8(f)) notUtf8 = place();
                        if (!notGb && !marked && !gb.toUtf8(f)) notGb = place();
                    }
                    fields.clear();
                    return std::nullopt;
                });
            reader = owned.get();
            return reader;
        };
        const auto next = [&](std::vector<char>& b, std::size_t& got) {
            return source.first(b, got);
        };
        if (auto e = readAll(next, buf, reader, make)) return refuse(*e);
        if (reader->records() == 0) return refuse("没有表头行（第 1 行应是控件名）");
        survey.rows = reader->records() - 1;
    }
    if (notUtf8) {
        const std::string saveAs = "：请在表格程序中另存为“CSV UTF-8（逗号分隔）”再试";
        if (marked) return refuse(*notUtf8 + "不是 UTF-8 文本（文件开头标明是 UTF-8）" + saveAs);
        if (notGb) return refuse(*notGb + "既不是 UTF-8 也不是 GB 18030（GBK）文本" + saveAs);
        survey.encoding = Encoding::Gb18030;
        err << source.name() << "：按 GB 18030（GBK）文本读入\n";
    }
    if (xlsx && survey.rows > maxSheetRows)
        return refuse("共 " + std::to_string(survey.rows) +
                      " 行算例，一张 .xlsx 表只放得下 1,048,575 行（另有表头）：请分成几个文件，"
                      "或写 .csv");
    if (auto e = source.rewind()) {
        err << *e << "\n";
        return 2;
    }

    // Second reading: each case run and written out as it is read.
    std::size_t rows = 0;
    std::vector<std::size_t> failedRows;
    std::vector<std::string> carried;
    const auto run = [&](SheetWriter& sheet) -> std::optional<std::string> {
        std::optional<Plan> plan;
        std::unique_ptr<Reader> owned;
        Reader* reader = nullptr;
        const auto make = [&](std::string_view) {
            owned = std::make_unique<Reader>(
                survey.separator,
                [&](std::vector<std::string>& fields,
                    std::size_t count) -> std::optional<std::string> {
                    if (survey.encoding == Encoding::Gb18030)
                        for (auto& f : fields) f = gb.toUtf8(f).value_or(f);
                    if (!plan) {
                        plan = planOf(form, edition, fields);
                        reader->cap = fields.size() + 1;
                        for (std::size_t k = 0; k < plan->columns.size(); ++k)
                            if (plan->columns[k].use == Column::Carry)
                                carried.push_back("“" + oneLine(plan->header[k]) + "”");
                        std::vector<std::string> names = plan->header;
                        names.insert(names.end(), plan->results.begin(), plan->results.end());
                        names.push_back("messages");
                        std::vector<SheetWriter::Cells> cells;
                        for (const Column& c : plan->columns)
                            cells.push_back(c.use == Column::Paste || c.use == Column::Click
                                                ? SheetWriter::Cells::Input
                                                : SheetWriter::Cells::Text);
                        cells.resize(cells.size() + plan->results.size(),
                                     SheetWriter::Cells::Result);
                        cells.push_back(SheetWriter::Cells::Text);
                        return sheet.header(uniqueNames(std::move(names)), cells);
                    }
                    ++rows;
                    if (runRow(*plan, fields, count).failed) failedRows.push_back(rows + 1);
                    return sheet.row(fields);
                });
            reader = owned.get();
            return reader;
        };
        const auto next = [&](std::vector<char>& b, std::size_t& got) {
            return source.second(b, got);
        };
        if (auto e = readAll(next, buf, reader, make)) return e;
        return sheet.close();
    };

    std::size_t refusedCells = 0;
    std::optional<std::string> error;
    if (!output) {
        CsvSheet sheet([&](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return static_cast<bool>(out);
        });
        error = run(sheet);
        // The run stops at the first row standard output did not take.
        // A standard output that failed is said once, by main.
        if (error == std::string("写入失败") || (!error && !out.flush())) return 2;
        if (error) {
            err << oneLine(*error) << "\n";
            return 2;
        }
    } else {
        error = project::replaceFile(
            *output, [&](const std::string& temporary) -> std::optional<std::string> {
                if (xlsx) {
                    std::string why;
                    const std::size_t slash = output->rfind('/');
                    const std::string folder = slash == std::string::npos ? std::string(".")
                                               : slash == 0               ? std::string("/")
                                                            : output->substr(0, slash);
                    auto sheet = openXlsx(temporary, folder, why);
                    if (!sheet) return why;
                    auto e = run(*sheet);
                    refusedCells = sheet->refusedCells;
                    return e;
                }
                FileSink file(temporary);
                if (!file.ok()) return systemText(errno);
                CsvSheet sheet([&](std::string_view bytes) { return file.write(bytes); });
                auto e = run(sheet);
                if (e) return e == std::string("写入失败") ? file.failure() : e;
                return file.close();
            });
        if (error) {
            err << "无法写入“" << oneLine(*output) << "”：" << oneLine(*error) << "\n";
            return 2;
        }
    }

    // The summary: how many rows, which could not be calculated.
    if (!carried.empty()) {
        std::string names;
        for (const std::string& c : carried) names += (names.empty() ? "" : "、") + c;
        err << "列" << names << "不是本页的控件，原样写入结果\n";
    }
    err << rows << " 行，";
    if (failedRows.empty()) {
        err << "全部算完";
    } else {
        err << failedRows.size() << " 行未能计算（第 ";
        for (std::size_t k = 0; k < failedRows.size() && k < 10; ++k)
            err << (k ? "、" : "") << failedRows[k];
        err << (failedRows.size() > 10 ? " 等行）" : " 行）");
    }
    if (refusedCells) err << "，" << refusedCells << " 格未能写入表格（见该行 messages）";
    err << "\n";
    return failedRows.empty() && !refusedCells ? 0 : 1;
}

} // namespace daimo
