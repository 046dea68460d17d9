#pragma once
// Three-storey basement side wall on plain data: the inputs read from the page, the calculation
// and its report.
#include "app/edition.h"
#include "app/notices.h"
#include "design/common/crack.h"
#include "design/gb50009_2012/combination.h"
#include "pages/wall_code.h"

#include <array>
#include <string>

namespace daimo {

namespace form3 {
constexpr double beta1 = 0.8; // β1 up to C50
} // namespace form3

struct Form3Inputs {
    double g = 0, gb = 0, ko = 0;                  // γ, γ′ (kN/m³) and Ko
    double lo = 0, l1 = 0, l2 = 0, l3 = 0, h1 = 0; // soil cover, storey heights, water depth, mm
    double p = 0, fy = 0, mu = 0; // surcharge (kN/m²), fy (N/mm²), redistribution
    bool air = false;             // air-defence basement
    // Read during the calculation, after its first message, as the page always did.
    std::string gradeText;
    std::array<std::string, 3> thicknessText, barDiameterText, barSpacingText;
    std::string airLoadText, airStoreyText;
    Edition edition = Edition::Code2002;
    // Current codes: quasi-permanent factor of the surcharge, 0 to 1.
    double psiQ = gb50009_2012::surchargePsiQ;
};

// One load case on the wall: pressures at D, C, B and A (kN/m²), the fixed-end moments with the
// load factor γ, three cycles of distribution and the support moments (kN·m).
struct Form3Moments {
    double qD = 0, qC = 0, qB = 0, qA = 0;
    double mcd = 0, mcb = 0, mbc = 0, mba = 0, mab = 0;
    // Distribution rows: at C (CD, CB) and B (BC, BA); carry-overs to C, B and A.
    std::array<std::array<double, 4>, 3> distributed{};
    std::array<std::array<double, 3>, 3> carried{};
    double endCD = 0, endCB = 0, endBC = 0, endBA = 0, endAB = 0;
    double mc = 0, mb = 0, ma = 0;
};

// One storey's section: the design at its bottom support and the crack check.
struct Form3Storey {
    double d = 0, ho = 0;        // thickness and effective depth d - 50, mm
    double m = 0, mk = 0;        // support moment and characteristic moment, kN.m
    double x = 0, as = 0;        // compression zone, mm; required steel, mm²
    double deq = 0, asp = 0;     // bar diameter, mm; steel provided, mm²
    double ratio = 0;            // ρ of the steel provided, %
    common::CrackResult crack{}; // of the edition's clause
    bool crackOk = false;        // the width as shown is within the limit
    // Current codes.
    double omega = 0;  // the width shown
    bool over = false; // x > ξb·h0
    double asMin = 0;  // minimum steel of GB 55008-2021 4.4.6, mm²
};

// Every value of one calculation that the page and the report show.
struct Form3Results {
    int waterCase = 1;        // storey holding the design water level
    double h2 = 0;            // depth of water over the base, mm
    std::string minimumRatio; // the caption of the minimum ratio, when the grade sets it
    double fc = 0, ftk = 0, grade = 0, xib = 0;
    double nu = 0; // relative bond of the bars, by fy
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0, qD = 0, qC = 0, qB = 0, qA = 0;
    double mcd = 0, mcb = 0, mbc = 0, mba = 0, mab = 0; // fixed-end moments
    double i1 = 0, i2 = 0, i3 = 0, muCD = 0, muCB = 0, muBC = 0, muBA = 0;
    // Distribution rows: at C (CD, CB) and B (BC, BA); carry-overs to C, B and A.
    std::array<std::array<double, 4>, 3> distributed{};
    std::array<std::array<double, 3>, 3> carried{};
    double endCD = 0, endCB = 0, endBC = 0, endBA = 0, endAB = 0;
    double mc = 0, mb = 0, ma = 0; // support moments Mc, Mb, Ma
    std::array<Form3Storey, 3> storeys{};
    bool rhoteNote = false;
    // Air-defence check of one storey.
    int airStorey = 0;                                                 // 1..3, 0 for no storey
    double qe = 0, gammaD = 0, fcr = 0, factor = 0, fyr = 0, span = 0; // gammaD of the concrete
    double mr = 0, mr1 = 0, mr2 = 0, airHo = 0, x1 = 0, x2 = 0, asr1 = 0, asr2 = 0;
    double ratioTop = 0, ratioBottom = 0;
    // GB 50038-2005 4.11.7 on the bars of the air-defence storey (none for another number).
    AirMinimum airMin{};
    // Current codes: the design (1.3 on earth and water, 1.5 on the surcharge), quasi-permanent
    // and permanent-only cases, α1 and β1 of the grade, Es, ft and ρmin.
    Form3Moments design, quasi, permanent;
    double alpha1 = 1, beta1 = form3::beta1, es = 0, ft = 0, rhoMin = 0;
    bool airOver1 = false, airOver2 = false;
};

Form3Results form3Calculate(const Form3Inputs& in, Notices& said);
std::string form3Report(const Form3Inputs& in, const Form3Results& out);
class ReportBuilder;
void form3DistributionLines(ReportBuilder& r, int first, const Form3Results& v);

} // namespace daimo
