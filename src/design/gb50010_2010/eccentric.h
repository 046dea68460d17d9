#pragma once
// GB 50010-2010 (2015 edition) 6.2.3–6.2.5, 6.2.14, 6.2.17: a rectangular column in eccentric
// compression with the second-order effect of the member itself and symmetric steel; 6.3.12,
// 6.3.13, 6.3.1: its stirrups in shear under the axial force; 8.5.1 with GB 55008-2021 4.4.6:
// the minimum steel of a compression member. Forces in kN and kN·m, lengths in mm, strengths
// in N/mm². A step without a defined value (a zero divisor, a value beyond range) gives nothing.
#include <optional>

namespace daimo::gb50010_2010 {

constexpr double eaMin = 20;                     // 6.2.5: ea at least 20 mm
constexpr double eaDivisor = 30;                 // 6.2.5: and at least h/30
constexpr double secondOrderRatioLimit = 0.9;    // 6.2.3: M1/M2 and n above 0.9
constexpr double slendernessBase = 34;           // 6.2.3: lc/i above 34 − 12·M1/M2
constexpr double slendernessSlope = 12;          //
constexpr double cmBase = 0.7;                   // 6.2.4-2: Cm = 0.7 + 0.3·M1/M2 ≥ 0.7
constexpr double cmSlope = 0.3;                  //
constexpr double etaNsFactor = 1300;             // 6.2.4-3: 1300·(M2/N + ea)/h0
constexpr double zetaCFactor = 0.5;              // 6.2.4-4: ζc = 0.5·fc·A/N ≤ 1
constexpr double smallXiFactor = 0.43;           // 6.2.17-8: the 0.43·α1·fc·b·h0² term
constexpr double shearConcreteFactor = 1.75;     // 6.3.12: 1.75/(λ + 1)·ft·b·h0
constexpr double shearAxialFactor = 0.07;        // 6.3.12: + 0.07·N
constexpr double shearSpanMin = 1;               // 6.3.12: λ below 1 takes 1
constexpr double shearSpanMax = 3;               // 6.3.12: λ above 3 takes 3
constexpr double shearAxialCap = 0.3;            // 6.3.12: N taken no larger than 0.3·fc·A
constexpr double shearSectionFactor = 0.25;      // 6.3.1-1: V ≤ 0.25·βc·fc·b·h0 (hw/b ≤ 4)
constexpr double minSideRatio = 0.002;           // 8.5.1, GB 55008-2021 4.4.6: one side 0.20 %
constexpr double highStrengthExtraRatio = 0.001; // the same: + 0.10 % from C60 on

// Table 4.2.5 by the typed fy of the bars: Es = 2.1×10⁵ for HPB300 (the only bar of fy 270),
// 2.0×10⁵ for the others, N/mm².
double barModulus(double fy);

// Table 4.2.3-1 by the typed fy: fy′ = fy, but 410 for the 500 MPa bars (fy 435), N/mm².
double barCompressiveStrength(double fy);

// 6.2.5: ea = max(20, h/30), mm.
double accidentalEccentricity(double h);

// i = √(I/A) of a rectangle about its axis in the plane of M, h/√12, mm.
double radiusOfGyration(double h);

// The axial compression ratio n = N·10³/(fc·A) of 6.2.3; A in mm².
std::optional<double> axialRatio(double n, double fc, double area);

// 6.2.3: the slenderness lc/i up to which a member's own second-order effect may be left out,
// 34 − 12·M1/M2.
double slendernessLimit(double m1OverM2);

// 6.2.3: the member's own second-order effect must be considered when M1/M2 > 0.9, n > 0.9 or
// lc/i > 34 − 12·M1/M2 (M1/M2 positive in single curvature).
bool memberSecondOrder(double m1OverM2, double axialRatio, double lcOverI);

// 6.2.4-2: Cm = 0.7 + 0.3·M1/M2, at least 0.7.
double momentGradientFactor(double m1OverM2);

// 6.2.4-4: ζc = 0.5·fc·A/(N·10³), not yet bounded to 1.
std::optional<double> curvatureFactor(double fc, double area, double n);

// 6.2.4-3: ηns = 1 + (lc/h)²·ζc/(1300·(M2·10³/N + ea)/h0).
std::optional<double> momentMagnifier(double lc, double h, double h0, double m2, double n,
                                      double ea, double zetaC);

// 6.2.4-1: Cm·ηns taken at least 1.0.
double boundedMagnification(double cmEtaNs);

// 6.2.17-1 with fy′·As′ = fy·As: x = N·10³/(α1·fc·b), mm.
std::optional<double> symmetricCompressionDepth(double n, double alpha1, double fc, double b);

// 6.2.17-3: e = ei + h/2 − a, mm.
double eccentricity(double ei, double h, double a);

// 6.2.17-2 with x of 6.2.17-1: As′ = [N·10³·e − α1·fc·b·x·(h0 − x/2)]/[fy′·(h0 − a′)], mm².
std::optional<double> largeEccentricSteel(double n, double e, double alpha1, double fc, double b,
                                          double x, double h0, double a, double fyc);

// 6.2.17 item 2 with 6.2.14, x < 2a′: As = N·10³·e′s/[fy·(h0 − a′)], e′s = ei − h/2 + a′, mm².
double compressionSteelEccentricity(double ei, double h, double a);
std::optional<double> shallowZoneSteel(double n, double esPrime, double h0, double a, double fy);

enum class SmallXiFailure { None, ZeroLever, NoQuotient };

struct SmallXi {
    double xi = 0;
    SmallXiFailure failure = SmallXiFailure::None;
};

// 6.2.17-8: ξ = (N·10³ − ξb·α1·fc·b·h0)/{(N·10³·e − 0.43·α1·fc·b·h0²)/[(β1 − ξb)(h0 − a′)]
// + α1·fc·b·h0} + ξb. ZeroLever when (β1 − ξb)(h0 − a′) = 0.
SmallXi smallEccentricXi(double n, double e, double alpha1, double fc, double b, double h0,
                         double beta1, double xib, double a);

// 6.2.17-7: As′ = [N·10³·e − ξ(1 − 0.5ξ)·α1·fc·b·h0²]/[fy′·(h0 − a′)], mm².
std::optional<double> smallEccentricSteel(double n, double e, double xi, double alpha1, double fc,
                                          double b, double h0, double a, double fyc);

// 8.5.1 and GB 55008-2021 4.4.6: the minimum ratio of all longitudinal steel of a compression
// member by the bars' fy (500 MPa 0.50 %, 400 MPa 0.55 %, 300/335 MPa 0.60 %), + 0.10 % from
// C60 on.
double minTotalRatio(double fy, double grade);

// 6.3.12: shear span ratio λ = M/(V·h0), not yet bounded; M in kN·m, V in kN.
std::optional<double> shearSpanRatio(double m, double v, double h0);

// 6.3.12: λ bounded to 1…3.
double boundedShearSpan(double lambda);

// 6.3.12: the axial force the shear takes, N but no more than 0.3·fc·A, kN; A in mm².
double shearAxialForce(double n, double fc, double area);

// 6.3.12 solved for the stirrups: Asv = [V·10³ − 1.75·ft·b·h0/(λ + 1) − 0.07·N·10³]·s/(fyv·h0),
// mm² within s; fyv already bounded to 360 (4.2.3).
std::optional<double> shearStirrups(double v, double ft, double b, double h0, double lambda,
                                    double n, double s, double fyv);

// 6.3.1-1: the largest shear of the section, 0.25·βc·fc·b·h0/10³, kN.
double shearSectionLimit(double betac, double fc, double b, double h0);

} // namespace daimo::gb50010_2010
