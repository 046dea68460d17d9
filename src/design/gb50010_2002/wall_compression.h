#pragma once
// GB 50010-2002 7.3: a metre strip of wall as a rectangular, symmetrically reinforced member in
// eccentric compression (namespace wall, beside the column of eccentric.h). Forces in kN, moments
// in kN·m, lengths in mm, strengths in N/mm². Nothing comes back where a divisor is 0 or a value is
// not finite.
#include <optional>

namespace daimo::gb50010_2002::wall {

constexpr double eaFloor = 20.0;         // 7.3.3: ea = max(h/30, 20) mm
constexpr double eaDivisor = 30.0;       // 7.3.3: h/30
constexpr double zeta1Factor = 0.5;      // 7.3.10-2: ζ1 = 0.5·fc·A/N
constexpr double zeta2Base = 1.15;       // 7.3.10-3: ζ2 = 1.15 − 0.01·l0/h
constexpr double zeta2Slope = 0.01;      // 7.3.10-3
constexpr double zeta2Stocky = 15.0;     // 7.3.10-3: ζ2 = 1 for l0/h < 15
constexpr double etaFactor = 1400.0;     // 7.3.10-1: 1400·ei/h0
constexpr double etaStocky = 17.5;       // 7.3.10: η = 1 for l0/i < 17.5
constexpr double gyrationFactor = 0.289; // i = √(h²/12) = 0.289·h of a rectangle
constexpr double smallEccentric = 0.43;  // 7.3.4: 0.43·α1·fc·b·h0² of the small eccentricity
constexpr double blockArm = 0.5;         // 7.3.4: ξ·(1 − 0.5ξ)

// A coefficient before and after its bound.
struct Bounded {
    double raw;
    double value;
};

// 7.3.3: ea = max(h/30, 20), mm.
double additionalEccentricity(double h);

// 7.3.3: e0 = M/N, mm.
std::optional<double> initialEccentricity(double m, double n);

// 7.3.10-2: ζ1 = 0.5·fc·A/N, taken as 1 above 1; A in mm².
std::optional<Bounded> zeta1(double fc, double area, double n);

// 7.3.10-3: ζ2 = 1.15 − 0.01·l0/h, taken as 1 for l0/h < 15.
Bounded zeta2(double l0h);

// 7.3.10-1: the divisor 1400·ei/h0 of η.
std::optional<double> etaDivisor(double ei, double h0);

// 7.3.10-1: η = 1 + (l0/h)²·ζ1·ζ2 / (1400·ei/h0); nothing when η is not finite (ei = 0).
std::optional<double> eta(double l0h, double zeta1, double zeta2, double divisor);

// 7.3.10: i = 0.289·h, the radius of gyration of a rectangle of depth h, mm.
double radiusOfGyration(double h);

// 7.3.10: η is taken as 1 for l0/i < 17.5.
bool etaIsOne(double l0i);

// 7.3.4-3: e = η·ei + h/2 − a, from the axial force to the tension bars, mm.
double eccentricityToTension(double eta, double ei, double h, double a);

// 7.3.4 (x < 2a′s), 7.2.5: e′s = η·ei − h/2 + a′s, from the force to the compression bars, mm.
double eccentricityToCompression(double eta, double ei, double h, double a);

// 7.3.4-1 with symmetric bars (fy′·As′ = fy·As): x = N/(α1·fc·b), mm.
double symmetricCompressionZone(double n, double alpha1, double fc, double b);

// 7.3.4-2, large eccentricity (2a′s ≤ x ≤ ξb·h0), symmetric bars:
// As = As′ = [N·e − α1·fc·b·x·(h0 − x/2)] / [fy′·(h0 − a′s)], mm².
std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double fy, double a);

// 7.3.4 (x < 2a′s), 7.2.5: As = N·e′s / [fy·(h0 − a′s)], mm².
std::optional<double> compressionBarSteel(double n, double es, double fy, double h0, double a);

// 7.3.4-8, small eccentricity, symmetric bars: the term (N·e − 0.43·α1·fc·b·h0²) / [(β1 − ξb)·(h0
// − a′s)] of ξ.
std::optional<double> smallEccentricTerm(double n, double e, double alpha1, double fc, double b,
                                         double h0, double beta1, double xib, double a);

// 7.3.4-8, small eccentricity, symmetric bars:
// ξ = (N − ξb·α1·fc·b·h0) / (term + α1·fc·b·h0) + ξb.
std::optional<double> smallEccentricXi(double n, double xib, double alpha1, double fc, double b,
                                       double h0, double term);

// 7.3.4, small eccentricity, symmetric bars:
// As = As′ = [N·e − ξ·(1 − 0.5ξ)·α1·fc·b·h0²] / [fy′·(h0 − a′s)], mm².
std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double fy, double a);

} // namespace daimo::gb50010_2002::wall
