#include "project/book.h"

#include "project/standard_signs.h"

#include <cstring>
#include <ctime>

#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif

namespace daimo::project {

namespace {

// Lines of a report box: CR LF as the model keeps them, a lone LF as a user may type.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

const char* editionCaption(Edition e) {
    return e == Edition::Current ? "现行规范（GB 50010-2010、GB 50009-2012等）"
                                 : "2002版规范（GB 50010-2002、GB 50009-2001等）";
}

std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

const char* const reportStyle =
    "font-family: 'Noto Sans Mono CJK SC', 'NSimSun', monospace; font-size: 9pt";

} // namespace

namespace {

bool written(const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).writtenByCalculation();
}

bool isVerdict(const std::string& text) {
    return text.find("满足") != std::string::npos;
}

// A row of the page as it reads on the screen: its captions, the values in its fields and the
// chosen options, in order; what is hidden is left out.
struct RowText {
    std::string text;
    bool input = false;   // holds a field, option, check box or list the user gives
    bool result = false;  // holds a result the calculation wrote (not empty)
    bool verdict = false; // one of them says whether a check is met
};

// A row is read as pieces, each a control with its caption before it and its unit after it,
// so a result not yet computed goes with its caption and unit.
class RowReader {
public:
    explicit RowReader(const Page& page) : page_(page) {}

    // Each frame's caption, then its rows, in layout order.
    void read(const Node& node, std::vector<std::pair<std::string, RowText>>& rows,
              const std::string& frame) {
        if (node.type == Node::Column && node.control) {
            if (!shown(*node.control)) return;
            for (const Node& child : node.children) read(child, rows, node.control->caption());
            return;
        }
        if (node.type == Node::Row || node.type == Node::Item || node.type == Node::Stack) {
            pieces_.clear();
            caption_.clear();
            std::vector<const Node*> frames;
            add(node, frames);
            RowText row = join();
            if (!row.text.empty()) rows.emplace_back(frame, std::move(row));
            for (const Node* f : frames) read(*f, rows, frame);
            return;
        }
        for (const Node& child : node.children) read(child, rows, frame);
    }

private:
    enum class Role { Input, Result, EmptyResult, Other };
    struct Piece {
        std::string text;
        Role role = Role::Other;
        bool verdict = false;
        bool captioned = false; // it has a caption of its own: set apart from the one before
    };

    bool shown(const Control& c) const { return c.visible() && page_.onPage(c); }

    // A caption piece between two controls: up to its first separator the unit of the one
    // before, after it the caption of the next; without one a unit unless it names something.
    void literal(const std::string& text) {
        if (pieces_.empty() || !caption_.empty() || pieces_.back().role == Role::Other) {
            caption_ += text;
            return;
        }
        std::size_t cut = std::string::npos, length = 0;
        for (const char* sep : {"；", "，", "。", ";", ","}) {
            const std::size_t at = text.find(sep);
            if (at != std::string::npos && at < cut) cut = at, length = std::strlen(sep);
        }
        if (cut == std::string::npos) {
            const bool names = text.find('=') != std::string::npos ||
                               text.find("：") != std::string::npos ||
                               text.find(':') != std::string::npos;
            if (names)
                caption_ += text;
            else
                pieces_.back().text += text;
            return;
        }
        pieces_.back().text += text.substr(0, cut + length);
        caption_ += text.substr(cut + length);
    }

    void piece(std::string text, Role role, bool verdict = false) {
        pieces_.push_back(Piece{caption_ + text, role, verdict, !caption_.empty()});
        caption_.clear();
    }

    void add(const Node& node, std::vector<const Node*>& frames) {
        switch (node.type) {
        case Node::Literal:
            literal(node.literal);
            return;
        case Node::Stretch:
            return;
        case Node::Item:
            if (node.control) item(*node.control);
            return;
        case Node::Column:
            if (node.control) {
                frames.push_back(&node);
                return;
            }
            break;
        default:
            break;
        }
        for (const Node& child : node.children) add(child, frames);
    }

    void item(const Control& c) {
        if (!shown(c)) return;
        switch (c.kind()) {
        case Kind::Text: {
            const auto& box = static_cast<const TextBox&>(c);
            if (box.isInternal() || box.multiLine()) return;
            if (written(c))
                piece(c.text(), c.text().empty() ? Role::EmptyResult : Role::Result,
                      isVerdict(c.text()));
            else
                piece(c.text(), Role::Input);
            return;
        }
        case Kind::Label:
            literal(c.caption());
            return;
        case Kind::Option:
            // The chosen one of its group, as the page shows it.
            if (c.state().value) piece("◉" + c.caption(), Role::Input);
            return;
        case Kind::Check:
            piece(std::string(c.state().value ? "☑" : "☐") + c.caption(), Role::Input);
            return;
        case Kind::List:
            piece(c.text(), Role::Input);
            return;
        default:
            return;
        }
    }

