#pragma once
// The section conversions of the Form19 page on plain data. The fields are held as texts: each
// conversion reads them at its own step, after the checks and messages that come before.
#include "app/edition.h"
#include "app/notices.h"

#include <string>

namespace daimo {

struct Form19Inputs {
    // The given section.
    std::string width, height, cover, grade, steel, steelArea;
    // The rectangle it is converted to.
    std::string newWidth, newHeight, newCover, newGrade, newSteel;
    // The flange and the compression bars.
    std::string flangeWidth, flangeThickness, compressionArea;
};

enum class Form19Shown {
    Nothing,        // the result fields stay as they were
    Results,        // M, As2 and ρ
    OverReinforced, // M, the other two emptied
};

enum class TeeType { Unknown, First, Second };

struct Form19Results {
    Form19Shown shown = Form19Shown::Nothing;
    double m = 0; // kN.m the given steel resists
    double as2 = 0, rho = 0;
    TeeType tee = TeeType::Unknown;
};

constexpr double form19RatioLimit = 2.5; // %

Form19Results form19Rectangle(const Form19Inputs& in, Notices& said);
Form19Results form19Tee(const Form19Inputs& in, Notices& said);
Form19Results form19Doubly(const Form19Inputs& in, Notices& said);

// The same conversions by GB 50010-2010 (2015 edition): the grades of its table 4.2.3-1 by the
// list texts, ξb of 6.2.7-1, fy′ of the compression bars, 6.2.14 below 2as′.
Form19Results form19RectangleCurrent(const Form19Inputs& in, Notices& said);
Form19Results form19TeeCurrent(const Form19Inputs& in, Notices& said);
Form19Results form19DoublyCurrent(const Form19Inputs& in, Notices& said);

// The page's three conversions by one code edition, chosen once per run.
struct Form19Code {
    using Conversion = Form19Results (*)(const Form19Inputs& in, Notices& said);
    Conversion rectangle, tee, doubly;
};
const Form19Code& form19Code(Edition edition);

} // namespace daimo
