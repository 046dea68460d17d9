#include "project/book.h"

#include "project/standard_signs.h"

#include <ctime>

#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif

namespace daimo::project {

namespace {

bool isReportBox(const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).multiLine();
}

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

Book makeBook(const Page& page, const BookHeader& header) {
    Book book;
    book.header = header;
    book.program = std::string("岱墨 第四版 ") + DAIMO_VERSION;
    book.edition = editionCaption(page.effectiveEdition());
    book.caption = page.caption();
    for (const auto& c : page.controls()) {
        if (c->kind() != Kind::Picture || !c->visible()) continue;
        const auto& picture = static_cast<const Picture&>(*c);
        if (!picture.blank()) book.drawings.push_back(picture.resource());
    }
    for (const auto& c : page.controls()) {
        if (!isReportBox(*c) || c->text().empty()) continue;
        std::vector<std::string> lines = splitLines(c->text());
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (lines.empty()) continue;
        if (!book.lines.empty()) book.lines.emplace_back();
        book.lines.insert(book.lines.end(), lines.begin(), lines.end());
    }
    if (book.lines.empty()) {
        for (const auto& c : page.controls())
            if (c->kind() == Kind::Text && static_cast<const TextBox&>(*c).isResult())
                book.lines.push_back(c->name() + ": " + c->text());
    }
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
