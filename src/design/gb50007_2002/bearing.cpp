#include "design/gb50007_2002/bearing.h"

#include <algorithm>

namespace daimo::gb50007_2002 {

double basePressure(double fkPlusGk, double b, double l) {
    return fkPlusGk / (l * b / 1000000);
}

double sectionModulus(double b, double l) {
    return l * (0.001 * b) * (0.001 * b) / 6000;
}

double maxPressure(double pk, double mk, double w) {
    return pk + mk / w;
}

bool smallEccentricity(double e, double b) {
    return e <= b / kernDivisor;
}

double maxPressureLifted(double fkPlusGk, double l, double a) {
    return 1000000 * 2 * fkPlusGk / (3 * l * a);
}

bool centralCheck(double pk, double fa) {
    return pk <= fa;
}

bool eccentricCheck(double pkmax, double fa) {
    return pkmax <= eccentricFactor * fa;
}

DepthWidthFactors bearingFactors(Soil soil) {
    switch (soil) {
    case Soil::Silt:
    case Soil::FillOrSoftClay:
        return {0, 1.0};
    case Soil::RedClayWet:
        return {0, 1.2};
    case Soil::RedClayDry:
        return {0.15, 1.4};
    case Soil::CompactedSilt:
        return {0, 1.5};
    case Soil::CompactedGravel:
        return {0, 2.0};
    case Soil::SiltClayRich:
        return {0.3, 1.5};
    case Soil::SiltClayPoor:
        return {0.5, 2.0};
    case Soil::Clay:
        return {0.3, 1.6};
    case Soil::FineSand:
        return {2.0, 3.0};
    case Soil::CoarseSandAndGravel:
        return {3.0, 4.4};
    }
    return {0, 1.0};
}

double correctedBearing(double fak, DepthWidthFactors eta, double gamma, double b, double gammaM,
                        double d) {
    const double width = std::clamp(b, 3.0, 6.0);
    return fak + eta.etaB * gamma * (width - 3) + eta.etaD * gammaM * (d - 0.5);
}

} // namespace daimo::gb50007_2002
