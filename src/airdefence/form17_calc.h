#pragma once
// Air-defence side wall, apart from the page: the inputs as read, the crack and strength checks
// of the given bars at the foot of the wall and the report.
#include "app/notices.h"
#include "design/gb50010_2002/crack.h"

#include <optional>
#include <string>

namespace daimo {

// Water cases: A between the slabs, B above the roof slab, C below the base slab (no water).
enum class Water { A, B, C };

// The case of a list text; nothing for a text that is no list item.
std::optional<Water> waterOf(const std::string& text);

namespace form17 {
constexpr double waterUnitWeight = 10.0; // γw, kN/m³
} // namespace form17

struct Form17Inputs {
    double Lo = 0, L = 0, c = 0, d = 0; // earth cover, storey height, cover, wall, mm
    double g = 0, g1 = 0;               // γ, γ1 (single precision), kN/m³
    double Lw = 0;                      // water level above the wall foot, mm
    double grade = 0;                   // N of CN
    double q1 = 0, qr = 0;              // surcharge, equivalent static load, kN/m²
    double K = 0, mu = 0;               // at-rest coefficient, redistribution (single precision)
    double phi = 0, spacing = 0;        // bars, mm
    bool fixed = true;                  // roof slab fixed to the wall, else hinged
    std::optional<Water> water;
    std::string steel;
};

// The input check after the report; all but the redistribution one empty it.
struct Form17Check {
    Message message;
    bool emptiesReport = true;
};

struct Form17Results {
    bool computed = false; // the grade lies in C20..C80 and the wall was checked
    double fc = 0, ftk = 0, alpha1 = 0, gammaC = 0, fy = 0, gammaS = 0, nu = 0, Es = 0;
    bool wet = false;
    // Pressures, kN/m²: surcharge, earth at the roof, the water level and the foot, water;
    // qt the earth at the foot.
    double qd = 0, qt1 = 0, qt2 = 0, qt3 = 0, qw = 0, qt = 0;
    // The earth and the water at the roof where the moments take the diagram as it is (water
    // above the roof or below the base slab); else the triangles from zero of the simplification.
    bool diagram = false;
    double qtTop = 0, qwTop = 0;
    // Foot moments and their combinations, kN·m per metre.
    double Md = 0, Mt = 0, Mw = 0, Mr = 0, Mq = 0, Mk = 0;
    // Peacetime crack check under M = μ·Mk.
    double M = 0, As = 0, ho = 0, rho = 0, Ate = 0, rhoteRaw = 0, rhote = 0, sigmask = 0;
    double psi = 0, omega = 0;
    gb50010_2002::CrackResult crack{};
    bool crackOk = false;
    // Wartime strength check.
    double beta1 = 0, fcr = 0, fyr = 0, xib = 0, x = 0, xi = 0, muMq = 0, Mu = 0;
    bool sectionOk = false; // ξ ≤ ξb
    bool strong = false;    // μ·Mq ≤ Mu
    std::optional<Form17Check> check;
};

// The messages of the run (the water warning, the grade, the strength verdict) go to `said`
// in order.
Form17Results form17Calculate(const Form17Inputs& in, Notices& said);

std::string form17Report(const Form17Inputs& in, const Form17Results& out);

} // namespace daimo
