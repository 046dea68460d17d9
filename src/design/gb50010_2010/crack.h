#pragma once
// GB 50010-2010 (2015 edition) 7.1.2: maximum crack width of a rectangular reinforced flexural
// strip, b = 1000 mm, under the quasi-permanent combination; 3.4.5: the width limit.
#include "design/common/crack.h"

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

using common::CoverBound;
using common::CrackResult;
using common::CrackSection;
using common::PsiBound;

// 7.1.2-1: ωmax = αcr·ψ·σsq/Es·(1.9cs + 0.08·deq/ρte), mm, αcr = 1.9, with ψ within 0.2..1.0
// (7.1.2-2), cs within 20..65 mm, ρte = As/Ate no less than 0.01 (7.1.2-4), deq = d/ν for one
// bar size (7.1.2-3) and σsq = Mq/(0.87·h0·As) of 7.1.4-3, Mq in N·mm. Refuses h or ho of 0, an ho
// below 0, As of 0, σsq of 0 and Es of 0.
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
