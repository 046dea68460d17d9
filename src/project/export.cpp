#include "project/book.h"
#include "project/document.h"
#include "project/replace_file.h"

#include <filesystem>

namespace daimo::project {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::u8path(path).extension().u8string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

} // namespace

std::optional<std::string> exportBook(const Page& page, const BookHeader& header,
                                      const std::string& path) {
    return exportBook(makeBook(page, header), path);
}

std::optional<std::string> exportBook(const Book& book, const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext != ".pdf" && ext != ".odt" && ext != ".html" && ext != ".htm" && ext != ".txt")
        return "不支持的计算书格式“" + ext + "”（可用 .pdf、.odt、.html、.txt）";
    std::string bytes;
    if (ext == ".txt") {
        bytes = bookText(book);
    } else if (ext == ".html" || ext == ".htm") {
        bytes = bookHtml(book, drawingSvg);
    } else if (auto error = renderDocument(
                   book, ext == ".pdf" ? DocumentFormat::Pdf : DocumentFormat::Odt, bytes)) {
        return error;
    }
    return replaceFile(path, bytes);
}

} // namespace daimo::project
