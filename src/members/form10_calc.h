#pragma once
// The centroid tools of the special-shaped column page on plain data.
#include "app/notices.h"

namespace daimo {

// The dimensions of one shape, mm; a shape without x3 or y3 leaves them 0.
struct Form10Inputs {
    double x1 = 0, x2 = 0, x3 = 0, y1 = 0, y2 = 0, y3 = 0;
};

struct Form10Results {
    bool rejected = false; // a negative dimension: the warning instead of a centroid
    double xc = 0, yc = 0; // mm
};

extern const char* const form10Warning;
extern const char* const form10WarningTitle;

// Each raises CannotProceed for a zero area, as the page refuses it.
Form10Results form10CentroidL(const Form10Inputs& in, Notices& said);
Form10Results form10CentroidT(const Form10Inputs& in, Notices& said);
Form10Results form10CentroidCross(const Form10Inputs& in, Notices& said);
Form10Results form10CentroidZ(const Form10Inputs& in, Notices& said);

} // namespace daimo
