#pragma once
// GB 50010-2010 (2015 edition) 11.1.6, 11.3: seismic design of frame beams; the transfer beam
// minimums of JGJ 3-2010 10.2.7.
#include <optional>

namespace daimo::gb50010_2010 {

constexpr double gammaRE = 0.85;        // table 11.1.6: γRE of a member in shear
constexpr double seismicConcrete = 0.6; // 11.3.4: 0.6·αcv·ft·b·h0
constexpr double seismicSection = 0.20; // 11.3.3-1: span/depth above 2.5

enum class SeismicGrade { One, Two, Three, Four };

// 11.3.1: x ≤ 0.25·h0 (一级), x ≤ 0.35·h0 (二、三级) at a beam end; nothing for 四级.
std::optional<double> seismicDepthRatio(SeismicGrade grade);

// 11.3.3-1: V ≤ 0.20·βc·fc·b·h0/γRE, N.
double seismicSectionLimit(double betac, double fc, double b, double h0);

// 11.3.4 solved for the stirrups: Asv = s·(γRE·V − 0.6·αcv·ft·b·h0)/(fyv·h0), mm²; V in N.
double seismicStirrupArea(double v, double alphaCv, double ft, double b, double h0, double fyv,
                          double s);

struct BeamDetailing {
    double rhoSv; // 11.3.9: stirrup ratio over the full length, fraction
    double rhoS;  // table 11.3.6-1: tension bars at a support, % of b·h
    double rhoM;  // table 11.3.6-1: tension bars at midspan, % of b·h
    double rhoT;  // transfer beam, JGJ 3-2010 10.2.7: bars top and bottom, fraction of b·h
    double k;     // transfer beam, JGJ 3-2010 10.2.7: stirrup ratio k·ft/fyv
};

// 11.3.6, 11.3.9 by grade: ρsv = 0.30/0.28/0.26·ft/fyv; support max(80/65/55·ft/fy,
// 0.40/0.30/0.25) %, midspan max(65/55/45·ft/fy, 0.30/0.25/0.20) %; transfer beams 0.5/0.4/0.3 %
// with k = 1.2/1.1/1.0 (三、四级 as 二级 less one step, as before).
BeamDetailing beamDetailing(SeismicGrade grade, double ft, double fy, double fyv);

// The stirrup ratio of a transfer beam, k·ft/fyv with k of its grade (BeamDetailing::k),
// fraction.
double transferStirrupRatio(double k, double ft, double fyv);

} // namespace daimo::gb50010_2010
