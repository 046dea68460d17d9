#pragma once
// Two-way roof slab, air-defence or ordinary: the design on plain data and its report.
#include "app/notices.h"
#include "design/handbook/two_way_slab.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace daimo {

// Handbook coefficients of a two-way slab under uniform load: span and support moments in the
// short (x) and long (y) direction, signs dropped. kyp is held in single precision.
struct SlabCoefficients {
    double kx, kxp, ky, kyp;
};

// The support condition by its exact list text ("四边固定", "单边长向简支", "单边短向简支",
// "相邻边简支"); nothing for another text.
std::optional<handbook::SlabSupport> slabSupport(std::string_view text);

// Exact support text and exact tabulated ratio 0.50, 0.55, ..., 1.00; nothing otherwise.
std::optional<SlabCoefficients> slabMomentCoefficients(std::string_view support, double ratio);

// GB 50009-2001 3.2.3 for the ordinary slab: q1 = 1.2g + 1.4q, q2 = 1.35g + 1.4·0.7q.
constexpr double deadFactor = 1.2;
constexpr double liveFactor = 1.4;
constexpr double permanentDeadFactor = 1.35;
constexpr double liveCombination = 0.7;

// The slab is designed as a strip of this width, mm.
constexpr double stripWidth = 1000;

struct Form16Inputs {
    double lx = 0, ly = 0;            // long and short span, mm
    double h = 0, c = 0;              // thickness and cover, mm
    double grade = 0;                 // concrete grade N of CN
    double g = 0, q = 0, qe = 0;      // dead, live and equivalent static load, kN/m²; qe single
    double m = 0;                     // moment of the moment mode, kN.m per metre
    double mu = 0;                    // moment redistribution factor, single
    bool air = true;                  // air-defence slab
    std::string mode, support, steel; // list texts
};

// The steel of one row; no x when the section cannot carry its moment.
struct Form16Section {
    bool has = false;
    double x = 0, as = 0, rho = 0;
};

struct Form16Results {
    bool gradeOutOfRange = false; // nothing else was calculated
    bool loads = true;            // the loads mode; else the moment mode
    double fc = 0, alpha1 = 0, gammaC = 0, beta1 = 0, ft = 0;
    double fy = 0, es = 0, gammaS = 0;
    double ho = 0, fyr = 0;
    double f = 0, fyUsed = 0; // strengths of the design: adjusted for the air-defence slab
    double xib = 0, xibHo = 0, rhoMin = 0, asMin = 0;
    // Loads mode.
    double ratio = 0;
    SlabCoefficients k{0, 0, 0, 0};
    double p = 0, q1 = 0, q2 = 0, l = 0, invMu = 0;
    double mx = 0, mxp = 0, my = 0, myp = 0, mxd = 0, myd = 0;
    // Rows: 1 span x (Mxd), 2 support x (Mx`), 3 span y (Myd), 4 support y (My`); the moment
    // mode has row 1 only.
    std::array<double, 4> moments{};
    std::array<Form16Section, 4> rows{};
    bool tooDeep = false;       // moment mode: x ≥ ξb·ho
    bool reportEmptied = false; // a check empties the report
};

// Says the checks' messages in order; cannot proceed for a list text that is no item, a grade
// between the rows, a zero Lx or μ, a zero ho.
Form16Results form16Calculate(const Form16Inputs& in, Notices& said);

std::string form16Report(const Form16Inputs& in, const Form16Results& out);

} // namespace daimo
