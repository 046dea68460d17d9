#pragma once
// Characteristic wind load at one height: inputs, calculation and report apart from the page.
#include "app/page.h"
#include "design/gb50009_2001/wind.h"

#include <string>

namespace daimo {

struct Form6Inputs {
    double w0 = 0, mus = 0;     // basic pressure kN/m², shape factor
    double H = 0, B = 0, z = 0; // total height, width and height of the point, m
    std::string terrain;        // roughness letter A..D as typed
    bool frameStructure = true; // frame or frame-shear wall; shear wall otherwise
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

} // namespace daimo
