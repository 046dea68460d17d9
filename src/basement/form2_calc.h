#pragma once
// Two-storey basement side wall on plain data: the inputs read from the page, the calculation
// and its report.
#include "app/edition.h"
#include "app/notices.h"
#include "design/common/crack.h"
#include "design/gb50009_2012/combination.h"
#include "pages/wall_code.h"

#include <string>

namespace daimo {

// The two items of the water-level list.
namespace form2 {
constexpr const char* firstStorey = "在地下一层";
constexpr const char* secondStorey = "在地下二层";
} // namespace form2

struct Form2Inputs {
    double g = 0, gb = 0, ko = 0;    // γ, γ′ (kN/m³) and Ko
    double h1Level = 0, h2Depth = 0; // H1 (ground) and the depths H2..H5 without "-", m
    double h3Depth = 0, h4Depth = 0, h5Depth = 0;
    double d1 = 0, d2 = 0, c = 0, p = 0; // wall thicknesses, cover (mm), surcharge (kN/m²)
    double n = 0, fy = 0, mu = 0;        // grade, fy (N/mm²), redistribution factor
    bool air = false;                    // air-defence basement
    std::string waterStorey;             // the storey holding the water level, as listed
    // Read during the calculation, after its first message, as the page always did.
    std::string barDiameter1Text, barSpacing1Text, barDiameter2Text, barSpacing2Text;
    std::string airLoadText, airStoreyText;
    std::string depthH3Text, depthH4Text; // the levels as typed, for the report
    Edition edition = Edition::Code2002;
    // Current codes: quasi-permanent factor of the surcharge, 0 to 1.
    double psiQ = gb50009_2012::surchargePsiQ;
};

// The moments of one load case on the wall (pressures at C, B and A), the fixed-end moments and
// one cycle of distribution at B, kN·m.
struct Form2Moments {
    double qC = 0, qB = 0, qA = 0; // kN/m²
    double mbc = 0, mba = 0, mab = 0, distBC = 0, distBA = 0, carryA = 0, MB = 0, MA = 0;
};

struct Form2Results {
    double h1 = 0, h2 = 0, h3 = 0, h4 = 0; // layer depths, m
    double ho1 = 0, ho2 = 0, L1 = 0, L2 = 0;
    bool first = true; // water level in the first storey
    double fc = 0, ftk = 0, alpha1 = 0;
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0, qC = 0, qB = 0, qA = 0; // kN/m²
    double mbc = 0, mba = 0, mab = 0;                              // fixed-end moments, kN·m
    double i1 = 0, i2 = 0, muBC = 0, muBA = 0, distBC = 0, distBA = 0, carryA = 0;
    double MB = 0, MA = 0, mb = 0, ma = 0, beta1 = 0, xib = 0;
    double x1 = 0, x2 = 0, as1 = 0, as2 = 0;
    double mk1 = 0, mk2 = 0, deq1 = 0, deq2 = 0, asp1 = 0, asp2 = 0; // deq: bar diameters
    double nu = 0; // relative bond of the bars, by fy
    double ratio1 = 0, ratio2 = 0;
    common::CrackResult cr1{}, cr2{}; // of the edition's clause
    bool ok1 = false, ok2 = false;    // crack widths within the limit, as shown
    // Air-defence check.
    double gammaD = 0, fcr = 0, factor = 0, fyr = 0; // gammaD: γd of the concrete, by grade
    double qe = 0, storey = 0, ho = 0, mr = 0, mr1 = 0, mr2 = 0, x = 0, asr = 0, airRatio = 0;
    // GB 50038-2005 4.11.7 on the bars of the air-defence storey (none for another number).
    AirMinimum airMin{};
    bool airThin = false;          // the section cannot carry Mr2: the report is covered
    bool badLevels = false;        // a level out of order: the report is withdrawn
    double omega1 = 0, omega2 = 0; // the crack widths shown
    // Current codes: the design (1.3 on the earth and water, 1.5 on the surcharge), the
    // quasi-permanent and the permanent-only cases; the crack widths of 7.1.2; the minimum steel.
    Form2Moments design, quasi, permanent;
    double es = 0, ft = 0, rhoMin = 0, asMin1 = 0, asMin2 = 0;
    bool over1 = false, over2 = false, airOver = false; // x > ξb·h0
};

Form2Results form2Calculate(const Form2Inputs& in, Notices& said);
std::string form2Report(const Form2Inputs& in, const Form2Results& out);

} // namespace daimo
