#pragma once
// Characteristic wind load at one height: inputs, calculation and report apart from the page.
#include "app/notices.h"
#include "design/gb50009_2001/wind.h"
#include "design/gb50009_2012/wind.h"

#include <string>

namespace daimo {

struct Form6Inputs {
    double w0 = 0, mus = 0;     // basic pressure kN/m², shape factor
    double H = 0, B = 0, z = 0; // total height, width and height of the point, m
    std::string terrain;        // roughness letter A..D as typed
    bool frameStructure = true; // frame or frame-shear wall; shear wall otherwise
    double zeta1 = 0.05;        // damping ratio, the current edition's input
};

struct Form6Results {
    gb50009_2001::Roughness cls = gb50009_2001::Roughness::A;
    double muz = 0, T1 = 0, x = 0, HB = 0, u = 0;
    bool vibration = false;
    double xi = 0, k = 0, nu = 0, psiz = 0; // k scales w0 in x = k·w0·T1²
    double betaz = 0, wk = 0;
};

// Refuses sizes that are no divisors and a letter that is no class, and a vibration case
// beyond tables 7.4.3 or 7.4.4-3; says the warning of a point above the building.
Form6Results form6Calculate(const Form6Inputs& in, Notices& said);

std::string form6Report(const Form6Inputs& in, const Form6Results& out);

// The current edition: GB 50009-2012 with the floor of GB 55001-2021 4.6.5 on the factor.
struct Form6CurrentResults {
    gb50009_2012::Roughness cls = gb50009_2012::Roughness::A;
    double w0 = 0; // the basic pressure taken, at least 0.3 (8.1.2)
    double muz = 0, HB = 0;
    bool vibration = false;
    double T1 = 0, f1 = 0, kw = 0, x1 = 0, R = 0;
    double Hc = 0, Bc = 0, rhoz = 0, rhox = 0; // H and B as 8.4.5, 8.4.6 bound them
    gb50009_2012::BackgroundCoefficients kA{0, 0};
    double u = 0, phi1 = 0, Bz = 0, i10 = 0, betazRaw = 1, betaz = 0, wk = 0;
};

// Refuses what the 2002 edition refuses and a damping ratio that is not positive; says the
// warning of a point above the building.
Form6CurrentResults form6CalculateCurrent(const Form6Inputs& in, Notices& said);

std::string form6ReportCurrent(const Form6Inputs& in, const Form6CurrentResults& out);

} // namespace daimo
