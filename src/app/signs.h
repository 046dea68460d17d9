#pragma once
// The private-use signs of captions and reports, drawn by the program's symbol font.
#include <string>

namespace daimo {

inline const std::string sup2 = "\uE010";          // superscript two: mm², kN/m²
inline const std::string sup3 = "\uE011";          // superscript three: kN/m³
inline const std::string bar = "\uE001";           // the ribbed-bar sign before a diameter
inline const std::string supMinus3 = "\uE017";     // exponent −3 after "×10"
inline const std::string supMinus5 = "\uE033";     // exponent −5 after "×10"
inline const std::string sup6 = "\uE034";          // exponent 6 after "×10" (moments, N·mm)
inline const std::string sup6Stress = "\uE035";    // exponent 6 after "×10" in σsk
inline const std::string sup6Stiffness = "\uE042"; // exponent 6 after line stiffnesses
inline const std::string halfPower = "\uE029";     // the ½ power after a square root's bracket
inline const std::string sub1 = "\uE040";          // the subscript one of α₁ before fc

} // namespace daimo
