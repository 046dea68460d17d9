#include "project/document.h"

namespace daimo::project {

std::optional<std::string> renderDocument(const Book&, DocumentFormat, std::string&) {
    return "此程序构建时未带Qt，不能写PDF和ODT文件（可写 .html、.txt）";
}

std::string drawingSvg(const std::string&) {
    return {};
}

} // namespace daimo::project
