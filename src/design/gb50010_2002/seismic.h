#pragma once
// GB 50010-2002 11.3: seismic design of frame beams, the stirrups and the detailing minimums.
#include <optional>

namespace daimo::gb50010_2002 {

constexpr double gammaRE = 0.85;         // 11.1.6 table 11.1.6: γRE of a beam in shear
constexpr double seismicConcrete = 0.42; // 11.3.4-1: 0.42·ft·b·h0

constexpr double seismicSection = 0.20; // 11.3.3-1: span/depth above 2.5, 0.20·βc·fc·b·h0/γRE

enum class SeismicGrade { One, Two, Three, Four };

// 11.3.1: the compression depth of a beam end as a fraction of h0, x ≤ 0.25·h0 (一级) or
// 0.35·h0 (二、三级); nothing for 四级, which has no such limit.
std::optional<double> seismicDepthRatio(SeismicGrade grade);

// 11.3.3-1: the shear a seismic beam section takes at most, 0.20·βc·fc·b·h0/γRE, N.
double seismicSectionLimit(double betac, double fc, double b, double h0);

// 11.3.4-1 solved for the stirrups: Asv = s·(γRE·V − 0.42·ft·b·h0)/(1.25·fyv·h0), mm²; V in N.
double seismicStirrupArea(double v, double ft, double b, double h0, double fyv, double s);

struct BeamDetailing {
    double rhoSv; // 11.3.9: stirrup ratio over the full length, fraction
    double rhoS;  // 11.3.6 table 11.3.6-1: tension bars at a support, % of b·h
    double rhoM;  // 11.3.6 table 11.3.6-1: tension bars at midspan, % of b·h
    double rhoT;  // transfer beam: bars top and bottom, fraction of b·h
    double k;     // transfer beam: stirrup ratio k·ft/fyv
};

// 11.3.6, 11.3.9 by seismic grade: ρsv = 0.30/0.28/0.26·ft/fyv, support max(80/65/55·ft/fy,
// 0.40/0.30/0.25) %, midspan max(65/55/45·ft/fy, 0.30/0.25/0.20) %; transfer beams 0.5/0.4/0.3 %
// and k = 1.2/1.1/1.0. ft, fy, fyv in N/mm².
BeamDetailing beamDetailing(SeismicGrade grade, double ft, double fy, double fyv);

// The stirrup ratio of a transfer beam, k·ft/fyv with k of its grade (BeamDetailing::k),
// fraction.
double transferStirrupRatio(double k, double ft, double fyv);

} // namespace daimo::gb50010_2002
