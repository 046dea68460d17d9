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
    std::string gradeText, widthText, depthText; // as typed, for the report
};

struct Form7Results {
    double fc = 0, fck = 0, ft = 0, beta1 = 0;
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

} // namespace daimo
