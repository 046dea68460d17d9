#pragma once
// The doubly reinforced section of the Form20 page on plain data: inputs, results, report.
#include "app/edition.h"
#include "app/notices.h"

#include <string>

namespace daimo {

struct Form20Inputs {
    double b = 0, h = 0;
    double as = 0;  // αs to the tension bars, mm
    double asc = 0; // αs′ to the compression bars, mm
    double grade = 0;
    double fy = 0;
    double m = 0; // kN.m
    double n = 0; // compression bars
    double d = 0; // their diameter, mm (single precision)
};

// The checks after the report; the first that fails empties the report.
enum class Form20Check { Passed, Grade, Diameter, NoRoot, OverReinforced, Ratio };

struct Form20Results {
    double fc = 0, ft = 0, alpha1 = 0, beta1 = 0;
    double h0 = 0;
    double as1 = 0; // compression bars, mm²
    double m1 = 0;  // moment left for the concrete, N.mm
    double xib = 0, xibH0 = 0;
    double x = 0, xBeforeRaise = 0;
    double as22 = 0, as2 = 0, rho = 0;
    bool caseA = false; // x < 2αs′, taken as 2αs′
    bool caseB = false; // 2αs′ ≤ x ≤ ξb·h0
    Form20Check check = Form20Check::Passed;
    // The current edition only.
    double fyc = 0;               // fy′ of the compression bars, N/mm²
    double es = 0;                // Es of the bars, N/mm²
    double rhoMin = 0, asMin = 0; // 8.5.1 minimum, % of b·h and mm²
};

constexpr double form20RatioLimit = 2.5; // %
constexpr double form20Es = 200000;      // Es of the bars, N/mm²

Form20Results form20Calculate(const Form20Inputs& in, Notices& said);
// The page's checks in the order it makes them, either edition: the first that fails.
Form20Check form20Check(bool gradeInRange, double d, bool rootReal, const Form20Results& out);
std::string form20Report(const Form20Inputs& in, const Form20Results& out);

// The same section by GB 50010-2010 (2015 edition) and GB 55008-2021.
Form20Results form20CalculateCurrent(const Form20Inputs& in, Notices& said);
std::string form20ReportCurrent(const Form20Inputs& in, const Form20Results& out);

// The page's calculation and report by one code edition, chosen once per run.
struct Form20Code {
    Form20Results (*calculate)(const Form20Inputs& in, Notices& said);
    std::string (*report)(const Form20Inputs& in, const Form20Results& out);
};
const Form20Code& form20Code(Edition edition);

} // namespace daimo
