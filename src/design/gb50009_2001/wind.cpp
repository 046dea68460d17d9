#include "design/gb50009_2001/wind.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace daimo::gb50009_2001 {
namespace {

// Table 7.2.1: upper bounds of the height bands (m) and μz per class A..D.
constexpr std::array<double, 18> heightBands{5,  10, 15,  20,  30,  40,  50,  60,  70,
                                             80, 90, 100, 150, 200, 250, 300, 350, 400};
constexpr std::array<std::array<double, 4>, 19> heightFactors{{
    {1.17, 1.00, 0.74, 0.62}, {1.38, 1.00, 0.74, 0.62}, {1.52, 1.14, 0.74, 0.62},
    {1.63, 1.25, 0.84, 0.62}, {1.80, 1.42, 1.00, 0.62}, {1.92, 1.56, 1.13, 0.73},
    {2.03, 1.67, 1.25, 0.84}, {2.12, 1.77, 1.35, 0.93}, {2.20, 1.86, 1.45, 1.02},
    {2.27, 1.95, 1.54, 1.11}, {2.34, 2.02, 1.62, 1.19}, {2.40, 2.09, 1.70, 1.27},
    {2.64, 2.38, 2.03, 1.61}, {2.83, 2.61, 2.30, 1.92}, {2.99, 2.80, 2.54, 2.19},
    {3.12, 2.97, 2.75, 2.45}, {3.12, 3.12, 2.94, 2.68}, {3.12, 3.12, 3.12, 2.91},
    {3.12, 3.12, 3.12, 3.12}, // above 400 m
}};

// Table 7.4.3, concrete structures: ξ against w0·T1² (kN·s²/m²).
constexpr std::array<std::pair<double, double>, 18> amplificationPoints{{
    {0.01, 1.11},
    {0.02, 1.14},
    {0.04, 1.17},
    {0.06, 1.19},
    {0.08, 1.21},
    {0.10, 1.23},
    {0.20, 1.28},
    {0.40, 1.34},
    {0.60, 1.38},
    {0.80, 1.42},
    {1, 1.44},
    {2, 1.54},
    {4, 1.65},
    {6, 1.72},
    {8, 1.77},
    {10, 1.82},
    {20, 1.96},
    {30, 2.06},
}};

constexpr std::array<double, 4> roughnessFactors{1.38, 1, 0.62, 0.32};

// Table 7.4.4-3: ν by H/B row, class and height column.
constexpr std::array<double, 4> slendernessRows{0.5, 1, 2, 3};
constexpr std::array<double, 8> heightColumns{30, 50, 100, 150, 200, 250, 300, 350};
constexpr std::array<std::array<std::array<double, 8>, 4>, 4> influenceTable{{
    {{{0.44, 0.42, 0.33, 0.27, 0.24, 0.21, 0.19, 0.17},
      {0.42, 0.41, 0.33, 0.28, 0.25, 0.22, 0.20, 0.18},
      {0.40, 0.40, 0.34, 0.29, 0.27, 0.23, 0.22, 0.20},
      {0.36, 0.37, 0.34, 0.30, 0.27, 0.25, 0.24, 0.22}}},
    {{{0.48, 0.47, 0.41, 0.35, 0.31, 0.27, 0.26, 0.24},
      {0.46, 0.46, 0.42, 0.36, 0.36, 0.29, 0.27, 0.26},
      {0.43, 0.44, 0.42, 0.37, 0.34, 0.31, 0.29, 0.28},
      {0.39, 0.42, 0.42, 0.38, 0.36, 0.33, 0.32, 0.31}}},
    {{{0.50, 0.51, 0.46, 0.42, 0.38, 0.35, 0.33, 0.31},
      {0.48, 0.50, 0.47, 0.42, 0.40, 0.36, 0.35, 0.33},
      {0.45, 0.49, 0.48, 0.44, 0.42, 0.38, 0.38, 0.36},
      {0.41, 0.46, 0.48, 0.46, 0.46, 0.44, 0.42, 0.39}}},
    {{{0.53, 0.51, 0.49, 0.42, 0.41, 0.38, 0.38, 0.36},
      {0.51, 0.50, 0.49, 0.46, 0.43, 0.40, 0.40, 0.38},
      {0.48, 0.49, 0.49, 0.48, 0.46, 0.43, 0.43, 0.41},
      {0.43, 0.46, 0.49, 0.49, 0.48, 0.47, 0.46, 0.45}}},
}};

// Table F.1.2: first mode shape φz of a tall building against z/H.
constexpr std::array<std::pair<double, double>, 10> modeShapePoints{{
    {0.1, 0.02},
    {0.2, 0.08},
    {0.3, 0.17},
    {0.4, 0.27},
    {0.5, 0.38},
    {0.6, 0.45},
    {0.7, 0.67},
    {0.8, 0.74},
    {0.9, 0.86},
    {1.0, 1.00},
}};

// Linear interpolation in the segment x_i < x ≤ x_(i+1); nothing outside the points.
template <std::size_t N>
std::optional<double> interpolate(const std::array<std::pair<double, double>, N>& points,
                                  double x) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const auto [x0, y0] = points[i];
        const auto [x1, y1] = points[i + 1];
        if (x0 < x && x <= x1) return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
    }
    return std::nullopt;
}

// Index of the first bound ≥ v; N when v lies above the last bound.
template <std::size_t N> std::size_t band(const std::array<double, N>& bounds, double v) {
    std::size_t i = 0;
    while (i < N && bounds[i] < v) ++i;
    return i;
}

std::size_t column(Roughness cls) {
    return static_cast<std::size_t>(cls);
}

} // namespace

double heightFactor(double z, Roughness cls) {
    return heightFactors.at(band(heightBands, z)).at(column(cls));
}

std::optional<double> pulsationAmplification(double w0T1Squared) {
    if (w0T1Squared <= amplificationPoints.front().first) return amplificationPoints.front().second;
    return interpolate(amplificationPoints, w0T1Squared);
}

double roughnessFactor(Roughness cls) {
    return roughnessFactors.at(column(cls));
}

double amplificationArgument(double w0, double T1, Roughness cls) {
    return roughnessFactor(cls) * w0 * T1 * T1;
}

std::optional<double> pulsationInfluence(double heightToWidth, double height, Roughness cls) {
    const std::size_t r = band(slendernessRows, heightToWidth);
    const std::size_t c = band(heightColumns, height);
    if (r == slendernessRows.size() || c == heightColumns.size()) return std::nullopt;
    return influenceTable[r].at(column(cls))[c];
}

std::optional<double> modeShape(double relativeHeight) {
    return interpolate(modeShapePoints, relativeHeight);
}

bool alongWindVibration(double height, double heightToWidth) {
    return !(height <= vibrationHeight && heightToWidth <= vibrationSlenderness);
}

double framePeriod(double height, double width) {
    return framePeriodBase +
           framePeriodFactor * framePeriodScale * height * height / std::pow(width, 1.0 / 3.0);
}

double shearWallPeriod(double height, double width) {
    return wallPeriodBase + wallPeriodFactor * height / std::pow(width, 1.0 / 3.0);
}

double vibrationFactor(double xi, double nu, double phiz, double muz) {
    return 1 + nu * phiz * xi / muz;
}

double windLoad(double betaz, double mus, double muz, double w0) {
    return mus * muz * betaz * w0;
}

} // namespace daimo::gb50009_2001