    RowText join() {
        if (!caption_.empty()) {
            if (!pieces_.empty() && pieces_.back().role != Role::Other)
                pieces_.back().text += caption_;
            else
                piece("", Role::Other);
            caption_.clear();
        }
        RowText row;
        for (const Piece& p : pieces_) {
            if (p.role == Role::EmptyResult) continue;
            std::string text = p.text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (text.empty()) continue;
            if (!row.text.empty() && p.captioned) row.text += "  ";
            row.text += text;
            row.input |= p.role == Role::Input;
            row.result |= p.role == Role::Result;
            row.verdict |= p.verdict;
        }
        return row;
    }

    const Page& page_;
    std::vector<Piece> pieces_;
    std::string caption_; // literal text waiting for the control it names
};

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The rows of one kind under their frames' captions.
void addRows(std::vector<std::string>& lines, const char* title,
             const std::vector<std::pair<std::string, RowText>>& rows,
             bool (*take)(const RowText&)) {
    bool any = false;
    std::string frame = "\x01";
    for (const auto& [f, row] : rows) {
        if (!take(row)) continue;
        const std::string text = trimmed(row.text);
        if (text.empty()) continue;
        if (!any) {
            if (!lines.empty()) lines.emplace_back();
            lines.emplace_back(title);
            any = true;
        }
        if (f != frame) {
            frame = f;
            if (!trimmed(f).empty()) lines.push_back("  " + trimmed(f));
        }
        lines.push_back("    " + text);
    }
}

} // namespace

Book makeBook(const Page& page, const BookHeader& header) {
    Book book;
    book.header = header;
    book.program = std::string("岱墨 第四版 ") + DAIMO_VERSION;
    // The edition its results were computed by, which the report cites.
    book.edition = editionCaption(page.resultsEdition());
    book.caption = page.caption();
    for (const auto& c : page.controls()) {
        if (c->kind() != Kind::Picture || !c->visible()) continue;
        const auto& picture = static_cast<const Picture&>(*c);
        if (!picture.blank()) book.drawings.push_back(picture.resource());
    }
    for (const auto& c : page.controls()) {
        if (!isReportBox(*c) || !c->visible() || c->text().empty()) continue;
        std::vector<std::string> lines = splitLines(c->text());
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        while (!lines.empty() && trimmed(lines.front()).empty()) lines.erase(lines.begin());
        if (lines.empty()) continue;
        if (!book.lines.empty()) book.lines.emplace_back();
        book.lines.insert(book.lines.end(), lines.begin(), lines.end());
    }
    std::vector<std::pair<std::string, RowText>> rows;
    RowReader(page).read(page.layout(), rows, "");
    if (!book.lines.empty()) {
        // What the page says of its checks beside the report, as it says it.
        addRows(book.lines, "验算结论：", rows, [](const RowText& r) { return r.verdict; });
        return book;
    }
    addRows(book.lines, "输入数据：", rows, [](const RowText& r) { return r.input && !r.result; });
    addRows(book.lines, "计算结果：", rows, [](const RowText& r) { return r.result; });
    if (book.lines.empty()) book.lines.emplace_back("（尚未计算）");
    return book;
}

BookHeader datedHeader(BookHeader header) {
    if (!header.date.empty()) return header;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    header.date = text;
    return header;
}

std::vector<std::pair<std::string, std::string>> headerFields(const Book& book) {
    return {{"工程名称", book.header.project}, {"构件", book.header.member},
            {"设计", book.header.designer},    {"校对", book.header.checker},
            {"日期", book.header.date},        {"计算程序", book.program},
            {"规范版本", book.edition}};
}

std::string linesText(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += plainSigns(line) + "\r\n";
    return out;
}

std::string linesHtml(const std::vector<std::string>& lines) {
    std::string out = std::string("<pre style=\"") + reportStyle + "\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\n";
        out += htmlSigns(lines[i]);
    }
    return out + "</pre>";
}

std::string bookText(const Book& book) {
    std::string out = plainSigns(book.caption) + "\r\n\r\n";
    for (const auto& [label, value] : headerFields(book))
        out += label + "：" + plainSigns(value) + "\r\n";
    out += "\r\n";
    return out + linesText(book.lines);
}

std::string bookHtml(const Book& book,
                     const std::function<std::string(const std::string&)>& svgOf) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>" + htmlSigns(book.caption) + "</title>\n";
    out += "<style>table { border-collapse: collapse } th, td { border: 1px solid #888; "
           "padding: 2px 8px; text-align: left }</style>\n</head>\n<body>\n";
    out += "<h1>" + htmlSigns(book.caption) + "</h1>\n<table>\n";
    for (const auto& [label, value] : headerFields(book))
        out += "<tr><th>" + label + "</th><td>" + htmlSigns(value) + "</td></tr>\n";
    out += "</table>\n";
    if (svgOf) {
        for (const std::string& name : book.drawings) {
            const std::string svg = svgOf(name);
            if (svg.empty()) continue;
            out += "<p><img alt=\"" + htmlSigns(name) + "\" src=\"data:image/svg+xml;base64," +
                   base64(svg) + "\"></p>\n";
        }
    }
    out += linesHtml(book.lines) + "\n</body>\n</html>\n";
    return out;
}

} // namespace daimo::project
