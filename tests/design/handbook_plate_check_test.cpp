// The two-way slab tables against a finite-difference plate: D·∇⁴w = p on a square mesh, w = 0
// on every edge, ∂w/∂n = 0 on a fixed edge and ∂²w/∂n² = 0 on a simply supported one (mirror
// nodes outside the edge, even or odd), ν = 0 so that M = −D·w″ in each direction.
#include "design/handbook/two_way_slab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace daimo::handbook {
namespace {

struct Edges {
    bool x0, x1, y0, y1; // simply supported edges; x across the short span
};

// Span moments at the plate's centre, beside the largest ones of finiteDifferencePlate.
struct CentreMoments {
    double kx = 0, ky = 0;
};

// Plate of a × b = 1 × (m/n) under a unit load, n × m mesh intervals; coefficients of p·a².
// The span values are the largest along the two centre lines, the support values the largest
// along the fixed edges; `centre`, when given, receives the span values at the centre.
PlateMomentCoefficients finiteDifferencePlate(int n, int m, Edges simple,
                                              CentreMoments* centre = nullptr) {
    const double h = 1.0 / n;
    const int nx = n - 1, unknowns = nx * (m - 1), band = 2 * nx, width = 2 * band + 1;
    std::vector<double> a(static_cast<std::size_t>(unknowns) * width, 0.0);
    std::vector<double> w(unknowns, h * h * h * h);
    auto at = [&](int r, int c) -> double& {
        return a[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c - r + band)];
    };
    auto index = [&](int i, int j) { return (j - 1) * nx + (i - 1); };
    // A node outside an edge mirrors the one inside: the same value (fixed) or its negative.
    auto mirror = [&](int& i, int& j) {
        double sign = 1;
        if (i < 0) i = -i, sign *= simple.x0 ? -1 : 1;
        if (i > n) i = 2 * n - i, sign *= simple.x1 ? -1 : 1;
        if (j < 0) j = -j, sign *= simple.y0 ? -1 : 1;
        if (j > m) j = 2 * m - j, sign *= simple.y1 ? -1 : 1;
        return sign;
    };
    struct Tap {
        int di, dj;
        double c;
    };
    // The 13-point biharmonic stencil.
    const Tap stencil[] = {{0, 0, 20}, {1, 0, -8}, {-1, 0, -8}, {0, 1, -8},  {0, -1, -8},
                           {1, 1, 2},  {1, -1, 2}, {-1, 1, 2},  {-1, -1, 2}, {2, 0, 1},
                           {-2, 0, 1}, {0, 2, 1},  {0, -2, 1}};
    for (int j = 1; j < m; ++j)
        for (int i = 1; i < n; ++i)
            for (const Tap& t : stencil) {
                int ii = i + t.di, jj = j + t.dj;
                const double sign = mirror(ii, jj);
                if (ii == 0 || ii == n || jj == 0 || jj == m) continue;
                at(index(i, j), index(ii, jj)) += sign * t.c;
            }
    // Banded Gaussian elimination; the matrix is symmetric positive definite.
    for (int k = 0; k < unknowns; ++k) {
        const int last = std::min(unknowns - 1, k + band);
        for (int r = k + 1; r <= last; ++r) {
            const double f = at(r, k) / at(k, k);
            if (f == 0) continue;
            for (int c = k; c <= last; ++c) at(r, c) -= f * at(k, c);
            w[r] -= f * w[k];
        }
    }
    for (int k = unknowns - 1; k >= 0; --k) {
        for (int c = k + 1; c <= std::min(unknowns - 1, k + band); ++c) w[k] -= at(k, c) * w[c];
        w[k] /= at(k, k);
    }
    auto deflection = [&](int i, int j) {
        const double sign = mirror(i, j);
        if (i == 0 || i == n || j == 0 || j == m) return 0.0;
        return sign * w[index(i, j)];
    };
    auto mx = [&](int i, int j) {
        return -(deflection(i + 1, j) - 2 * deflection(i, j) + deflection(i - 1, j)) / (h * h);
    };
    auto my = [&](int i, int j) {
        return -(deflection(i, j + 1) - 2 * deflection(i, j) + deflection(i, j - 1)) / (h * h);
    };
    if (centre) *centre = {mx(n / 2, m / 2), my(n / 2, m / 2)};
    PlateMomentCoefficients k{0, 0, 0, 0};
    for (int i = 1; i < n; ++i) k.kx = std::max(k.kx, mx(i, m / 2));
    for (int j = 1; j < m; ++j) k.ky = std::max(k.ky, my(n / 2, j));
    for (int j = 1; j < m; ++j) {
        if (!simple.x0) k.kxp = std::max(k.kxp, -mx(0, j));
        if (!simple.x1) k.kxp = std::max(k.kxp, -mx(n, j));
    }
    for (int i = 1; i < n; ++i) {
        if (!simple.y0) k.kyp = std::max(k.kyp, -my(i, 0));
        if (!simple.y1) k.kyp = std::max(k.kyp, -my(i, m));
    }
    return k;
}

