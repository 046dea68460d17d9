#pragma once
// A calculation that cannot go on: the page restores its state and shows a critical message.
#include <optional>
#include <stdexcept>
#include <string>

namespace daimo {

class CannotProceed : public std::runtime_error {
public:
    explicit CannotProceed(std::string text, std::string title = "无法计算")
        : std::runtime_error(text), text_(std::move(text)), title_(std::move(title)) {}
    const std::string& text() const { return text_; }
    const std::string& title() const { return title_; }

private:
    std::string text_;
    std::string title_;
};

[[noreturn]] inline void cannotProceed(std::string text, std::string title = "无法计算") {
    throw CannotProceed(std::move(text), std::move(title));
}

// A library's own refusal (a design step's typed outcome) as the message the pages show for it,
// installed once by the pages; nothing for an exception it does not know.
using RefusalMessage = std::optional<CannotProceed> (*)(const std::exception&);
void setRefusalMessage(RefusalMessage message);
std::optional<CannotProceed> refusalMessage(const std::exception& e);

// The value of a design step's typed outcome, or the page's message when it has none.
template <class T> T required(const std::optional<T>& value, const char* what) {
    if (!value) cannotProceed(what);
    return *value;
}

// Guarded arithmetic: a zero divisor, a root of a negative or a non-finite result stops the run.
double checkedDiv(double a, double b, const char* what);
double checkedSqrt(double x, const char* what);
double checkedFinite(double x, const char* what);

} // namespace daimo
