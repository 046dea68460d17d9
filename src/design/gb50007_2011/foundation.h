#pragma once
// GB 50007-2011 for the pad footing and the basement's uplift. The base pressures of 5.2.2, the
// checks of 5.2.1, the underlying layer of 5.2.7 and its table stand in 2011 as in 2002 (same
// formulas, same numbers, same equation labels): they are the 2002 functions, written once.
// Bearing is checked on the characteristic (standard) combination, 3.0.5-1.
#include "design/gb50007_2002/bearing.h"
#include "design/gb50007_2002/buoyancy.h"
#include "design/gb50007_2002/underlying.h"

namespace daimo::gb50007_2011 {

constexpr const char* code = "GB 50007-2011";
constexpr const char* title = "《建筑地基基础设计规范》";

using gb50007_2002::basePressure;
using gb50007_2002::centralCheck;
using gb50007_2002::eccentricCheck;
using gb50007_2002::eccentricFactor;
using gb50007_2002::kernDivisor;
using gb50007_2002::maxPressure;
using gb50007_2002::maxPressureLifted;
using gb50007_2002::overburden;
using gb50007_2002::sectionModulus;
using gb50007_2002::smallEccentricity;
using gb50007_2002::spreadAngle;
using gb50007_2002::spreadTangent;
using gb50007_2002::underlyingCheck;
using gb50007_2002::underlyingPressure;

using gb50007_2002::concreteWeight;
using gb50007_2002::overhangSoilPressure;
using gb50007_2002::waterPressure;
using gb50007_2002::waterWeight;

// 5.4.3, formula (5.4.3): Gk/Nw,k ≥ Kw, Kw = 1.05 in the usual case; a ratio of exactly Kw resists.
constexpr double antiFloatRatio = 1.05;
constexpr const char* antiFloatClause = "5.4.3";
bool floatationResisted(double ratio);

} // namespace daimo::gb50007_2011
