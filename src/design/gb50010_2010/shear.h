#pragma once
// GB 50010-2010 (2015 edition) 6.3: shear of beams with stirrups only.

namespace daimo::gb50010_2010 {

constexpr double limitLow = 0.25;      // 6.3.1-1: hw/b ≤ 4
constexpr double limitHigh = 0.2;      // 6.3.1-2: hw/b ≥ 6
constexpr double alphaCvUniform = 0.7; // 6.3.4: αcv of a general beam

// 6.3.1: the section coefficient by hw/b, 0.25 up to 4, 0.2 from 6, linear between.
double sectionCoefficient(double hwb);

// 6.3.1: V ≤ c·βc·fc·b·h0, N.
double sectionLimit(double c, double betac, double fc, double b, double h0);

// 6.3.4: αcv = 1.75/(λ + 1) of a beam mainly under concentrated loads, λ held to 1.5…3.
double alphaCvConcentrated(double lambda);

// 4.2.3: the stirrup strength a shear formula takes, fyv no more than 360 N/mm².
double stirrupStrength(double fyv);

// 6.3.4-2: the concrete's share αcv·ft·b·h0, N; below it 6.3.7 stirrups by detailing suffice.
double concreteShear(double alphaCv, double ft, double b, double h0);

// 6.3.4-2 solved for the stirrups: Asv = s·(V − αcv·ft·b·h0)/(fyv·h0), mm²; V in N.
double stirrupArea(double v, double alphaCv, double ft, double b, double h0, double fyv, double s);

} // namespace daimo::gb50010_2010
