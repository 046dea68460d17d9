#include "design/gb50010_2010/materials.h"

#include <algorithm>
#include <array>

namespace daimo::gb50010_2010 {

namespace {

constexpr std::array<ConcreteProps, 14> concreteRows{{
    // grade fc   fck   ft    ftk   alpha1 beta1 betac   Ec
    {15, 7.2, 10.0, 0.91, 1.27, 1.00, 0.80, 1.0, 2.20e4},
    {20, 9.6, 13.4, 1.10, 1.54, 1.00, 0.80, 1.0, 2.55e4},
    {25, 11.9, 16.7, 1.27, 1.78, 1.00, 0.80, 1.0, 2.80e4},
    {30, 14.3, 20.1, 1.43, 2.01, 1.00, 0.80, 1.0, 3.00e4},
    {35, 16.7, 23.4, 1.57, 2.20, 1.00, 0.80, 1.0, 3.15e4},
    {40, 19.1, 26.8, 1.71, 2.39, 1.00, 0.80, 1.0, 3.25e4},
    {45, 21.1, 29.6, 1.80, 2.51, 1.00, 0.80, 1.0, 3.35e4},
    {50, 23.1, 32.4, 1.89, 2.64, 1.00, 0.80, 1.0, 3.45e4},
    {55, 25.3, 35.5, 1.96, 2.74, 0.99, 0.79, 0.9667, 3.55e4},
    {60, 27.5, 38.5, 2.04, 2.85, 0.98, 0.78, 0.9333, 3.60e4},
    {65, 29.7, 41.5, 2.09, 2.93, 0.97, 0.77, 0.9, 3.65e4},
    {70, 31.8, 44.5, 2.14, 2.99, 0.96, 0.76, 0.8667, 3.70e4},
    {75, 33.8, 47.4, 2.18, 3.05, 0.95, 0.75, 0.8333, 3.75e4},
    {80, 35.9, 50.2, 2.22, 3.11, 0.94, 0.74, 0.8, 3.80e4},
}};

constexpr std::array<SteelProps, 7> steelRows{{
    // grade     fy     fy′    fyk    Es        nu
    {"HPB300", 270.0, 270.0, 300.0, 210000.0, 0.7},
    {"HRB335", 300.0, 300.0, 335.0, 200000.0, 1.0},
    {"HRB400", 360.0, 360.0, 400.0, 200000.0, 1.0},
    {"HRBF400", 360.0, 360.0, 400.0, 200000.0, 1.0},
    {"RRB400", 360.0, 360.0, 400.0, 200000.0, 1.0},
    {"HRB500", 435.0, 410.0, 500.0, 200000.0, 1.0},
    {"HRBF500", 435.0, 410.0, 500.0, 200000.0, 1.0},
}};

} // namespace

std::optional<ConcreteProps> concreteTable(double grade) {
    for (const ConcreteProps& row : concreteRows)
        if (static_cast<double>(row.grade) == grade) return row;
    return std::nullopt;
}

std::optional<SteelProps> steelTable(std::string_view grade) {
    for (const SteelProps& row : steelRows)
        if (row.grade == grade) return row;
    return std::nullopt;
}

double ultimateStrain(double fcuk) {
    return std::min(0.0033, 0.0033 - (fcuk - 50.0) * 1e-5);
}

double limitCompressionRatio(double beta1, double fy, double grade, double es) {
    return beta1 / (1.0 + fy / (es * ultimateStrain(grade)));
}

} // namespace daimo::gb50010_2010
