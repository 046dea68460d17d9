#pragma once
// GB 50007-2002 5.2.7: a softer underlying layer under a rectangular footing, the pressure
// spread through the angle θ.
#include <optional>

namespace daimo::gb50007_2002 {

// Table 5.2.7: θ in degrees by z/b and Es1/Es2, rising with both: 0 below z/b = 0.25, the rows
// Es1/Es2 = 3, 5, 10 interpolated between z/b = 0.25 and 0.5 (held in single precision) and
// then between the rows; Es1/Es2 below 3 takes the row 3, above 10 the row 10, z/b above 0.5
// the column 0.5.
double spreadAngle(double zOverB, double es1OverEs2);

// tan θ, θ in degrees, π taken as 3.141592654.
double spreadTangent(double theta);

// Overburden γ·d at a depth, kPa; d in mm, γ in kN/m³ (pc at the base, pcz at the layer).
double overburden(double depth, double gamma);

// 5.2.7-3: pz = l·b·(pk − pc)/((b + 2z·tanθ)(l + 2z·tanθ)), kPa; b, l, z in mm. Nothing when
// the spread area is 0 or a value is no finite number.
std::optional<double> underlyingPressure(double pk, double pc, double b, double l, double z,
                                         double tanTheta);

// 5.2.7-1: pz + pcz ≤ faz, kPa.
bool underlyingCheck(double pzPlusPcz, double faz);

} // namespace daimo::gb50007_2002
