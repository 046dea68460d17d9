#pragma once
// GB 50010-2002 8.1.2: maximum crack width of a rectangular flexural member, b = 1000 mm.
#include "design/common/crack.h"

namespace daimo::gb50010_2002 {

constexpr double ateFactor = 0.5;      // 8.1.2: Ate = 0.5·b·h of a flexural member
constexpr double alphaCr = 2.1;        // 8.1.2 table 8.1.2-1: flexural member
constexpr double crackEs = 200000.0;   // Es of ribbed bars, N/mm²
constexpr double coverFactor = 1.9;    // 8.1.2-1: 1.9c
constexpr double spacingFactor = 0.08; // 8.1.2-1: 0.08·deq/ρte
constexpr double rhoteFloor = 0.01;    // 8.1.2: ρte < 0.01 is taken as 0.01
constexpr double sigmaArm = 0.87;      // 8.1.3-3: σsk = Mk/(0.87·h0·As)
constexpr double psiBase = 1.1;        // 8.1.2-2: ψ = 1.1 − 0.65·ftk/(ρte·σsk)
constexpr double psiFactor = 0.65;
constexpr double psiLow = 0.2;      // 8.1.2: ψ < 0.2 is taken as 0.2
constexpr double psiHigh = 1.0;     // 8.1.2: ψ > 1.0 is taken as 1.0
constexpr double coverFloor = 20.0; // 8.1.2: c < 20 mm is taken as 20 mm
constexpr double ribbedNu = 1.0;    // table 8.1.2-2: ν of ribbed bars

using common::CoverBound;
using common::CrackResult;
using common::CrackSection;
using common::PsiBound;

// 8.1.2-1: ωmax = αcr·ψ·σsk/Es·(1.9c + 0.08·deq/ρte), mm, with σsk = Mk/(0.87·h0·As) (8.1.3-3,
// Mk in N·mm), ψ within 0.2..1.0, c no less than 20 mm, ρte no less than 0.01 and
// deq = Σnd²/Σnνd = d/ν for one bar size.
// Refuses h or ho of 0, an ho below 0, As of 0, σsk of 0 and Es of 0.
CrackResult crackWidth(const CrackSection& s);

// ν of table 8.1.2-2 for the bars of a page that gives fy only: that of the steel of the
// materials table with this fy (HPB235, plain: 0.7), ribbed (1.0) for any other fy.
double bondOfFy(double fy);
// Es of the bars of such a page: 2.0×10⁵ whatever the steel.
double modulusOfFy(double fy);

} // namespace daimo::gb50010_2002
