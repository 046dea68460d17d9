#pragma once
// Basement anti-floatation: inputs, calculation and report apart from the page.
#include "app/edition.h"

#include <string>

namespace daimo {

struct Form14Inputs {
    double H1 = 0, H2 = 0, H3 = 0, Hw = 0; // ground, roof, bottom and water elevations, m
    double d1 = 0, d2 = 0, h = 0;          // roof and bottom slabs, storey height, mm
    double A = 0, B = 0, L = 0, d3 = 0;    // plan, overhang of the bottom slab, wall, mm
    double V = 0;                          // beams and columns, m³, held in single precision
    double gamma = 0;                      // soil cover, kN/m³
    double d4 = 0, gammaScreed = 0;        // screed, mm and kN/m³, read whether used or not
    bool withScreed = false;
};

struct Form14Results {
    double cover = 0, Fw = 0;                      // soil cover depth m, buoyancy kN/m²
    double G1 = 0, G2 = 0, Go = 0, G3 = 0, G4 = 0; // weights per m² of the plan, kN/m²
    double G5 = 0, G6 = 0, W = 0, k = 0;
    double soilUnderWater = 0;  // height of the overhang's soil below the water level, m
    bool met = false;           // 2002: W/Fw > 1.05; current: W/Fw ≥ Kw
    bool badElevations = false; // judged after the results, which stay
};

// Refuses a plan without area and a water level at the bottom slab. The weights are the same in
// both editions; the check is DBJ 15-31 5.2.1 (W/Fw > 1.05) in 2002 and GB 50007-2011 5.4.3
// (Gk/Nw,k ≥ Kw) in the current one.
Form14Results form14Calculate(const Form14Inputs& in, Edition edition);

std::string form14Report(const Form14Inputs& in, const Form14Results& out, Edition edition);

} // namespace daimo
