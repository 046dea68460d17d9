#pragma once
// The tension steel of a metre strip from its compression depth, the same in both editions of
// GB 50010 (2002 7.2.1-2, 2010 6.2.10-2).
#include "design/common/strip.h"
#include "design/guards.h"

#include <optional>

namespace daimo::common {

// As = α1·fc·b·x/fy, mm² per metre, b = 1000 mm (computed as x·b·fc·α1/fy); x in mm, fc and fy
// in N/mm². Nothing for fy = 0 or a value out of range.
inline std::optional<double> stripSteel(double x, double fc, double alpha1, double fy) {
    return design::quotient(x * stripWidth * fc * alpha1, fy);
}

} // namespace daimo::common
