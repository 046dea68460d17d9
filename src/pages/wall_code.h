#pragma once
// The clause functions and terms of one edition of GB 50010 as the basement wall pages take them,
// chosen once from the page's edition: the same names and argument order for both editions, N and
// mm; the constants and clause labels the reports print beside the values they computed.
#include "app/edition.h"
#include "design/common/crack.h"

#include <string>

namespace daimo {

struct WallCode {
    bool current; // the current codes (GB 50010-2010 and the general codes over it)
    // ξb: 7.1.4-1 (2002) or 6.2.7-1 (2010), fy and Es in N/mm², the grade N of CN.
    double (*limitCompressionRatio)(double beta1, double fy, double grade, double es);
    double (*modulusOfFy)(double fy); // Es of the bars of a page that gives fy only
    double (*bondOfFy)(double fy);    // ν of those bars
    // 8.1.2-1 (2002) or 7.1.2-1 (2010) with the moment of its combination, N·mm.
    common::CrackResult (*crackWidth)(const common::CrackSection&);
    double crackLimit; // the width the page judges by, mm
    // The terms of the crack width as the reports print them.
    double alphaCr, ateFactor, rhoteFloor, sigmaArm, psiBase, psiFactor, coverFactor, spacingFactor;
    const char* stress; // σsk, σsq
    const char* moment; // Mk, Mq
    const char* cover;  // c, cs
    // The labels the reports cite beside ξb, the depth and the steel of the section.
    const char* xibClause;
    const char* depthClause;
    const char* steelClause;
};

const WallCode& wallCode(Edition edition);

// GB 50038-2005 4.11.7 on a wall under blast load: the bars provided against ρmin·b·h, ρmin by the
// concrete grade; both editions check it beside their own minimum.
struct AirMinimum {
    double rhoMin = 0, asMin = 0; // %, mm² per metre
    bool ok = true;
};
AirMinimum airMinimum(double grade, double d, double asp);
// Its report line, d the wall thickness, asp the bars provided (mm²).
std::string airMinimumLine(const AirMinimum& m, double d, double asp);

} // namespace daimo