struct Support {
    const char* name;
    SlabSupport support;
    Edges simple;
};

// A long edge runs along y (x = 0), a short edge along x (y = 0).
const Support supports[] = {
    {"four edges fixed", SlabSupport::AllFixed, {false, false, false, false}},
    {"one long edge simple", SlabSupport::LongEdgeSimple, {true, false, false, false}},
    {"one short edge simple", SlabSupport::ShortEdgeSimple, {false, false, true, false}},
    {"adjacent edges simple", SlabSupport::AdjacentSimple, {true, false, true, false}},
};

// Rows 0.50 … 1.00 on a mesh of 40 intervals along the long side, 20 … 40 across.
constexpr int longIntervals = 40;

double relative(double table, double plate) {
    return (table - plate) / plate;
}

TEST(TwoWaySlabPlateCheck, TablesAgreeWithTheFiniteDifferencePlate) {
    for (const Support& s : supports)
        for (int n = 20; n <= longIntervals; n += 2) {
            const double ratio = static_cast<double>(n) / longIntervals;
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(ratio));
            const auto table = twoWaySlabCoefficients(s.support, ratio);
            ASSERT_TRUE(table);
            const PlateMomentCoefficients plate = finiteDifferencePlate(n, longIntervals, s.simple);
            // Support moments: every row, within 3 %.
            EXPECT_NEAR(relative(table->kxp, plate.kxp), 0, 0.03);
            EXPECT_NEAR(relative(table->kyp, plate.kyp), 0, 0.03);
            // Span moments: the short direction, and the long one from 0.75 up where its
            // maximum lies near the centre (below, the small long-direction values depend on
            // where the handbook reads them). The adjacent-edges span values are left out.
            if (s.support == SlabSupport::AdjacentSimple) continue;
            EXPECT_NEAR(relative(table->kx, plate.kx), 0, 0.025);
            if (ratio >= 0.75) {
                EXPECT_NEAR(relative(table->ky, plate.ky), 0, 0.04);
            }
        }
}

// The adjacent-edges table gives the short-direction span moment at the plate's centre (the
// handbook's Mx, below its maximum Mx,max off the centre) and the long-direction one as its
// maximum; the square row takes the maximum for both, as its symmetry asks.
TEST(TwoWaySlabPlateCheck, AdjacentEdgesSpanValuesAreTheCentreAndTheMaximum) {
    for (int n = 20; n < longIntervals; n += 2) {
        const double ratio = static_cast<double>(n) / longIntervals;
        SCOPED_TRACE(ratio);
        const auto table = twoWaySlabCoefficients(SlabSupport::AdjacentSimple, ratio);
        ASSERT_TRUE(table);
        CentreMoments centre;
        const PlateMomentCoefficients plate =
            finiteDifferencePlate(n, longIntervals, {true, false, true, false}, &centre);
        EXPECT_NEAR(relative(table->kx, centre.kx), 0, 0.025);
        if (ratio >= 0.75) {
            EXPECT_NEAR(relative(table->ky, plate.ky), 0, 0.04);
        }
    }
}

TEST(TwoWaySlabPlateCheck, SquareWithAdjacentSimpleEdgesIsSymmetric) {
    // The plate itself is symmetric about the diagonal: kx = ky, kx' = ky' to the mesh's accuracy.
    const PlateMomentCoefficients plate = finiteDifferencePlate(40, 40, {true, false, true, false});
    EXPECT_NEAR(plate.kx, plate.ky, 1e-9);
    EXPECT_NEAR(plate.kxp, plate.kyp, 1e-9);
    EXPECT_NEAR(plate.kx, 0.0249, 0.0249 * 0.03);
}

} // namespace
} // namespace daimo::handbook
