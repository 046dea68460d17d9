#include "app/errors.h"

#include <cmath>

namespace daimo {

namespace {
RefusalMessage installed = nullptr;
} // namespace

void setRefusalMessage(RefusalMessage message) {
    installed = message;
}

std::optional<CannotProceed> refusalMessage(const std::exception& e) {
    return installed ? installed(e) : std::nullopt;
}

double checkedDiv(double a, double b, const char* what) {
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) cannotProceed(what);
    return checkedFinite(a / b, what);
}

double checkedSqrt(double x, const char* what) {
    if (!(x >= 0.0) || !std::isfinite(x)) cannotProceed(what);
    return std::sqrt(x);
}

double checkedFinite(double x, const char* what) {
    if (!std::isfinite(x)) cannotProceed(what);
    return x;
}

} // namespace daimo
