#pragma once
// GB 50010-2002 7.3: a rectangular column in eccentric compression with symmetric steel, and
// 7.5.12: its stirrups in shear under the axial force. Forces in kN and kN·m, lengths in mm,
// strengths in N/mm². A step without a defined value (a zero divisor, a value beyond range)
// gives nothing.
#include <optional>

namespace daimo::gb50010_2002 {

constexpr double barEs = 200000.0;           // 4.2.4: Es of the longitudinal bars, N/mm²
constexpr double eaMin = 20;                 // 7.3.3: ea at least 20 mm
constexpr double eaDivisor = 30;             // 7.3.3: and at least h/30
constexpr double zeta1Factor = 0.5;          // 7.3.10-2: ζ1 = 0.5·fc·A/N
constexpr double zeta2Base = 1.15;           // 7.3.10-3: ζ2 = 1.15 − 0.01·lo/h
constexpr double zeta2Slope = 0.01;          //
constexpr double zeta2Slenderness = 15;      // 7.3.10: lo/h below 15 takes ζ2 = 1
constexpr double etaFactor = 1400;           // 7.3.10-1: η = 1 + (lo/h)²·ζ1·ζ2/(1400·ei/h0)
constexpr double etaSlenderness = 17.5;      // 7.3.10: lo/i below 17.5 takes η = 1
constexpr double smallXiFactor = 0.43;       // 7.3.4-8: the 0.43·α1·fc·b·h0² term
constexpr double shearConcreteFactor = 1.75; // 7.5.12: 1.75/(λ + 1)·ft·b·h0
constexpr double shearAxialFactor = 0.07;    // 7.5.12: + 0.07·N
constexpr double shearSpanMin = 1;           // 7.5.12: λ below 1 takes 1
constexpr double shearSpanMax = 3;           // 7.5.12: λ above 3 takes 3
constexpr double shearAxialCap = 0.3;        // 7.5.12: N taken no larger than 0.3·fc·A

// 7.3.3: ea = max(20, h/30), mm.
double accidentalEccentricity(double h);

// 7.3.4-1 with symmetric steel: x = N·10³/(α1·fc·b), mm.
std::optional<double> symmetricCompressionDepth(double n, double alpha1, double fc, double b);

// 7.3.10-2: ζ1 = 0.5·fc·b·h/(N·10³), not yet bounded to 1.
double zeta1(double fc, double b, double h, double n);

// 7.3.10-3: ζ2 = 1.15 − 0.01·lo/h, not yet bounded to 1.
double zeta2(double lo, double h);

// 7.3.10-1: η = 1 + (lo/h)²·ζ1·ζ2/(1400·ei/h0).
std::optional<double> eta(double lo, double h, double h0, double ei, double zeta1, double zeta2);

// i = √(I/A) = √((b·h³/12)/(b·h)) of a rectangle about its axis in the plane of M, mm.
double radiusOfGyration(double b, double h);

// 7.3.4-3: e = η·ei + h/2 − a, mm; a is the steel centroid from the face.
double eccentricity(double eta, double ei, double h, double a);

// 7.3.4-2 with x from 7.3.4-1: As = [N·10³·e − α1·fc·b·x·(h0 − x/2)]/[fy·(h0 − a′)], mm².
std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double a, double fy);

enum class SmallXiFailure { None, ZeroLever, NoQuotient };

struct SmallXi {
    double xi = 0;
    SmallXiFailure failure = SmallXiFailure::None;
};

// 7.3.4-8: ξ = (N·10³ − ξb·α1·fc·b·h0)/{(N·10³·e − 0.43·α1·fc·b·h0²)/[(β1 − ξb)(h0 − a′)]
// + α1·fc·b·h0} + ξb. ZeroLever when (β1 − ξb)(h0 − a′) = 0.
SmallXi smallEccentricXi(double n, double e, double alpha1, double fc, double b, double h0,
                         double beta1, double xib, double a);

// 7.3.4-7 (symmetric steel): As = [N·10³·e − ξ(1 − 0.5ξ)·α1·fc·b·h0²]/[fy·(h0 − a′)], mm².
std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double a, double fy);

// 7.5.12: shear span ratio λ = M/(V·h0) with V in kN, M in kN·m, not yet bounded.
std::optional<double> shearSpanRatio(double m, double v, double h0);

// 7.5.12: λ bounded to 1…3.
double boundedShearSpan(double lambda);

// 7.5.12: the axial force the shear takes, N but no more than 0.3·fc·A, kN; A in mm².
double shearAxialForce(double n, double fc, double area);

// 7.5.12 solved for the stirrups: Asv = [V·10³ − 1.75·ft·b·h0/(λ + 1) − 0.07·N·10³]·s/(fyv·h0),
// mm² within the spacing s.
std::optional<double> shearStirrups(double v, double ft, double b, double h0, double lambda,
                                    double n, double s, double fyv);

} // namespace daimo::gb50010_2002
