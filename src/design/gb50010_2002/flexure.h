#pragma once
// GB 50010-2002 7.1.4, 7.2.1: the balanced depth and the rectangular section in bending.
#include <optional>

namespace daimo::gb50010_2002 {

constexpr double epsCu0 = 0.0033;      // 7.1.2-5: εcu = 0.0033 − (fcu,k − 50)×10⁻⁵
constexpr double epsCuGrade = 50.0;    // the grade from which εcu falls
constexpr double epsCuSlope = 0.00001; // per N/mm² of fcu,k above it

// 7.1.4-1: ξb = β1 / (1 + fy/(Es·εcu)), εcu = 0.0033 − (fcu,k − 50)×10⁻⁵, no more than 0.0033
// (7.1.2-5). fy, Es in N/mm².
double limitCompressionRatio(double beta1, double fy, double grade, double es);

// Which discriminants h0² − q a page counts as a real root: Positive (> 0), NonNegative (≥ 0),
// Checked (≥ 0 and finite).
enum class RootRule { Positive, NonNegative, Checked };

// 7.2.1-1 solved for the compression zone: x = h0 − √(h0² − q), q = 2M/(α1·fc·b), mm. Nothing
// when h0² − q is no root under the rule: the section cannot carry M.
std::optional<double> compressionDepth(double h0, double q, RootRule rule);

// 7.2.1-1 with M in N·mm, the shape of GB 50010-2010's 6.2.10-1: x = h0 − √(h0² − 2M/(α1·fc·b)),
// a real root when h0² − q > 0.
std::optional<double> compressionDepth(double m, double alpha1, double fc, double b, double h0);

// q of the compression depth for a moment in N·mm: 2·M/(α1·fc·b), mm².
double momentTerm(double m, double alpha1, double fc, double b);

struct FlexureResult {
    double x;  // depth of the compression zone, mm
    double as; // tension steel As = α1·fc·b·x/fy, mm²
};

// 7.2.1-1, -2 for a rectangle: M in kN·m, lengths in mm, strengths in N/mm². Nothing when the
// section cannot carry M (h0² − q < 0).
std::optional<FlexureResult> rectFlexure(double m, double ho, double fc, double alpha1, double b,
                                         double fy);

} // namespace daimo::gb50010_2002
