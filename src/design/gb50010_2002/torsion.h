#pragma once
// GB 50010-2002 7.6: beams in combined shear and torsion.

namespace daimo::gb50010_2002 {

constexpr double torsionWt = 0.8;     // 7.6.1: T/(0.8·Wt)
constexpr double axialLimit = 0.3;    // 7.6.2: N ≤ 0.3·fc·A
constexpr double axialShare = 0.07;   // 7.6.2: 0.07·N/(b·h0)
constexpr double pureTorsion = 0.175; // 7.6.11: T ≤ 0.175·ft·Wt
constexpr double pureShear = 0.35;    // 7.6.11: V ≤ 0.35·ft·b·h0

// 7.6.3-1: Wtw = b²·(3h − b)/6, mm³ (web rectangle).
double webWt(double b, double h);

// 7.6.3-3: Wtf = hf²·(bf − b)/2, mm³ (flange overhangs).
double flangeWt(double hf, double bf, double b);

// 7.6.3: the flange width a torsion modulus takes, bf′ no wider than b + 6·hf′, mm.
double torsionFlangeWidth(double bf, double b, double hf);

// 7.6.1-1, -2: V/(b·h0) + T/(0.8·Wt) − c·βc·fc, N/mm²; the section holds while ≤ 0. V in N,
// T in N·mm, c the 7.5.1 coefficient of h0/b.
double torsionSectionExcess(double v, double t, double b, double h0, double wt, double c,
                            double betac, double fc);

// 7.6.2: the axial force taken at most, 0.3·fc·b·h0, N.
double axialCap(double fc, double b, double h0);

// 7.6.2: V/(b·h0) + T/Wt, N/mm²; V in N, T in N·mm.
double torsionStress(double v, double t, double b, double h0, double wt);

// 7.6.2: 0.7·ft + 0.07·N/(b·h0), N/mm², N in kN: below it detailing stirrups suffice.
double torsionDetailingLimit(double ft, double n, double b, double h0);

// 7.6.11-2: 0.175·ft·Wt, N·mm: a torque up to it may be left out.
double torsionNeglected(double ft, double wt);

// 7.6.11-1: 0.35·ft·b·h0, N: a shear up to it may be left out.
double shearNeglected(double ft, double b, double h0);

} // namespace daimo::gb50010_2002
