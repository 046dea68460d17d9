#pragma once
// GB 50010-2002 7.2.1, 7.2.2, 7.2.5: the rectangle with compression bars and the T section with
// its flange in compression. Moments in N·mm, lengths in mm, strengths in N/mm².
#include <string_view>

namespace daimo::gb50010_2002 {

// 7.2.1-2: x = fy·As/(α1·fc·b), mm: the depth the tension bars As balance.
double blockDepth(double as, double fy, double alpha1, double fc, double b);

// 7.2.1-1: M = α1·fc·b·x·(h0 − x/2), N·mm.
double blockMoment(double alpha1, double fc, double b, double x, double h0);

// 7.2.1-2: As = α1·fc·b·x/fy, mm².
double tensionSteel(double alpha1, double fc, double b, double x, double fy);

// 7.1.4 ξb by concrete grade (C50 and below, then C55..C80 in steps of 5) and bar grade
// (HPB235, HRB335, HRB400); 0 where there is no row or column.
double tabulatedXib(double grade, std::string_view steel);

// 7.2.1-1: the moment of the compression bars about the tension bars, fy′·As′·(h0 − as′), N·mm.
double compressionBarsMoment(double fyc, double asc, double h0, double ascCover);

// 7.2.5 for x < 2as′: As = M/(fy·(h0 − as′)), mm².
double steelAboutCompressionBars(double m, double fy, double h0, double ascCover);

// 7.2.2-1, -2: α1·fc·w·hf′·(h0 − hf′/2), N·mm: with w = bf′ what the flange carries alone (a
// first-type section up to it), with w = bf′ − b the share of the overhangs in the second type.
double flangeMoment(double alpha1, double fc, double w, double hf, double h0);

// 7.2.2-3, the overhangs' share: Asf = α1·fc·(bf′ − b)·hf′/fy, mm²; overhang = bf′ − b.
double flangeSteel(double alpha1, double fc, double overhang, double hf, double fy);

// 7.2.2-3: As = α1·fc·[b·x + (bf′ − b)·hf′]/fy, mm².
double teeSteel(double alpha1, double fc, double b, double x, double bf, double hf, double fy);

} // namespace daimo::gb50010_2002
