#pragma once
// Reading and writing numbers the way every page does (Chinese convention: "-", "," and ".").
#include <optional>
#include <string>
#include <string_view>

namespace daimo {

// Lenient leading number: blanks anywhere are skipped, sign, digits with one point, exponent
// E or D. Empty or unreadable text gives 0. A number beyond double range cannot proceed.
double valOf(std::string_view text);

// Strict whole-text number (blanks around allowed); nothing when the text is no number.
std::optional<double> toNumber(std::string_view text);

// A number as people paste and type it, in the characters the readers above take: full-width
// digits and signs (an input method in full-width mode) become ASCII, the ideographic full stop
// a point, the ideographic space and no-break space blanks; zero-width marks go; commas that
// group the digits of a whole number by threes ("1,510", "12,345.5") go. Anything else is left
// as it is, for the reader to judge.
std::string asciiNumberText(std::string_view text);

// toNumber, then nearest integer with halves to even; nothing outside -32768..32767.
std::optional<int> toInt16(std::string_view text);

// The three rules for turning a computed value into an integer (results stay doubles).
double roundHalfEven(double x);
double roundTowardZero(double x);
double roundDown(double x);

// Value held in single precision: rounded to float when stored. Beyond float range cannot proceed.
double single(double x);

// Fixed-point text with n decimals, halves away from zero on the 15-digit decimal form,
// comma grouping, "-" sign; noZero drops the zero before the point below 1 (".50").
std::string formatNumber(double x, int decimals, bool noZero = false);

// A value a field is to show: one that is no number cannot proceed, with the message every
// writing and integer rule below gives for it. A calculation that writes its fields after
// later steps checks here, where the page used to write them.
void requireShowable(double x);

// General text with at most 15 (double) or 7 (single) significant digits: no grouping,
// no trailing zeros, ".5" below 1, exponent form ("1E+15", "1.5E-05") only at the extremes.
std::string numText(double x);
std::string singleText(double x);
// Such a text with the zero put before a leading point (".8" → "0.8"), as reports write their
// coefficients.
std::string withLeadingZero(std::string text);

} // namespace daimo
