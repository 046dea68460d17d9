#pragma once
// Static calculation handbook: a rectangular plate fixed on four edges under a uniform load and
// a wall strip fixed at its foot and held at its top under triangular water pressure.
#include <array>
#include <optional>

namespace daimo::handbook {

// Plate fixed on four edges: coefficients of Mx at the support and in the span, My at the
// support and in the span, for the span ratio r = Ly/Lx of the table row.
struct PlateRow {
    double r;
    std::array<double, 4> k;
};

// The row of the span ratio t = Ly/Lx rounded to the table's ratios 0.5, 0.55 … 0.9, 1; each
// band includes its lower bound (0.5 ≤ t < 0.53 gives 0.5, …, 0.93 ≤ t ≤ 1 gives 1). Nothing
// below 0.5 or above 1.
std::optional<PlateRow> plateCoefficients(double t);

// M = k·q·l², kN·m per metre; q in kN/m², l the shorter span in m.
double plateMoment(double k, double q, double l);

// Span moment with Poisson's ratio νc = 0.2 (GB 50010-2002 4.1.8): M = M1 + 0.2·M2.
constexpr double poisson = 0.2;
double poissonMoment(double m, double other);

// Moment at the fixed foot of a propped wall strip under triangular pressure: M = q·l²/15,
// kN·m per metre; q at the foot in kN/m², l in m.
constexpr double triangularDivisor = 15;
double triangularFixedMoment(double q, double l);

} // namespace daimo::handbook
