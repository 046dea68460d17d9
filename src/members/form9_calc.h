#pragma once
// The detailing tools of Form9 on plain data: each tool reads its own fields only.
#include "app/edition.h"
#include "app/notices.h"

#include <optional>
#include <string>

namespace daimo {

extern const char* const form9BadInput;
extern const char* const form9BadInputTitle;

constexpr double form9Pi = 3.1415926; // π of the bar areas and the hanger angle

struct Form9BeamInputs {
    double b = 0, c = 0, d = 0; // width, cover, bar diameter, mm
};
struct Form9BeamResults {
    double n1 = 0, n2 = 0; // top and bottom bars that fit
    double st = 0;         // clear spacing of the top bars, mm
};
// Raises CannotProceed with the page's bad-input message when no count can be given.
Form9BeamResults form9BeamBars(const Form9BeamInputs& in);

struct Form9ColumnInputs {
    double b = 0, c = 0, d = 0;
};
// Bars per side at the least clear spacing, not yet rounded; raises CannotProceed for d + 50 = 0.
double form9ColumnBars(const Form9ColumnInputs& in);

struct Form9TransverseInputs {
    double ns = 0, ds = 0; // stirrups on each side of the load and their diameter, mm
    double nh = 0, dh = 0; // hanger bars and their diameter, mm
    double alpha = 0;      // hanger angle, degrees (single)
    std::string stirrupGrade, hangerGrade;
};
// F = (fyv·Asv + fy·Ash·sin α)/1000, kN (GB 50010-2002 10.2.13, GB 50010-2010 9.2.11). The
// grades I, II, III are HPB235, HRB335, HRB400 in 2002 and HPB300, HRB335, HRB400 today.
double form9Transverse(const Form9TransverseInputs& in, Edition edition);

struct Form9RampInputs {
    double h1 = 0, h2 = 0, l = 0, x = 0; // m
};
struct Form9RampResults {
    bool rising = false; // a rising ramp with positive lengths; otherwise the page's retort
    double hx = 0;
};
Form9RampResults form9Ramp(const Form9RampInputs& in, Notices& said);

struct Form9InterpolationInputs {
    std::optional<double> x1, y1, x2, y2, xc; // strict readings; nothing for no number
};
// Yc in single precision; raises CannotProceed with the bad-input message.
double form9Interpolate(const Form9InterpolationInputs& in);

} // namespace daimo
