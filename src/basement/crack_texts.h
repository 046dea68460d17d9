#pragma once
// What the wall pages share of the crack width and the balanced depth: the verdict on the width
// as shown, the report texts that say which bound of GB 50010-2002 8.1.2 and 7.1.2 was taken, and
// the check of the surcharge's quasi-permanent factor.
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2010/crack.h"

#include <string>

namespace daimo {

// The line naming the bars' relative bond ν (ribbed 1.0, plain 0.7).
std::string bondText(double nu);
// deq as substituted: the diameter's text d, or (d/ν) for plain bars.
std::string deqText(const std::string& d, double nu);
// "，ψ<0.2，取ψ=0.2" and the like when ψ was bounded, the zero width of bars not in tension,
// else nothing.
std::string psiBoundText(const gb50010_2002::CrackResult& cr);
// "，c<20mm，取c=20mm" when the cover was raised, else nothing.
std::string coverBoundText(const gb50010_2002::CrackResult& cr);
// The same notes for the crack width of GB 50010-2010 7.1.2 (σsq, and cs within 20..65 mm).
std::string psiBoundText(const gb50010_2010::CrackResult& cr);
std::string coverBoundText(const gb50010_2010::CrackResult& cr);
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
