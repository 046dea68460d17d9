#pragma once
// A calculation report: numbered line slots, each the join of literal texts and formatted values;
// unfilled slots stay empty lines, every line ends with CR LF.
#include <string>
#include <vector>

namespace daimo {

class ReportBuilder {
public:
    explicit ReportBuilder(int lines) : slots_(static_cast<std::size_t>(lines)) {}

    // Fills slot n (1-based) with the pieces joined in order.
    template <class... Pieces> void line(int n, const Pieces&... pieces) {
        std::string& s = slot(n);
        s.clear();
        (s.append(pieces), ...);
    }
    // Appends to slot n.
    template <class... Pieces> void append(int n, const Pieces&... pieces) {
        std::string& s = slot(n);
        (s.append(pieces), ...);
    }
    int size() const { return static_cast<int>(slots_.size()); }
    const std::string& at(int n) const { return slots_.at(static_cast<std::size_t>(n - 1)); }
    std::string text() const;

private:
    std::string& slot(int n) { return slots_.at(static_cast<std::size_t>(n - 1)); }
    std::vector<std::string> slots_;
};

// Line n (1-based) of a report text split at CR LF; empty past the end.
std::string reportLine(const std::string& report, int n);
std::vector<std::string> reportLines(const std::string& report);

} // namespace daimo
