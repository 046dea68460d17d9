#pragma once
// The beam of the Form18 page on plain data: bending, shear, seismic detailing and torsion.
#include "app/edition.h"
#include "app/notices.h"
#include "design/gb50010_2002/seismic.h"
#include "design/gb50010_2002/shear.h"

#include <string>

namespace daimo {

struct Form18Inputs {
    double b = 0, h = 0;
    double as = 0; // αs to the tension bars, mm
    double grade = 0;
    double fy = 0;
    double m = 0; // kN.m
    double v = 0; // N
    double fyv = 0, s = 0;
    double bf = 0;
    std::string webHeightText; // hw of the T section, read when the section is known to be valid
    double t = 0;              // kN.m
    double n = 0;              // kN, single precision
    bool isTee = false;
    bool withTorsion = false;
    bool isTransfer = false;
    std::string seismicText;
};

struct Form18Results {
    double fc = 0, ft = 0, alpha1 = 0, beta1 = 0, betac = 0;
    double h0 = 0, hw = 0, hf = 0;
    double bfTorsion = 0; // bf′ of the torsion modulus, no wider than b + 6hf′ (7.6.3)
    double wtw = 0, wtf = 0, wt = 0;
    // Shear section (7.5.1) and stirrups.
    gb50010_2002::Slender shearRange = gb50010_2002::Slender::Low;
    double c = 0; // interpolated coefficient between 4 and 6
    double shearLimit = 0;
    bool shearPasses = false;
    double asv0 = 0, asvE = 0;
    // The seismic beam section (11.3.1, 11.3.3), for grades 一 to 四.
    bool seismic = false;
    double depthRatio = 0; // x ≤ depthRatio·h0; 0 for 四级, which has no such limit
    double depthLimit = 0, seismicShearLimit = 0;
    bool depthPasses = true, seismicShearPasses = true;
    // Seismic detailing.
    gb50010_2002::BeamDetailing sc{};
    double k = 0, rhoSvt = 0;
    double asSupport = 0, asMidspan = 0, asvMin = 0, finalAsv = 0;
    bool hasFinal = true; // false when the section fails its shear limit: no stirrups then
    // Bending.
    double xib = 0, xibH0 = 0;
    double x = 0, steel = 0;
    double mfWhole = 0; // α1·fc·bf′·hf′·(h0 − hf′/2): a first-type T section up to it (7.2.2-1)
    double mf = 0; // the overhangs' share with bf′ − b (7.2.2-2)
    bool webZone = false, flangeZone = false;
    std::string checkLine;
    // Torsion.
    gb50010_2002::Slender torsionRange = gb50010_2002::Slender::Low;
    double ct = 0, S = 0, nLimit = 0, tau = 0, L = 0;
    bool limited = false, detailingOnly = false;
    double n = 0; // kN, held at 0.3·fc·b·h0 where it exceeds it
    double tNmm = 0, tNeglected = 0, vNeglected = 0;
    // The current edition only.
    double es = 0;        // Es of the bars by their fy, N/mm²
    double fyvTaken = 0;  // fyv as the shear formulas take it (4.2.3), N/mm²
    double rhoMin = 0;    // 8.5.1 minimum ratio, % of b·h
    double asMin = 0;     // its area, mm²
    double vc = 0;        // αcv·ft·b·h0, N
    double rhoSvMin = 0;  // 9.2.9 minimum stirrup ratio, fraction
    double axialArea = 0; // A of 6.4.2, mm²
};

Form18Results form18Calculate(const Form18Inputs& in, Notices& said);
std::string form18Report(const Form18Inputs& in, const Form18Results& out);

// The same beam by GB 50010-2010 (2015 edition) and GB 55008-2021.
Form18Results form18CalculateCurrent(const Form18Inputs& in, Notices& said);
std::string form18ReportCurrent(const Form18Inputs& in, const Form18Results& out);

constexpr double form18Es = 200000; // Es of the bars, N/mm²

// The page's calculation and report by one code edition, chosen once per run.
struct Form18Code {
    Form18Results (*calculate)(const Form18Inputs& in, Notices& said);
    std::string (*report)(const Form18Inputs& in, const Form18Results& out);
};
const Form18Code& form18Code(Edition edition);

} // namespace daimo
