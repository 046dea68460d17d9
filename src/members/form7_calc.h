#pragma once
// The eccentrically compressed column of Form7 on plain data: symmetric longitudinal steel
// (GB 50010-2002 7.3) and stirrups for shear under the axial force (7.5.12).
#include <string>

namespace daimo {

constexpr double form7BarOffset = 10; // steel centroid beyond the cover, mm

struct Form7Inputs {
    double m = 0, n = 0; // M, kN·m; N, kN
    double v = 0;        // V, kN (single)
    double lo = 0, b = 0, h = 0, s = 0;
    double grade = 0; // N of CN
    double fy = 0, fyv = 0;
    double cover = 0;
    double m1Ratio = 1; // M1/M2 of the end moments, the current edition's input
    std::string gradeText, widthText, depthText; // as typed, for the report
};

struct Form7Results {
    double fc = 0, fck = 0, ft = 0, beta1 = 0, alpha1 = 1;
    double h0 = 0, as0 = 0; // effective depth and steel centroid from the face, mm
    double chi = 0, xi0 = 0, xib = 0;
    bool large = false; // large eccentricity
    double zeta1Raw = 0, zeta1 = 0, zeta2Raw = 0, zeta2 = 0;
    bool slenderSmall = false; // lo/h < 15
    double e0 = 0, ei = 0, etaRaw = 0, gyration = 0, eta = 0;
    bool stocky = false; // lo/i < 17.5
    double e = 0, xi = 0, as = 0;
    double lambdaRaw = 0, lambda = 0, asv = 0;
    double nShear = 0; // N the shear takes, at most 0.3·fc·A, kN
};

// Raises CannotProceed with the page's messages when the section cannot be designed.
Form7Results form7Calculate(const Form7Inputs& in);

std::string form7Report(const Form7Inputs& in, const Form7Results& out);

// The current edition (GB 50010-2010, 2015 edition, with GB 55008-2021): M in the inputs is
// the larger end moment M2, M1/M2 its ratio (positive in single curvature), Lo the effective
// length lc.
struct Form7CurrentResults {
    double fc = 0, ft = 0, alpha1 = 0, beta1 = 0, betac = 0;
    double es = 0, fyc = 0; // Es and fy′ of the bars
    double h0 = 0, as0 = 0; // effective depth and steel centroid from the face, mm
    double gyration = 0, slenderness = 0, slendernessLimit = 0, axialRatio = 0;
    bool secondOrder = false; // 6.2.3 asks for the member's own second-order effect
    double ea = 0, cm = 0, zetaCRaw = 0, zetaC = 0, etaNs = 0, cmEtaRaw = 0, cmEta = 1;
    double mDesign = 0; // M after 6.2.4, kN·m
    double e0 = 0, ei = 0, e = 0, x = 0, xib = 0;
    bool large = false;   // large eccentricity, x ≤ ξb·h0
    bool shallow = false; // large eccentricity with x < 2a′ (6.2.14)
    double esPrime = 0;   // e′s of 6.2.14, mm
    double xi = 0, asCalc = 0, asMinSide = 0, minTotal = 0, asTotalMin = 0, as = 0;
    double lambdaRaw = 0, lambda = 0, nShear = 0, fyv = 0, asv = 0;
    double vLimit = 0; // 0.25·βc·fc·b·h0 of 6.3.1, kN
};

// Raises CannotProceed with the page's messages when the section cannot be designed.
Form7CurrentResults form7CalculateCurrent(const Form7Inputs& in);

std::string form7ReportCurrent(const Form7Inputs& in, const Form7CurrentResults& out);

} // namespace daimo
