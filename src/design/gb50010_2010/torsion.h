#pragma once
// GB 50010-2010 (2015 edition) 6.4: beams in combined bending, shear and torsion.

namespace daimo::gb50010_2010 {

constexpr double torsionConcrete = 0.7; // 6.4.2-2: 0.7·ft
constexpr double torsionWt = 0.8;       // 6.4.1: T/(0.8·Wt)
constexpr double axialLimit = 0.3;      // 6.4.2: N taken at most 0.3·fc·A
constexpr double axialShare = 0.07;     // 6.4.2-2: 0.07·N/(b·h0)
constexpr double pureTorsion = 0.175;   // 6.4.12-2: T ≤ 0.175·ft·Wt
constexpr double pureShear = 0.35;      // 6.4.12-1: V ≤ 0.35·ft·b·h0

// 6.4.3-1: Wt = b²·(3h − b)/6 of a rectangle (the web of a T), mm³.
double webWt(double b, double h);

// 6.4.3-3: Wtf′ = hf′²·(bf′ − b)/2 of the compression flange's overhangs, mm³.
double flangeWt(double hf, double bf, double b);

// 6.4.3: the flange width a torsion modulus takes, bf′ ≤ b + 6·hf′, mm.
double torsionFlangeWidth(double bf, double b, double hf);

// 6.4.1-1, -2: V/(b·h0) + T/(0.8·Wt) − c·βc·fc, N/mm², c by hw/b as 6.3.1; the section holds
// while ≤ 0. V in N, T in N·mm.
double torsionSectionExcess(double v, double t, double b, double h0, double wt, double c,
                            double betac, double fc);

// 6.4.2: V/(b·h0) + T/Wt, N/mm²; V in N, T in N·mm.
double torsionStress(double v, double t, double b, double h0, double wt);

// 6.4.2-2: 0.7·ft + 0.07·N/(b·h0), N/mm², N in N: up to it stirrups and bars by detailing.
double torsionDetailingLimit(double ft, double n, double b, double h0);

// 6.4.2: the axial force taken at most, 0.3·fc·A, N; A the section area, mm².
double axialCap(double fc, double area);

// 6.4.12-2: 0.175·ft·Wt, N·mm: a torque up to it may be left out.
double torsionNeglected(double ft, double wt);

// 6.4.12-1: 0.35·ft·b·h0, N: a shear up to it may be left out.
double shearNeglected(double ft, double b, double h0);

// 6.4.8-5: βt = 1.5/(1 + 0.5·V·Wt/(T·b·h0)), held to 0.5…1.0; V in N, T in N·mm.
double torsionConcreteFactor(double v, double t, double b, double h0, double wt);

// 6.4.4: ζ = fy·Ast1·s/(fyv·Ast1·ucor), the ratio of longitudinal to stirrup strength, to be
// taken within 0.6…1.7 (above 1.7 as 1.7); nothing below 0.6.
bool torsionRatioAdmissible(double zeta);
double torsionRatioTaken(double zeta);

} // namespace daimo::gb50010_2010
