#pragma once
// What the pages with a crack width share: their own limits (the cover some of them fix, the
// width they judge by), the verdict on the width as shown, the report texts that say which bound
// of GB 50010-2002 8.1.2 or GB 50010-2010 7.1.2 was taken, the edition line of a current report,
// the check of the surcharge's quasi-permanent factor and the εcu text.
#include "app/edition.h"
#include "design/common/crack.h"

#include <string>

namespace daimo {

namespace pages {
constexpr double fixedCover = 50.0; // c of the pages that take the cover as 50 mm
constexpr double crackLimit = 0.2;  // wlim the 2002 pages judge by, mm
} // namespace pages

// The line naming the bars' relative bond ν (ribbed 1.0, plain 0.7).
std::string bondText(double nu);
// deq as substituted: the diameter's text d, or (d/ν) for plain bars.
std::string deqText(const std::string& d, double nu);
// "，ψ<0.2，取ψ=0.2" and the like when ψ was bounded, the zero width of bars not in tension
// (σsk of 2002, σsq of the current code), else nothing.
std::string psiBoundText(const common::CrackResult& cr, Edition edition);
// "，c<20mm，取c=20mm" (2002) or the bounds of cs within 20..65 mm (current) when the cover was
// bounded, else nothing.
std::string coverBoundText(const common::CrackResult& cr, Edition edition);
// The line naming the edition a report follows, the codes listed after "按现行规范：".
std::string currentEditionLine(bool airDefence);
// The verdict of a width as the page shows it, read back from its two-decimal text; a width
// too large to show cannot be judged.
bool widthWithinLimit(double omega);
// Current codes: stops the run (CannotProceed) when the surcharge's ψq is outside 0…1.
void checkSurchargePsiQ(double psiQ);
// εcu as used: 0.0033 up to C50, (0.0033-<N-50>×0.00001) above.
std::string ultimateStrainText(double grade);

} // namespace daimo
