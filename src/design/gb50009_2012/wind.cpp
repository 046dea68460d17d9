#include "design/gb50009_2012/wind.h"

#include "design/guards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace daimo::gb50009_2012 {
namespace {

// Table 8.2.1: heights (m) and μz per class A..D.
constexpr std::array<double, 21> heights{5,   10,  15,  20,  30,  40,  50,  60,  70,  80, 90,
                                         100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
constexpr std::array<std::array<double, 4>, 21> heightFactors{{
    {1.09, 1.00, 0.65, 0.51}, {1.28, 1.00, 0.65, 0.51}, {1.42, 1.13, 0.65, 0.51},
    {1.52, 1.23, 0.74, 0.51}, {1.67, 1.39, 0.88, 0.51}, {1.79, 1.52, 1.00, 0.60},
    {1.89, 1.62, 1.10, 0.69}, {1.97, 1.71, 1.20, 0.77}, {2.05, 1.79, 1.28, 0.84},
    {2.12, 1.87, 1.36, 0.91}, {2.18, 1.93, 1.43, 0.98}, {2.23, 2.00, 1.50, 1.04},
    {2.46, 2.25, 1.79, 1.33}, {2.64, 2.46, 2.03, 1.58}, {2.78, 2.63, 2.24, 1.81},
    {2.91, 2.77, 2.43, 2.02}, {2.91, 2.91, 2.60, 2.22}, {2.91, 2.91, 2.76, 2.40},
    {2.91, 2.91, 2.91, 2.58}, {2.91, 2.91, 2.91, 2.74}, {2.91, 2.91, 2.91, 2.91},
}};

constexpr std::array<double, 4> turbulence{0.12, 0.14, 0.23, 0.39}; // 8.4.3
constexpr std::array<double, 4> correction{1.28, 1.0, 0.54, 0.26};  // 8.4.4
constexpr std::array<double, 4> heightBounds{300, 350, 450, 550};   // 8.4.5, 8.4.6
constexpr std::array<BackgroundCoefficients, 4> background{
    {{0.944, 0.155}, {0.670, 0.187}, {0.295, 0.261}, {0.112, 0.346}}}; // table 8.4.5-1

// Table G.0.3, first mode, with the ground at 0.
constexpr std::array<double, 11> modeShapes{0,    0.02, 0.08, 0.17, 0.27, 0.38,
                                            0.45, 0.67, 0.74, 0.86, 1.00};

constexpr double pi = 3.14159265358979323846;

std::size_t column(Roughness cls) {
    return static_cast<std::size_t>(cls);
}

} // namespace

double basicPressure(double w0) {
    return std::max(w0, minBasicPressure);
}

double heightFactor(double z, Roughness cls) {
    const std::size_t c = column(cls);
    if (!(z > heights.front())) return heightFactors.front()[c];
    for (std::size_t i = 1; i < heights.size(); ++i)
        if (z <= heights[i]) {
            const double z0 = heights[i - 1], z1 = heights[i];
            const double m0 = heightFactors[i - 1][c], m1 = heightFactors[i][c];
            return m0 + (z - z0) * (m1 - m0) / (z1 - z0);
        }
    return heightFactors.back()[c];
}

bool alongWindVibration(double height, double heightToWidth) {
    return height > vibrationHeight && heightToWidth > vibrationSlenderness;
}

double framePeriod(double height, double width) {
    return framePeriodBase + framePeriodFactor * height * height / std::cbrt(width);
}

double shearWallPeriod(double height, double width) {
    return wallPeriodBase + wallPeriodFactor * height / std::cbrt(width);
}

double turbulenceIntensity(Roughness cls) {
    return turbulence.at(column(cls));
}

double roughnessCorrection(Roughness cls) {
    return correction.at(column(cls));
}

std::optional<double> resonanceX(double f1, double kw, double w0) {
    if (!(kw * w0 > 0)) return std::nullopt;
    const auto x = design::quotient(30 * f1, std::sqrt(kw * w0));
    if (!x) return std::nullopt;
    return std::max(*x, resonanceXMin);
}

std::optional<double> resonanceFactor(double x1, double zeta1) {
    if (!(zeta1 > 0)) return std::nullopt;
    const double x2 = x1 * x1;
    const double r2 = pi / (6 * zeta1) * x2 / std::pow(1 + x2, 4.0 / 3.0);
    if (!std::isfinite(r2) || r2 < 0) return std::nullopt;
    return std::sqrt(r2);
}

double boundedHeight(double height, Roughness cls) {
    return std::min(height, heightBounds.at(column(cls)));
}

double boundedWidth(double width, double height) {
    return std::min(width, 2 * height);
}

std::optional<double> verticalCorrelation(double height) {
    if (!(height > 0)) return std::nullopt;
    return design::quotient(10 * std::sqrt(height + 60 * std::exp(-height / 60) - 60), height);
}

std::optional<double> horizontalCorrelation(double width) {
    if (!(width > 0)) return std::nullopt;
    return design::quotient(10 * std::sqrt(width + 50 * std::exp(-width / 50) - 50), width);
}

BackgroundCoefficients buildingBackground(Roughness cls) {
    return background.at(column(cls));
}

std::optional<double> modeShape(double relativeHeight) {
    if (!(relativeHeight >= 0 && relativeHeight <= 1)) return std::nullopt;
    const double at = relativeHeight * 10;
    const auto i = std::min<std::size_t>(static_cast<std::size_t>(at), modeShapes.size() - 2);
    return modeShapes[i] + (at - static_cast<double>(i)) * (modeShapes[i + 1] - modeShapes[i]);
}

std::optional<double> backgroundFactor(BackgroundCoefficients c, double height, double rhoX,
                                       double rhoZ, double phi1, double muz) {
    return design::quotient(c.k * std::pow(height, c.a1) * rhoX * rhoZ * phi1, muz);
}

double vibrationFactor(double i10, double bz, double r) {
    return 1 + 2 * peakFactor * i10 * bz * std::sqrt(1 + r * r);
}

double windLoad(double betaz, double mus, double muz, double w0) {
    return betaz * mus * muz * w0;
}

} // namespace daimo::gb50009_2012
