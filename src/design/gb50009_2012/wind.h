#pragma once
// GB 50009-2012 chapter 8 and appendices F, G: the wind pressure height variation, the
// along-wind vibration factor of a building by its background and resonance terms, and the
// characteristic wind load on the main structure. Heights and widths in m, pressures in kN/m².
#include <optional>

namespace daimo::gb50009_2012 {

// 8.2.1: terrain roughness classes.
enum class Roughness { A, B, C, D };

// 8.1.2: the basic pressure is taken at least 0.3 kN/m².
constexpr double minBasicPressure = 0.3;
double basicPressure(double w0);

// Table 8.2.1: μz at height z, linear between the tabulated heights 5, 10, 15 … 500 m; up to
// 5 m the first row, from 550 m on 2.91.
double heightFactor(double z, Roughness cls);

// 8.4.1: a building's along-wind vibration counts when H > 30 m and H/B > 1.5.
constexpr double vibrationHeight = 30;
constexpr double vibrationSlenderness = 1.5;
bool alongWindVibration(double height, double heightToWidth);

// F.2.2-1: reinforced concrete frames and frame-shear walls, T1 = 0.25 + 0.53×10⁻³·H²/∛B, s.
constexpr double framePeriodBase = 0.25, framePeriodFactor = 0.53e-3;
double framePeriod(double height, double width);

// F.2.2-2: reinforced concrete shear walls, T1 = 0.03 + 0.03·H/∛B, s.
constexpr double wallPeriodBase = 0.03, wallPeriodFactor = 0.03;
double shearWallPeriod(double height, double width);

// 8.4.3: the peak factor g and the nominal turbulence intensity I10 at 10 m of each class.
constexpr double peakFactor = 2.5;
double turbulenceIntensity(Roughness cls);

// 8.4.4-2: the roughness correction kw of each class (1.28, 1.0, 0.54, 0.26).
double roughnessCorrection(Roughness cls);

// 8.4.4-2: x1 = 30·f1/√(kw·w0), taken at least 5; f1 in Hz. Nothing for kw·w0 ≤ 0.
constexpr double resonanceXMin = 5;
std::optional<double> resonanceX(double f1, double kw, double w0);

// 8.4.4-1: R = √(π/(6ζ1)·x1²/(1 + x1²)^(4/3)); nothing for ζ1 ≤ 0.
std::optional<double> resonanceFactor(double x1, double zeta1);

// 8.4.5, 8.4.6: the heights H of ρz and Bz are bounded by class (300, 350, 450, 550 m).
double boundedHeight(double height, Roughness cls);

// 8.4.6: the width B of ρx no more than 2H.
double boundedWidth(double width, double height);

// 8.4.6-1: ρz = 10·√(H + 60·e^(−H/60) − 60)/H; nothing for H ≤ 0.
std::optional<double> verticalCorrelation(double height);

// 8.4.6-2: ρx = 10·√(B + 50·e^(−B/50) − 50)/B; nothing for B ≤ 0.
std::optional<double> horizontalCorrelation(double width);

// Table 8.4.5-1, high-rise buildings: k and a1 of each class.
struct BackgroundCoefficients {
    double k, a1;
};
BackgroundCoefficients buildingBackground(Roughness cls);

// Table G.0.3: the first mode shape φ1 of a high-rise building against z/H, linear between the
// tabulated points and from 0 at the ground; nothing for z/H outside 0 … 1.
std::optional<double> modeShape(double relativeHeight);

// 8.4.5: Bz = k·H^a1·ρx·ρz·φ1(z)/μz; nothing for μz = 0.
std::optional<double> backgroundFactor(BackgroundCoefficients c, double height, double rhoX,
                                       double rhoZ, double phi1, double muz);

// 8.4.3: βz = 1 + 2·g·I10·Bz·√(1 + R²).
double vibrationFactor(double i10, double bz, double r);

// 8.1.1-1: wk = βz·μs·μz·w0, kN/m².
double windLoad(double betaz, double mus, double muz, double w0);

} // namespace daimo::gb50009_2012
