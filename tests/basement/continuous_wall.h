#pragma once
// An independent check of the basement wall pages: slope deflection of a wall continuous over
// its floors, hinged at the roof, fixed at the base, under any lateral pressure diagram. The
// fixed-end moments are integrated from the load, not taken from a handbook table.
#include "support/wall_integrals.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace daimo::test {

// Lateral pressure of earth and water at a depth z below the ground (m), kN/m²: the surcharge
// and the earth Ko·γ·z above the water level zw, the buoyant earth and the water below it.
inline double earthAndWater(double z, double p, double ko, double g, double gb, double zw) {
    return ko * p + ko * g * std::min(z, zw) + (ko * gb + 10) * std::max(0.0, z - zw);
}

// The straight line between the pressures at the supports, span by span (depths of the
// supports from the top one down).
inline std::function<double(double)> chords(std::function<double(double)> q,
                                            std::vector<double> supports) {
    return [q, supports](double z) {
        for (std::size_t k = 0; k + 1 < supports.size(); ++k) {
            const double a = supports[k], b = supports[k + 1];
            if (z <= b || k + 2 == supports.size()) {
                const double t = (z - a) / (b - a);
                return q(a) + t * (q(b) - q(a));
            }
        }
        return q(z);
    };
}

// Support moments (magnitudes, kN·m per metre) of the wall over the supports at the depths
// `supports` (top first, hinged; the last fixed; those between continuous), storey thicknesses
// `d` (mm, EI ∝ d³), under the pressure q(z) factored by gamma. One moment per support, the
// top one 0.
inline std::vector<double> supportMoments(const std::vector<double>& supports,
                                          const std::vector<double>& d,
                                          const std::function<double(double)>& q, double gamma) {
    const std::size_t spans = supports.size() - 1;
    // Fixed-end moments by the influence lines of the fixed-fixed span, Simpson's rule.
    std::vector<std::pair<double, double>> fem(spans);
    for (std::size_t s = 0; s < spans; ++s) {
        const double a = supports[s], l = supports[s + 1] - a;
        const auto load = [&](double x) { return gamma * q(a + x); };
        const double top =
            simpson([&](double x) { return load(x) * x * (l - x) * (l - x) / (l * l); }, l, 4000);
        const double bottom =
            simpson([&](double x) { return load(x) * x * x * (l - x) / (l * l); }, l, 4000);
        fem[s] = {-top, bottom}; // clockwise positive
    }
    // Rotations of the supports but the last: sum of the member-end moments at each is 0, with
    // M_ij = k·(2θi + θj) + FEM_ij and k = 2EI/L.
    const std::size_t n = spans; // unknowns θ0..θ(n-1); θn = 0
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
    auto k = [&](std::size_t s) {
        return 2 * d[s] * d[s] * d[s] / (supports[s + 1] - supports[s]);
    };
    for (std::size_t s = 0; s < spans; ++s) {
        // End s of span s, and end s+1 when it is not the fixed base.
        a[s][s] += 2 * k(s);
        if (s + 1 < n) a[s][s + 1] += k(s);
        a[s][n] -= fem[s].first;
        if (s + 1 < n) {
            a[s + 1][s + 1] += 2 * k(s);
            a[s + 1][s] += k(s);
            a[s + 1][n] -= fem[s].second;
        }
    }
    for (std::size_t c = 0; c < n; ++c) // Gauss elimination, the matrix is diagonally dominant
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t j = c; j <= n; ++j) a[r][j] -= f * a[c][j];
        }
    std::vector<double> theta(n + 1, 0);
    for (std::size_t r = n; r-- > 0;) {
        double v = a[r][n];
        for (std::size_t j = r + 1; j < n; ++j) v -= a[r][j] * theta[j];
        theta[r] = v / a[r][r];
    }
    // The moment at each support from the span above it (the top one from the span below).
    std::vector<double> m(supports.size(), 0);
    for (std::size_t s = 0; s < spans; ++s)
        m[s + 1] = std::abs(k(s) * (2 * theta[s + 1] + theta[s]) + fem[s].second);
    return m;
}

} // namespace daimo::test
