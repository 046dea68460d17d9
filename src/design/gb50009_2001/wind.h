#pragma once
// GB 50009-2001 chapter 7 and appendices E, F: wind pressure height variation, the along-wind
// vibration factor and the characteristic wind load on a building.
#include <optional>

namespace daimo::gb50009_2001 {

// 7.2.1: terrain roughness classes.
enum class Roughness { A, B, C, D };

// Table 7.2.1: μz of the band z ≤ bound (bounds 5, 10, 15 … 400 m, no interpolation); a
// height up to 5 m takes the first row, above 400 m μz = 3.12.
double heightFactor(double z, Roughness cls);

// Table 7.4.3, reinforced concrete: ξ against w0·T1² (kN·s²/m²), interpolated in
// x_i < x ≤ x_(i+1); up to 0.01 ξ = 1.11; nothing above 30.
std::optional<double> pulsationAmplification(double w0T1Squared);

// Note to table 7.4.3: factors 1.38, 1, 0.62, 0.32 of the classes A..D.
double roughnessFactor(Roughness cls);

// Note to table 7.4.3: the argument of ξ, w0·T1² with w0 first multiplied by the class factor,
// kN·s²/m²; w0 in kN/m², T1 in s.
double amplificationArgument(double w0, double T1, Roughness cls);

// Table 7.4.4-3: ν of the first row H/B ≤ 0.5, 1, 2, 3 and column H ≤ 30, 50, 100 … 350 m;
// nothing for H/B > 3 or H > 350 m.
std::optional<double> pulsationInfluence(double heightToWidth, double height, Roughness cls);

// Table F.1.2: first mode shape φz of a tall building against z/H, interpolated in
// u_i < u ≤ u_(i+1) over 0.1 … 1; nothing for z/H ≤ 0.1 or above 1.
std::optional<double> modeShape(double relativeHeight);

// 7.4.1: the along-wind vibration is considered unless H ≤ 30 m and H/B ≤ 1.5.
constexpr double vibrationHeight = 30; // m
constexpr double vibrationSlenderness = 1.5;
bool alongWindVibration(double height, double heightToWidth);

// E.2.1-3: frames and frame-shear walls, T1 = 0.25 + 0.53×10⁻³·H²/∛B, s; H and B in m.
constexpr double framePeriodBase = 0.25, framePeriodFactor = 0.53, framePeriodScale = 0.001;
double framePeriod(double height, double width);

// E.2.1-4: shear walls, T1 = 0.03 + 0.03·H/∛B, s; H and B in m.
constexpr double wallPeriodBase = 0.03, wallPeriodFactor = 0.03;
double shearWallPeriod(double height, double width);

// 7.4.2: βz = 1 + ξ·ν·φz/μz.
double vibrationFactor(double xi, double nu, double phiz, double muz);

// 7.1.1-1: wk = βz·μs·μz·w0, kN/m²; w0 in kN/m².
double windLoad(double betaz, double mus, double muz, double w0);

} // namespace daimo::gb50009_2001
