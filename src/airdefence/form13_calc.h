#pragma once
// Slab under a concentrated force on a rectangular area a × b: the check on plain data and its
// report.
#include "app/edition.h"
#include "app/notices.h"

#include <string>

namespace daimo {

struct Form13Inputs {
    double a = 0, b = 0; // loaded area, a the longer side, mm
    double ho = 0;       // effective depth of the slab, mm
    double grade = 0;    // concrete grade N of CN
    double force = 0;    // F, kN, held in single precision
};

struct Form13Results {
    // Concrete of the grade's row; a grade without a row counts as zero strength.
    bool hasConcrete = false;
    double fc = 0, ft = 0, betac = 0;
    double load = 0; // F in N
    // Local bearing, GB 50010-2002 7.8.1.
    double ab = 0, al = 0, betal = 0, nu = 0;
    bool bearingOk = false;
    // Punching shear, GB 50010-2002 7.7.1; η = min(η1, η2), the load inside the slab.
    double ratio = 0, betas = 0, eta1 = 0, eta2 = 0, eta = 0, h = 0, betah = 0, um = 0, vu = 0;
    bool punchingOk = false;
    bool sidesSwapped = false; // a < b: the report is not shown
};

// Says the checks' messages in order; cannot proceed for C15 (no βc) or an undefined βl, a/b.
Form13Results form13Calculate(const Form13Inputs& in, Notices& said);

// The clauses are those of GB 50010-2002 7.7, 7.8 or, in the current edition, GB 50010-2010 6.5,
// 6.6 (the same factors), with the grade floor of GB 55008-2021 2.0.2 noted.
std::string form13Report(const Form13Inputs& in, const Form13Results& out, Edition edition);

} // namespace daimo
