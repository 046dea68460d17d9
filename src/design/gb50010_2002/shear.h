#pragma once
// GB 50010-2002 7.5: shear of a beam, the section limit and the stirrups of the inclined section.

namespace daimo::gb50010_2002 {

constexpr double limitLow = 0.25;     // 7.5.1-1: hw/b ≤ 4, V ≤ 0.25·βc·fc·b·h0
constexpr double limitHigh = 0.2;     // 7.5.1-2: hw/b ≥ 6, V ≤ 0.2·βc·fc·b·h0
constexpr double concreteShear = 0.7; // 7.5.4-2: 0.7·ft·b·h0
constexpr double stirrupShear = 1.25; // 7.5.4-2: 1.25·fyv·Asv/s·h0

// Where hw/b (or h0/b) falls for the section limits of 7.5.1 and 7.6.1: up to 4, between, from 6.
enum class Slender { Low, Between, High };
Slender slenderness(double ratio);

// 7.5.1: the coefficient between 4 and 6 by straight-line interpolation, 0.25 at 4 to 0.2 at 6.
double interpolatedLimit(double ratio);

// 7.5.1: Vu = c·βc·fc·b·h0, N; fc in N/mm², b and h0 in mm.
double sectionLimit(double c, double betac, double fc, double b, double h0);

// 7.5.4-2 solved for the stirrups: Asv = s·(V − 0.7·ft·b·h0)/(1.25·fyv·h0), mm²; V in N.
double stirrupArea(double v, double ft, double b, double h0, double fyv, double s);

} // namespace daimo::gb50010_2002
