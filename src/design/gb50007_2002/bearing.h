#pragma once
// GB 50007-2002 5.2: base pressure of a pad footing and its check against the bearing capacity.
#include <optional>

namespace daimo::gb50007_2002 {

// 5.2.1-2: pk,max ≤ 1.2·fa under an eccentric load.
constexpr double eccentricFactor = 1.2;

// 5.2.2-1: pk = (Fk + Gk)/A, kPa; F in kN, b and l in mm.
double basePressure(double fkPlusGk, double b, double l);

// 5.2.2-2, base section modulus W = l·b²/6, m³; b and l in mm.
double sectionModulus(double b, double l);

// 5.2.2-2: pk,max = pk + Mk/W, kPa; Mk in kN·m, W in m³ (e ≤ b/6).
double maxPressure(double pk, double mk, double w);

// 5.2.2: the whole base stays in compression while e ≤ b/6; e and b in mm.
constexpr double kernDivisor = 6;
bool smallEccentricity(double e, double b);

// 5.2.2-4: pk,max = 2(Fk + Gk)/(3·l·a), kPa, a = b/2 − e the distance of the resultant to the
// edge of the largest pressure; F in kN, l and a in mm (e > b/6).
double maxPressureLifted(double fkPlusGk, double l, double a);

// 5.2.1-1 and -2: pk ≤ fa, pk,max ≤ 1.2·fa, kPa.
bool centralCheck(double pk, double fa);
bool eccentricCheck(double pkmax, double fa);

// Table 5.2.4: ηb and ηd of the soil under the base.
enum class Soil {
    Silt,                // 淤泥和淤泥质土
    FillOrSoftClay,      // 人工填土, e or IL ≥ 0.85 of cohesive soil
    RedClayWet,          // 红粘土, αw > 0.8
    RedClayDry,          // 红粘土, αw ≤ 0.8
    CompactedSilt,       // large compacted fill, λc > 0.95, silt with ρc ≥ 10 %
    CompactedGravel,     // large compacted fill, graded gravel of ρdmax > 2.1 t/m³
    SiltClayRich,        // 粉土, ρc ≥ 10 %
    SiltClayPoor,        // 粉土, ρc < 10 %
    Clay,                // cohesive soil with e and IL both < 0.85
    FineSand,            // 粉砂、细砂, not the slightly dense state when very wet or saturated
    CoarseSandAndGravel, // 中砂、粗砂、砾砂和碎石土
};
struct DepthWidthFactors {
    double etaB, etaD;
};
DepthWidthFactors bearingFactors(Soil soil);

// 5.2.4: fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5), kPa; b in m held to 3…6, d in m, γ and γm
// in kN/m³.
double correctedBearing(double fak, DepthWidthFactors eta, double gamma, double b, double gammaM,
                        double d);

} // namespace daimo::gb50007_2002
