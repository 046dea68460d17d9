#pragma once
// Rectangular section design steps shared by the calculators (GB 50010-2002 7.1.4, 7.2.1, 8.1.2).
#include <optional>

namespace daimo::design {

enum class Strain { Uncapped, Capped };

// xi_b = beta1 / (1 + fy / (Es * eps_cu)), eps_cu = 0.0033 - (N - 50) * 0.00001 (capped: 0.0033 for
// N <= 50).
double limitCompressionRatio(double beta1, double fy, double grade, double es, Strain strain);

struct FlexureResult {
    double x;  // depth of the compression zone, mm
    double as; // tension steel, mm2
};

// M in kN.m, lengths in mm, strengths in N/mm2. No value when the section cannot carry M (D < 0).
std::optional<FlexureResult> rectFlexure(double m, double ho, double fc, double alpha1, double b,
                                         double fy);

// d^2 * 3.14159 * 1000 / 4 / s, mm2 per metre.
double barAreaPerMetre(double d, double s);

// 0.1 * As / ho, percent of a 1000 mm strip.
double reinforcementRatio(double as, double ho);

enum class Cover { Field, Fifty };
enum class PsiFloor { Floor, NoFloor };

struct CrackResult {
    double ate;      // effective tension area 500 * h, mm2
    double rhoteRaw; // As / Ate before the floor
    double rhote;    // after the 0.01 floor
    bool floored;    // the floor was applied (raw < 0.01)
    double sigmask;  // N/mm2
    double psi;
    double omega; // wmax, mm
};

// Rectangular flexural member, ribbed bars, b = 1000 mm, alpha_cr 2.1, Es 200000.
CrackResult crackWidth(double mk, double as, double h, double ho, double ftk, double deq,
                       Cover cover, double coverField, PsiFloor psi);

constexpr double crackLimit = 0.2;

} // namespace daimo::design
