#pragma once
// The crack width of a rectangular strip in bending, b = 1000 mm: what both editions of GB 50010
// take and give (GB 50010-2002 8.1.2, GB 50010-2010 7.1.2), N and mm.

namespace daimo::common {

struct CrackSection {
    double m;   // moment of the combination the edition takes (Mk 2002, Mq 2010), N·mm
    double as;  // tension steel, mm²
    double h;   // section depth, mm
    double ho;  // effective depth, mm
    double c;   // cover of the outer tension bars (c, cs), mm
    double d;   // bar diameter, mm (one size)
    double nu;  // relative bond ν of the bars
    double ftk; // N/mm²
    double es;  // Es of the bars, N/mm²
};

enum class PsiBound { None, Low, High };
enum class CoverBound { None, Raised, Capped };

struct CrackResult {
    double ate;      // effective tension area 0.5·b·h, mm²
    double rhoteRaw; // As / Ate before the floor
    double rhote;    // after the 0.01 floor
    bool floored;    // the floor was applied (raw < 0.01)
    double sigmas;   // steel stress σsk (2002) or σsq (2010), N/mm²
    double psiRaw;   // 1.1 − 0.65·ftk/(ρte·σs) before the bounds
    double psi;      // within 0.2..1.0
    PsiBound psiBound;
    double deq;            // d/ν, mm
    double c;              // cover of the 1.9c term, within the edition's bounds, mm
    CoverBound coverBound; // which bound of the cover was taken
    bool compressed;       // M < 0, against the bars' face (σs < 0): ωmax = 0
    double omega;          // wmax, mm
};

} // namespace daimo::common
