#pragma once
// GB 50010-2002 8.1.2: maximum crack width of a rectangular flexural member, b = 1000 mm.

namespace daimo::gb50010_2002 {

constexpr double alphaCr = 2.1;        // 8.1.2 table 8.1.2-1: flexural member
constexpr double crackEs = 200000.0;   // Es of ribbed bars, N/mm²
constexpr double coverFactor = 1.9;    // 8.1.2-1: 1.9c
constexpr double spacingFactor = 0.08; // 8.1.2-1: 0.08·deq/ρte
constexpr double rhoteFloor = 0.01;    // 8.1.2: ρte < 0.01 is taken as 0.01
constexpr double sigmaArm = 0.87;      // 8.1.3-3: σsk = Mk/(0.87·h0·As)
constexpr double psiBase = 1.1;        // 8.1.2-2: ψ = 1.1 − 0.65·ftk/(ρte·σsk)
constexpr double psiFactor = 0.65;
constexpr double fixedCover = 50.0; // c of the pages that take the cover as 50 mm
constexpr double crackLimit = 0.2;  // wlim of the pages, mm

enum class Cover { Field, Fifty };
enum class PsiFloor { Floor, NoFloor };

struct CrackResult {
    double ate;      // effective tension area 0.5·b·h, mm²
    double rhoteRaw; // As / Ate before the floor
    double rhote;    // after the 0.01 floor
    bool floored;    // the floor was applied (raw < 0.01)
    double sigmask;  // N/mm²
    double psi;
    double omega; // wmax, mm
};

// 8.1.2-1: ωmax = αcr·ψ·σsk/Es·(1.9c + 0.08·deq/ρte), mm; Mk in kN·m, lengths in mm, ftk in
// N/mm². PsiFloor::Floor holds a negative ψ at 0.
CrackResult crackWidth(double mk, double as, double h, double ho, double ftk, double deq,
                       Cover cover, double coverField, PsiFloor psi);

} // namespace daimo::gb50010_2002
