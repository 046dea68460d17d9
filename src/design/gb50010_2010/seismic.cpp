#include "design/gb50010_2010/seismic.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

std::optional<double> seismicDepthRatio(SeismicGrade grade) {
    switch (grade) {
    case SeismicGrade::One:
        return 0.25;
    case SeismicGrade::Two:
    case SeismicGrade::Three:
        return 0.35;
    case SeismicGrade::Four:
        break;
    }
    return std::nullopt;
}

double seismicSectionLimit(double betac, double fc, double b, double h0) {
    return seismicSection * betac * fc * b * h0 / gammaRE;
}

double seismicStirrupArea(double v, double alphaCv, double ft, double b, double h0, double fyv,
                          double s) {
    return s * (gammaRE * v - seismicConcrete * alphaCv * ft * b * h0) / (fyv * h0);
}

BeamDetailing beamDetailing(SeismicGrade grade, double ft, double fy, double fyv) {
    switch (grade) {
    case SeismicGrade::One:
        return {0.30 * ft / fyv, std::max(80 * ft / fy, 0.40), std::max(65 * ft / fy, 0.30), 0.005,
                1.2};
    case SeismicGrade::Two:
        return {0.28 * ft / fyv, std::max(65 * ft / fy, 0.30), std::max(55 * ft / fy, 0.25), 0.004,
                1.1};
    case SeismicGrade::Three:
    case SeismicGrade::Four:
        break;
    }
    return {0.26 * ft / fyv, std::max(55 * ft / fy, 0.25), std::max(45 * ft / fy, 0.20), 0.003,
            1.0};
}

double transferStirrupRatio(double k, double ft, double fyv) {
    return k * ft / fyv;
}

} // namespace daimo::gb50010_2010
