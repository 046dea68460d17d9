#pragma once
// GB 50010-2002 7.7 punching shear of a slab and 7.8 local compression, for a force on a
// rectangular area a × b (a the longer side).
#include <optional>

namespace daimo::gb50010_2002 {

// 7.7.1-1: Fl ≤ 0.7·βh·ft·η·um·h0.
constexpr double punchingFactor = 0.7;
// 7.7.1-2: η1 = 0.4 + 1.2/βs.
constexpr double eta1Base = 0.4;
constexpr double eta1Shape = 1.2;
// 7.7.1-3: η2 = 0.5 + αs·h0/(4·um), αs = 40 for a load in the slab's interior.
constexpr double eta2Base = 0.5;
constexpr double alphaSInterior = 40;
// 7.7.1: βs is taken no less than 2; a βs above 4 is held at 4.
constexpr double betaSMin = 2;
constexpr double betaSMax = 4;
// 7.8.1-1: Fl ≤ 1.35·βc·βl·fc·Aln.
constexpr double bearingFactor = 1.35;

// 7.7.1: βs = a/b held to 2…4.
double punchingShapeRatio(double ratio);

// 7.7.1-2: η1 = 0.4 + 1.2/βs.
double punchingEta1(double betas);

// 7.7.1-3: η2 = 0.5 + αs·h0/(4·um); lengths in mm.
double punchingEta2(double alphas, double h0, double um);

// 7.7.1: βh for the section depth h, mm: 1.0 up to 800, 0.9 from 2000, linear between.
constexpr double betaHFullDepth = 800;     // mm, βh = 1.0 below
constexpr double betaHReducedDepth = 2000; // mm, βh = 0.9 above
constexpr double betaHReduced = 0.9;
double punchingDepthFactor(double h);

// 7.7.1: um = 2·((a + h0) + (b + h0)), the perimeter at h0/2 from the loaded area, mm.
double punchingPerimeter(double a, double b, double h0);

// 7.7.1-1: 0.7·βh·ft·η·um·h0, N; ft in N/mm², lengths in mm.
double punchingCapacity(double betah, double ft, double eta, double um, double h0);

// 7.8.2 (figure 7.8.2, a force inside the slab): Ab = 3b·(2b + a), mm².
double localBearingBase(double a, double b);

// Why βl has no value: the area quotient Ab/Al is undefined (Al = 0, an area not finite, an
// overflow), or the quotient has no real root.
enum class BearingRatioFault { Quotient, Root };

struct BearingRatio {
    double betal = 0;
    std::optional<BearingRatioFault> fault;
};

// 7.8.1-2: βl = √(Ab/Al).
BearingRatio localBearingRatio(double ab, double al);

// 7.8.1-1: 1.35·βc·βl·fc·Al, N; fc in N/mm², Al in mm².
double localBearingCapacity(double betac, double betal, double fc, double al);

// The code and the equation labels a report cites for these clauses.
struct PunchingClauses {
    const char* code;
    const char* bearingRatio; // βl
    const char* bearing;      // Fl ≤ 1.35·βc·βl·fc·Aln
    const char* eta1;
    const char* eta2;
};
constexpr PunchingClauses clauses{"GB50010-2002", "7.8.1-2", "7.8.1-1", "7.7.1-2", "7.7.1-3"};

} // namespace daimo::gb50010_2002
