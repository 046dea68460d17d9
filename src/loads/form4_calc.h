#pragma once
// Rectangular water tank: inputs, calculation and report apart from the page.
#include "app/edition.h"
#include "design/common/crack.h"
#include "design/handbook/water_tank.h"

#include <array>
#include <string>

namespace daimo {

constexpr double form4Cover = 15;      // c of the bottom slab and the wall, mm (20 in 1.9c)
constexpr double form4Strength = 1.35; // load factor of the strength checks, 2002
constexpr double form4Concrete = 25;   // kN/m³

struct Form4Inputs {
    Edition edition = Edition::Code2002;
    double lx = 0, ly = 0; // spans, mm; X the longer
    double n = 0;          // concrete grade N of CN
    std::string slabSteel, wallSteel;
    // Texts the calculation reads as it reaches them, after the checks of the spans and grade.
    std::string depth, slabThickness, wallThickness, wallHeight; // mm
    std::string xSupportD, xSupportS, xSpanD, xSpanS;            // bottom slab bars, mm
    std::string ySupportD, ySupportS, ySpanD, ySpanS;
    std::string wallD, wallS;
};

// Why a run stops before it writes anything.
enum class Form4Stop { None, SpansSwapped, GradeOutOfRange };
// The first strength check that fails; the report is then emptied.
enum class Form4Failure { None, Grade, XSupport, XSpan, YSupport, YSpan, Wall };

struct Form4Results {
    Form4Stop stop = Form4Stop::None;
    double fc = 0, alpha1 = 0, ftk = 0;
    double fy2 = 0, es1 = 0, es2 = 0, slabNu = 0, wallNu = 0;
    double depth = 0, hs = 0, hw = 0, L = 0, hoSlab = 0, hoWall = 0;
    double q = 0, l = 0;
    handbook::PlateRow plate{};
    double Mxt = 0, Mxd = 0, Myt = 0, Myd = 0, Mx = 0, My = 0;
    std::array<double, 4> As{}, X{}, Mu{}, need{};
    double dyt = 0;
    common::CrackResult slab{};
    double qw = 0, m = 0, dw = 0, Asw = 0, Xw = 0, Muw = 0;
    double gamma = 0;    // load factor of the strength checks
    double needWall = 0; // design moment of the wall's strength check, γ·m
    common::CrackResult wall{};
    Form4Failure failure = Form4Failure::None;
};

// The steels of the current edition's lists (GB 50010-2010 table 4.2.3-1).
constexpr const char* form4CurrentSteels[] = {"HPB300", "HRB335", "HRB400", "HRBF400",
                                              "RRB400", "HRB500", "HRBF500"};

// Refuses a grade or steel not in the tables (the current edition: a steel not in its lists), spans
// and thicknesses that leave no section, a span ratio below 0.5, spacings of 0, zero crack terms
// and whole numbers beyond 16 bits.
Form4Results form4Calculate(const Form4Inputs& in);

std::string form4Report(const Form4Inputs& in, const Form4Results& out);

} // namespace daimo
