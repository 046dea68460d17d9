#pragma once
// Tools: the design data lookup and the centroid of three column loads, apart from the page.
#include "app/edition.h"
#include "app/notices.h"
#include "design/gb50010_2002/cover.h"
#include "design/gb50010_2002/materials.h"

#include <optional>
#include <string>
#include <string_view>

namespace daimo {

// Minimum cover of the page's member type and environment texts: table 9.2.1 for slabs and
// walls, beams and columns, foundations by 9.2.1-4, underground works 50 mm; none for a type or
// class not in the lists.
gb50010_2002::Cover form12Cover(std::string_view type, std::string_view cls, double grade,
                                bool blinding);
// The same by GB 50010-2010 table 8.2.1 (the outermost steel; classes 一, 二a, 二b, 三a, 三b; 5 mm
// more at C25 and below) and its note 2 for foundations.
gb50010_2002::Cover form12CoverCurrent(std::string_view type, std::string_view cls, double grade,
                                       bool blinding);

enum class SteelClass { I, II, III };

struct Form12LookupInputs {
    double d = 0, s = 0;  // bar diameter and spacing, mm
    double grade = 0;     // N of CN
    double thickness = 0; // member, mm
    SteelClass steel = SteelClass::II;
    std::string memberType, environment;
    bool blinding = true;
};

struct Form12LookupResults {
    double fy = 0, es = 0;
    gb50010_2002::Cover cover;
    std::optional<gb50010_2002::ConcreteProps> concrete; // nothing for a grade not in the table
    bool spacingGiven = false;                           // s > 0: area and weight to show
    double as = 0, weight = 0;                           // mm² per metre, kg/m of one bar
    double ratio = 0, rhoMin = 0, xib = 0;               // As/(b·h) %, %, ξb
};

// Says the missing C25, an unknown grade and a spacing of 0 in this order; refuses a
// thickness of 0. The current edition takes the steels HPB300, HRB335, HRB400 for the classes,
// the covers of 8.2.1, ρmin of 8.5.1 with GB 55008-2021 4.4.6 and ξb of 6.2.7-1, and says a
// grade below C25 (GB 55008-2021 2.0.2).
Form12LookupResults form12LookUp(const Form12LookupInputs& in, Edition edition, Notices& said);

struct Form12CentroidInputs {
    double n1 = 0, n2 = 0, n3 = 0; // kN
    double x2 = 0, x3 = 0, y2 = 0; // mm; y2 held in single precision
};

struct Form12Centroid {
    double x = 0, y = 0; // mm
};

// Refuses loads that sum to 0.
Form12Centroid form12Centroid(const Form12CentroidInputs& in);

} // namespace daimo
