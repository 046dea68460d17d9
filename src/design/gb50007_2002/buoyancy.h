#pragma once
// Anti-floatation of a basement: the water pressure on the bottom slab against the weights that
// hold it down, per square metre of the plan. The ratio 1.05 is that of the Guangdong foundation
// standard DBJ 15-31-2003 5.2.1 (the same figure as Kw of GB 50007-2011 5.4.3).
namespace daimo::gb50007_2002 {

constexpr double concreteWeight = 25; // reinforced concrete, kN/m³
constexpr double waterWeight = 10;    // γw, kN/m³
constexpr double antiFloatRatio = 1.05;

// Fw = γw·|H3 − Hw|, kN/m²; elevations of the slab's underside and of the water in m.
double waterPressure(double bottom, double water);

// Soil on the bottom slab's overhang outside the walls, kN/m² of the overhang, with the water
// pressure taken under the walls' plan only: γ above the water level and the buoyant γ − γw
// below it (GB 50007-2002 5.2.4, buoyant unit weight below the water table). depth is the soil
// over the slab's underside and head the water head there, m; the soil below the water is
// min(head, depth).
double overhangSoilPressure(double gamma, double depth, double head);

// W/Fw > 1.05: the weights hold the basement down; a ratio of exactly 1.05 does not.
bool floatationResisted(double ratio);

} // namespace daimo::gb50007_2002
