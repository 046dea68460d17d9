#pragma once
// Arithmetic guards of the design steps: an input or an intermediate that is not finite, or a
// zero divisor, refuses the step with its reason.
#include "design/outcome.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace daimo::design {

inline void requireFinite(std::initializer_list<double> inputs) {
    for (double v : inputs)
        if (!std::isfinite(v)) refuse(Undefined::InputNotFinite);
}

// A stored intermediate or result that overflowed must not reach a field as inf or nan.
inline double finite(double v) {
    if (!std::isfinite(v)) refuse(Undefined::Overflow);
    return v;
}

inline double divide(double a, double b, Undefined zero) {
    if (b == 0.0) refuse(zero);
    return finite(a / b);
}

// a/b where a, b and the quotient are finite and b is not 0; nothing otherwise.
inline std::optional<double> quotient(double a, double b) {
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

} // namespace daimo::design
