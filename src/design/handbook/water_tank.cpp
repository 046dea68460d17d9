#include "design/handbook/water_tank.h"

namespace daimo::handbook {
namespace {

constexpr std::array<PlateRow, 10> plateRows{{
    {0.50, {0.0570, 0.0038, 0.0829, 0.0400}},
    {0.55, {0.0571, 0.0056, 0.0814, 0.0385}},
    {0.60, {0.0571, 0.0076, 0.0793, 0.0367}},
    {0.65, {0.0571, 0.0095, 0.0766, 0.0345}},
    {0.70, {0.0569, 0.0113, 0.0735, 0.0321}},
    {0.75, {0.0565, 0.0130, 0.0701, 0.0296}},
    {0.80, {0.0559, 0.0144, 0.0664, 0.0271}},
    {0.85, {0.0551, 0.0156, 0.0626, 0.0246}},
    {0.90, {0.0541, 0.0165, 0.0588, 0.0221}},
    {1.00, {0.0513, 0.0176, 0.0513, 0.0176}},
}};
// Lower bounds of the bands that round t to the rows above.
constexpr std::array<double, 10> bandFrom{0.5,  0.53, 0.58, 0.63, 0.68,
                                          0.73, 0.78, 0.83, 0.88, 0.93};

} // namespace

std::optional<PlateRow> plateCoefficients(double t) {
    if (!(t >= bandFrom.front() && t <= 1)) return std::nullopt;
    std::size_t i = bandFrom.size() - 1;
    while (t < bandFrom[i]) --i;
    return plateRows[i];
}

double plateMoment(double k, double q, double l) {
    return l * l * q * k;
}

double poissonMoment(double m, double other) {
    return m + poisson * other;
}

double triangularFixedMoment(double q, double l) {
    return l * l * q / triangularDivisor;
}

} // namespace daimo::handbook
