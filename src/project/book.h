#pragma once
// The calculation book (计算书) of a page as it leaves the program: the header block that says
// which project, member, designer, checker and date, and the program and code edition.
#include "app/edition.h"
#include "app/page.h"

#include <optional>
#include <string>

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

// Writes the page's calculation book to path; the format follows the extension (.pdf, .odt,
// .html, .txt). The error text when it could not be written (nothing is left half-written).
std::optional<std::string> exportBook(const Page& page, const BookHeader& header,
                                      const std::string& path);

} // namespace daimo::project
