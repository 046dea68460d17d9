#include "project/book.h"
#include "project/document.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace daimo::project {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::u8path(path).extension().u8string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// A new, empty file beside path, made exclusively (no one else's file is overwritten).
std::optional<std::string> reserveTemporary(const std::string& path, std::string& error) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        const std::string tmp = path + suffix;
        if (std::FILE* f = std::fopen(tmp.c_str(), "wbx")) {
            std::fclose(f);
            return tmp;
        }
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return std::nullopt;
        }
    }
    error = std::strerror(EEXIST);
    return std::nullopt;
}

std::optional<std::string> writeBytes(const std::string& tmp, const std::string& bytes) {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) return std::strerror(written ? errno : writeErrno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> exportBook(const Page& page, const BookHeader& header,
                                      const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext != ".pdf" && ext != ".odt" && ext != ".html" && ext != ".htm" && ext != ".txt")
        return "不支持的计算书格式“" + ext + "”（可用 .pdf、.odt、.html、.txt）";
    std::string why;
    const std::optional<std::string> tmp = reserveTemporary(path, why);
    if (!tmp) return "不能写入文件 " + path + "：" + why;

    const Book book = makeBook(page, header);
    std::optional<std::string> error;
    if (ext == ".txt")
        error = writeBytes(*tmp, bookText(book));
    else if (ext == ".html" || ext == ".htm")
        error = writeBytes(*tmp, bookHtml(book, drawingSvg));
    else
        error =
            writeDocument(book, ext == ".pdf" ? DocumentFormat::Pdf : DocumentFormat::Odt, *tmp);

    std::error_code ec;
    if (!error) {
        std::filesystem::rename(std::filesystem::u8path(*tmp), std::filesystem::u8path(path), ec);
        if (ec) error = ec.message();
    }
    if (error) {
        std::filesystem::remove(std::filesystem::u8path(*tmp), ec);
        return "不能写入文件 " + path + "：" + *error;
    }
    return std::nullopt;
}

} // namespace daimo::project
