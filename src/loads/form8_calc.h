#pragma once
// Isolated pad footing: inputs, calculation and report apart from the page.
#include "app/edition.h"
#include "app/notices.h"

#include <string>

namespace daimo {

struct Form8Inputs {
    double Mk = 0, Fk = 0, Vk = 0; // at the footing top: kN·m, kN, kN
    double h1 = 0, h2 = 0, z = 0;  // top below ground, footing height, base to layer, mm
    double b = 0, L = 0;           // sides, b in the moment's plane, mm
    double Es1 = 0, Es2 = 0;       // moduli of the bearing and the underlying layer, MPa
    double f1 = 0, f2 = 0;         // corrected capacities, kPa
    double Gk = 0;                 // footing and soil on it, kN
    double gamma = 0;              // kN/m³, held in single precision
};

struct Form8Results {
    double h = 0, F = 0, M = 0, pk = 0, e = 0, D = 0, E = 0, W = 0, pkmax = 0;
    double pc = 0, pcz = 0, theta = 0, pz = 0, pzcz = 0;
    bool small = false;    // e ≤ b/6
    bool liftsOff = false; // e ≥ b/2: the report is covered
    double a = 0;          // b/2 − e of a lifted base, mm
};

// Refuses sizes that are no divisors, Fk + Gk = 0, Es2 = 0 and a spread area of 0; says the
// failed checks in the order the page makes them.
Form8Results form8Calculate(const Form8Inputs& in, Notices& said);

// The clauses of GB 50007-2011 used here stand as in 2002: the current edition computes the same
// and names its code.
std::string form8Report(const Form8Inputs& in, const Form8Results& out, Edition edition);

} // namespace daimo
