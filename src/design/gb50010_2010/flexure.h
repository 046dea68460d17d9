#pragma once
// GB 50010-2010 (2015 edition) 6.2.10, 6.2.11, 6.2.14: rectangles with and without compression
// bars and T sections with the flange in compression. Moments in N·mm, lengths in mm, strengths
// in N/mm².
#include <optional>

namespace daimo::gb50010_2010 {

// 6.2.10-1 with As′ = 0 solved for the compression zone: x = h0 − √(h0² − 2M/(α1·fc·b)), mm.
// Nothing when h0² − 2M/(α1·fc·b) ≤ 0 (the section cannot carry M) or a divisor is zero.
std::optional<double> compressionDepth(double m, double alpha1, double fc, double b, double h0);

// 6.2.10-2 with As′ = 0 solved for the zone: x = fy·As/(α1·fc·b), mm, the depth bars As balance.
double blockDepth(double as, double fy, double alpha1, double fc, double b);

// 6.2.10-1 with As′ = 0: M = α1·fc·b·x·(h0 − x/2), N·mm.
double blockMoment(double alpha1, double fc, double b, double x, double h0);

// 6.2.10-2 with As′ = 0: As = α1·fc·b·x/fy, mm².
double tensionSteel(double alpha1, double fc, double b, double x, double fy);

// 6.2.10-1: the moment of the compression bars about the tension bars, fy′·As′·(h0 − as′), N·mm.
double compressionBarsMoment(double fyc, double asc, double h0, double ascCover);

// 6.2.10-2: As = (α1·fc·b·x + fy′·As′)/fy, mm².
double doublyTensionSteel(double alpha1, double fc, double b, double x, double fyc, double asc,
                          double fy);

// 6.2.14 for x < 2as′: As = M/(fy·(h0 − as′)), mm².
double steelAboutCompressionBars(double m, double fy, double h0, double ascCover);

// 6.2.11-1 (w = bf′) and the overhangs' term of 6.2.11-2 (w = bf′ − b):
// α1·fc·w·hf′·(h0 − hf′/2), N·mm.
double flangeMoment(double alpha1, double fc, double w, double hf, double h0);

// 6.2.11-3 with As′ = 0: As = α1·fc·[b·x + (bf′ − b)·hf′]/fy, mm².
double teeSteel(double alpha1, double fc, double b, double x, double bf, double hf, double fy);

// 6.2.10-3, -4: the compression zone a design may take, 2as′ ≤ x ≤ ξb·h0.
bool withinBalancedDepth(double x, double xib, double h0);

} // namespace daimo::gb50010_2010
