#pragma once
// Independent checks of the wall pages: the moment of a pressure diagram integrated against the
// influence line of its span by Simpson's rule, and the values their reports print.
#include <functional>
#include <string>

namespace daimo::test {

// Simpson's rule of f over [0, l] with n intervals (n even).
inline double simpson(const std::function<double(double)>& f, double l, int n = 2000) {
    const double h = l / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double weight = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sum += weight * f(i * h);
    }
    return sum * h / 3;
}

// Foot moment of a strip fixed at its foot under the pressure w(y), y up from the foot:
// ∫ w(y)·m(y) dy with m(y) the foot moment of a point load at y, y·(L − y)²/L² with the top
// fixed, y·(L − y)·(2L − y)/(2L²) with it hinged.
inline double footMoment(const std::function<double(double)>& w, double l, bool topFixed) {
    return simpson(
        [&](double y) {
            return w(y) * (topFixed ? y * (l - y) * (l - y) / (l * l)
                                    : y * (l - y) * (2 * l - y) / (2 * l * l));
        },
        l);
}

// The value after the last "=" of a report line, before its unit.
inline double lastValue(const std::string& line) {
    return std::stod(line.substr(line.rfind('=') + 1));
}

} // namespace daimo::test
