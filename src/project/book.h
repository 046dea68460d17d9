#pragma once
// The calculation book (计算书) of a page as it leaves the program: the header block that says
// which project, member, designer, checker and date, and the program and code edition.
#include "app/edition.h"
#include "app/page.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace daimo::project {

struct BookHeader {
    std::string project;  // 工程名称
    std::string member;   // 构件
    std::string designer; // 设计
    std::string checker;  // 校对
    std::string date;     // 日期, as the user writes it
    bool operator==(const BookHeader& o) const {
        return project == o.project && member == o.member && designer == o.designer &&
               checker == o.checker && date == o.date;
    }
};

// The book of a page as plain data, built once and rendered in every format. Texts keep the
// program's private-use signs; each renderer maps them (project/standard_signs.h) or draws them.
struct Book {
    BookHeader header;
    std::string program;               // "岱墨 第四版 4.0"
    std::string edition;               // the codes the page computes by
    std::string caption;               // the page's caption, the book's title
    std::vector<std::string> drawings; // resource names under resources/drawings, in page order
    std::vector<std::string> lines;    // the report, or "NAME: text" per result field
};

Book makeBook(const Page& page, const BookHeader& header);

// The header with an empty 日期 filled with today's date (YYYY-MM-DD, local time).
BookHeader datedHeader(BookHeader header);

// The labelled fields of the header block, in print order ({"工程名称", project} ...).
std::vector<std::pair<std::string, std::string>> headerFields(const Book& book);

// Plain UTF-8 text, lines ending with CR LF as the report boxes' do.
std::string bookText(const Book& book);

// The report lines alone, as copied from the program: plain text and an HTML fragment.
std::string linesText(const std::vector<std::string>& lines);
std::string linesHtml(const std::vector<std::string>& lines);

// A whole HTML page; svgOf gives a drawing's SVG text (empty leaves the drawing out).
std::string bookHtml(const Book& book,
                     const std::function<std::string(const std::string&)>& svgOf = {});

// Writes the page's calculation book to path; the format follows the extension (.pdf, .odt,
// .html, .txt), whole or not at all (replaceFile). The error text, without the path, when it
// could not be written; the file is then as it was.
std::optional<std::string> exportBook(const Page& page, const BookHeader& header,
                                      const std::string& path);

} // namespace daimo::project
