#pragma once
// Static handbook, beams of one span: the moment at the fixed foot of a wall strip spanning
// from the base slab (fixed) to the roof slab (fixed or hinged), per metre of wall.

namespace daimo::handbook {

enum class Top { Fixed, Hinged };

// Divisor n of M = q·L²/n at the foot under a uniform load: 12 fixed-fixed, 8 fixed-hinged.
constexpr double uniformDivisor(Top top) {
    return top == Top::Fixed ? 12.0 : 8.0;
}

// Divisor n of M = q·L²/n at the foot under a triangular load whose peak q is at the foot:
// 20 fixed-fixed, 15 fixed-hinged.
constexpr double triangularDivisor(Top top) {
    return top == Top::Fixed ? 20.0 : 15.0;
}

// Coefficients of M = (top·qTop + foot·qFoot)·L²/divisor at the foot under a trapezoidal load
// (the uniform qTop plus the triangle qFoot − qTop): 2, 3, 60 fixed-fixed; 7, 8, 120
// fixed-hinged.
struct TrapezoidCoefficients {
    double top, foot, divisor;
};
constexpr TrapezoidCoefficients trapezoidCoefficients(Top top) {
    return top == Top::Fixed ? TrapezoidCoefficients{2, 3, 60} : TrapezoidCoefficients{7, 8, 120};
}

// Uniform load: M = q·L²/12 (top fixed) or q·L²/8 (top hinged); q in kN/m², L in m, kN·m/m.
double footMomentUniform(double q, double l, Top top);

// Triangular load, zero at the top and q at the foot: M = q·L²/20 (top fixed) or q·L²/15 (top
// hinged); q in kN/m², L in m, kN·m/m.
double footMomentTriangular(double q, double l, Top top);

// Trapezoidal load, qTop at the top and qFoot at the foot: M = (2·qTop + 3·qFoot)·L²/60 (top
// fixed) or (7·qTop + 8·qFoot)·L²/120 (top hinged); q in kN/m², L in m, kN·m/m.
double footMomentTrapezoid(double qTop, double qFoot, double l, Top top);

} // namespace daimo::handbook
