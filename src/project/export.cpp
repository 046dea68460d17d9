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
    const std::string ext = lowerExtension(path);
    if (ext != ".pdf" && ext != ".odt" && ext != ".html" && ext != ".htm" && ext != ".txt")
        return "不支持的计算书格式“" + ext + "”（可用 .pdf、.odt、.html、.txt）";
    const Book book = makeBook(page, header);
    const std::optional<std::string> error = replaceFile(path, [&](const std::string& tmp) {
        if (ext == ".txt") return writeWhole(tmp, bookText(book));
        if (ext == ".html" || ext == ".htm") return writeWhole(tmp, bookHtml(book, drawingSvg));
        return writeDocument(book, ext == ".pdf" ? DocumentFormat::Pdf : DocumentFormat::Odt, tmp);
    });
    if (error) return "不能写入文件 " + path + "：" + *error;
    return std::nullopt;
}

} // namespace daimo::project
