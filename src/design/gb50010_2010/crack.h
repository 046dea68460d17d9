#pragma once
// GB 50010-2010 (2015 edition) 7.1.2: maximum crack width of a rectangular reinforced flexural
// strip, b = 1000 mm, under the quasi-permanent combination; 3.4.5: the width limit.
#include <string_view>

namespace daimo::gb50010_2010 {

constexpr double ateFactor = 0.5;      // 7.1.2-4: Ate = 0.5·b·h of a flexural member
constexpr double alphaCr = 1.9;        // table 7.1.2-1: reinforced flexural member
constexpr double coverFactor = 1.9;    // 7.1.2-1: 1.9cs
constexpr double spacingFactor = 0.08; // 7.1.2-1: 0.08·deq/ρte
constexpr double rhoteFloor = 0.01;    // 7.1.2: ρte < 0.01 is taken as 0.01
constexpr double sigmaArm = 0.87;      // 7.1.4-3: σsq = Mq/(0.87·h0·As)
constexpr double psiBase = 1.1;        // 7.1.2-2: ψ = 1.1 − 0.65·ftk/(ρte·σs)
constexpr double psiFactor = 0.65;
constexpr double psiLow = 0.2;        // 7.1.2: ψ < 0.2 is taken as 0.2
constexpr double psiHigh = 1.0;       // 7.1.2: ψ > 1.0 is taken as 1.0
constexpr double coverFloor = 20.0;   // 7.1.2: cs < 20 mm is taken as 20 mm
constexpr double coverCeiling = 65.0; // 7.1.2: cs > 65 mm is taken as 65 mm
constexpr double ribbedNu = 1.0;      // table 7.1.2-2: ν of ribbed bars

// One rectangular strip in bending, b = 1000 mm.
struct CrackSection {
    double mq;  // moment of the quasi-permanent combination, kN·m
    double as;  // tension steel, mm²
    double h;   // section depth, mm
    double ho;  // effective depth, mm
    double cs;  // clear distance from the outer tension bars to the tension face, mm
    double d;   // bar diameter, mm (one size)
    double nu;  // relative bond ν of the bars, table 7.1.2-2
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
    double sigmasq;  // N/mm²
    double psiRaw;   // 1.1 − 0.65·ftk/(ρte·σsq) before the bounds
    double psi;      // within 0.2..1.0
    PsiBound psiBound;
    double deq;            // d/ν, mm
    double cs;             // cover of the 1.9cs term, within 20..65 mm
    CoverBound coverBound; // which bound of cs was taken
    bool compressed;       // Mq < 0, against the bars' face (σsq < 0): ωmax = 0
    double omega;          // wmax, mm
};

// 7.1.2-1: ωmax = αcr·ψ·σsq/Es·(1.9cs + 0.08·deq/ρte), mm, αcr = 1.9, with ψ within 0.2..1.0
// (7.1.2-2), cs within 20..65 mm, ρte = As/Ate no less than 0.01 (7.1.2-4), deq = d/ν for one
// bar size (7.1.2-3) and σsq of 7.1.4-3. Refuses h or ho of 0, an ho below 0, As of 0, σsq of 0
// and Es of 0.
CrackResult crackWidth(const CrackSection& s);

// Environment classes of table 3.4.5 (3.5.2) for reinforced members.
enum class Exposure { One, TwoA, TwoB, ThreeA, ThreeB };

// Table 3.4.5: wlim of a reinforced member of crack control grade 3, mm: 0.3 in class 一,
// 0.2 in classes 二a to 三b (basement walls in contact with soil and water: 二a or 二b).
double crackWidthLimit(Exposure e);

// The bars of a page that gives fy only, as the steels of table 4.2.3-1 with this fy: HPB300
// (fy 270) plain, ν 0.7 and Es 2.1×10⁵ (table 4.2.5); any other fy ribbed, ν 1.0, Es 2.0×10⁵.
double bondOfFy(double fy);
double modulusOfFy(double fy);

} // namespace daimo::gb50010_2010
