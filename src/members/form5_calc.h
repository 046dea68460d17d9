#pragma once
// The column reinforcement ratio page on plain data: provided longitudinal and volumetric
// ratios of five section shapes, and the seismic detailing minimums.
#include "app/edition.h"
#include "app/notices.h"
#include "design/gb50010_2010/column_detailing.h"

#include <optional>
#include <string>

namespace daimo {

constexpr double form5Pi = 3.14; // π of the bar and stirrup areas, as the report prints it

struct Form5Inputs {
    std::string shape;                                     // list text of the section shape
    double b = 0, h = 0, b1 = 0, h1 = 0, b2 = 0, h2 = 0;   // mm
    double n1 = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0; // inner stirrup legs
    double c = 0;                                          // cover, mm (single)
    double barsN1 = 0, barsD1 = 0, barsN2 = 0, barsD2 = 0; // two groups of bars
    double d = 0, s = 0;                                   // stirrup diameter, spacing (single)
    // Read when the detailing minimums are worked out, after the provided ratios.
    std::string concreteGrade, axialRatio;
    std::string columnType, seismicGrade, steelGrade;
    bool spiral = false;
    // The current edition's own inputs: the stirrup and the longitudinal steel apart (steelGrade
    // is the 2002 page's one list), whether the columns are those of a frame structure, and the
    // taller high-rise on a site of class IV.
    std::string stirrupSteel, barSteel;
    bool framed = true, siteIVTall = false;
};

struct Form5Results {
    double as = 0;                        // mm²
    double area = 0, core = 0;            // S and S1, mm²
    double hoop = 0, inner = 0;           // L1 and L2 (single), mm
    double l3 = 0;                        // L2 less the overlaps, mm
    double rho = 0, rhoV1 = 0, rhoV2 = 0; // ratios (not percent); ρv2 single
    std::optional<double> rhoMin;         // percent; nothing off the table
    double lambda = 0, rhoVMin = 0;       // λv of the column type; ρv,min (not percent)
    // The current edition: table 11.4.12-1 with its notes, fc and fyv as used, the floor of ρv.
    gb50010_2010::LongitudinalMinimum longitudinal;
    double fc = 0, fyv = 0, tableLambda = 0, rhoVFloor = 0;
};

// Says the detailing warnings in order; raises CannotProceed as the page refuses.
Form5Results form5Calculate(const Form5Inputs& in, Edition edition, Notices& said);

// The current edition's report adds the detailing minimums and the provided ratios against them.
std::string form5Report(const Form5Inputs& in, const Form5Results& out, Edition edition);

} // namespace daimo
