#pragma once
// Air-defence partition wall, apart from the page: the inputs as read, the calculation of a
// metre strip in eccentric compression and its report.
#include "app/notices.h"
#include "design/gb50010_2002/wall_compression.h"

#include <string>

namespace daimo {

namespace form15 {
constexpr double lengthFactor = 1.25; // l0 = 1.25·H of the wall between the floors
constexpr double barOffset = 5.0;     // a = c + 5, face to bar centre, mm
} // namespace form15

struct Form15Inputs {
    double d = 0;     // wall thickness h, mm
    double L = 0;     // storey height H, mm
    double c = 0;     // cover, mm
    double grade = 0; // N of CN
    double N = 0;     // axial force per metre, kN, held in single precision
    double q = 0;     // equivalent static load on the face, kN/m²
    std::string steel;
};

struct Form15Results {
    bool computed = false; // the grade lies in C20..C80 and the strip was designed
    double fc = 0, alpha1 = 0, beta1 = 0, gammaC = 0, gammaS = 0, fy = 0, Es = 0;
    double fcr = 0, fyr = 0; // dynamic strengths γd·fc, γd·fy
    double a = 0, ho = 0;
    double M = 0;                    // support moment of the strip fixed at both floors, kN·m
    double chi = 0, xi = 0, xib = 0; // compression zone x, ξ = x/h0, ξb
    bool large = false;              // large eccentricity: ξ ≤ ξb
    gb50010_2002::wall::Bounded xi1{}, xi2{};
    double Lo = 0, slenderness = 0; // l0, l0/h
    double ea = 0, eo = 0, ei = 0, etaRaw = 0, i = 0, LoOverI = 0, eta = 0, e = 0;
    bool stocky = false; // l0/i < 17.5: η = 1
    bool wide = false;   // x ≥ 2a
    // As as the formula gives it; a negative As means no steel is required: shown as 0.
    double As = 0, esp = 0, xiP = 0, rho = 0;
    double asShown() const { return As < 0 ? 0 : As; }
    // The code's minimums, shown after the report; each empties it.
    Notices checks;
};

Form15Results form15Calculate(const Form15Inputs& in);

std::string form15Report(const Form15Inputs& in, const Form15Results& out);

} // namespace daimo
