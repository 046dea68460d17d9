#include "app/report.h"

namespace daimo {

std::string ReportBuilder::text() const {
    std::string out;
    for (const std::string& s : slots_) {
        out += s;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> reportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(report.substr(start));
            break;
        }
        lines.push_back(report.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string reportLine(const std::string& report, int n) {
    auto lines = reportLines(report);
    if (n < 1 || n > static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(n - 1)];
}

} // namespace daimo
