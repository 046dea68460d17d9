#pragma once
// Single-storey basement side wall on plain data: the inputs read from the page, the calculation
// and its report.
#include "app/edition.h"
#include "app/notices.h"
#include "design/common/crack.h"
#include "design/gb50009_2012/combination.h"
#include "pages/wall_code.h"

#include <string>

namespace daimo {

struct Form1Inputs {
    double g = 0, gb = 0, k = 0;     // γ, γ′ (kN/m³) and the earth pressure coefficient K
    double h1Level = 0, h2Depth = 0; // H1 (ground) and the depths H2..H4 typed without "-", m
    double h3Depth = 0, h4Depth = 0;
    double d = 0, c = 0, q = 0;   // wall thickness and cover (mm), surcharge (kN/m²)
    double n = 0, fy = 0, mu = 0; // grade as a single, fy (N/mm²), redistribution factor
    bool above = true;            // water level above the roof slab
    bool air = false;             // air-defence basement
    Edition edition = Edition::Code2002;
    // Current codes: quasi-permanent factor of the surcharge, 0 to 1.
    double psiQ = gb50009_2012::surchargePsiQ;
    // Read during the calculation, after its first message, as the page always did.
    std::string gradeText, barDiameterText, barSpacingText, airLoadText;
};

struct Form1Results {
    bool stopped = false; // an elevation out of order: no results, the report emptied
    double h1 = 0, h2 = 0, h3 = 0, lo = 0, ho = 0, L = 0; // layer depths and span, mm; L in m
    double fc = 0, ftk = 0, alpha1 = 0;
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0; // pressures, kN/m²; q3, q4 at the base slab
    // Water above the roof: the earth below the water level and the water at the roof slab.
    double q3Top = 0, q4Top = 0;
    double m1 = 0, m2 = 0, m3 = 0, m4 = 0; // base moments of each load, kN·m
    double m = 0, mk = 0, beta1 = 0, xib = 0, xibHo = 0;
    bool thin = false; // the section cannot carry m: x stays 0 and the report is covered
    double x = 0, as = 0, deq = 0, asp = 0, ratio = 0, omega = 0; // deq: the bar diameter
    double nu = 0; // relative bond of the bars, by fy
    bool crackOk = false;
    common::CrackResult crack{}; // of the edition's clause
    // Air-defence check.
    double qe = 0, gammaC = 0, fcr = 0, factor = 0, fyr = 0, mr = 0, mt = 0, xr = 0, asr = 0;
    AirMinimum airMin{}; // GB 50038-2005 4.11.7 on the bars provided
    // Current codes: the permanent (earth, water) and variable (surcharge) moments, the
    // quasi-permanent moment, the minimum steel; Es of the bars in both.
    double mG = 0, mQ = 0, mq = 0, es = 0, ft = 0, rhoMin = 0, asMin = 0;
    bool overReinforced = false; // x > ξb·h0
    bool minimumOk = false;      // the bars provided reach the minimum ratio
};

Form1Results form1Calculate(const Form1Inputs& in, Notices& said);
std::string form1Report(const Form1Inputs& in, const Form1Results& out);

} // namespace daimo
