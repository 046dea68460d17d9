#include "members/form10_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/geometry/centroid.h"

#include <initializer_list>

namespace daimo {

const char* const form10Warning = "警告,你输入有误,请重新输入";
const char* const form10WarningTitle = "  !  !  !";

namespace {

bool anyNegative(std::initializer_list<double> values) {
    for (double v : values)
        if (v < 0) return true;
    return false;
}

Form10Results rejected(Notices& said) {
    said.say(form10Warning, form10WarningTitle, Icon::None);
    Form10Results out;
    out.rejected = true;
    return out;
}

geometry::Point centroidOf(const geometry::FirstMoments& s) {
    const auto c = geometry::centroid(s);
    if (!c) cannotProceed("截面面积为0，无法计算形心");
    return *c;
}

} // namespace

Form10Results form10CentroidL(const Form10Inputs& in, Notices& said) {
    if (anyNegative({in.x1, in.x2, in.y1, in.y2})) return rejected(said);
    const geometry::Point c = centroidOf(geometry::lSection(in.x1, in.x2, in.y1, in.y2));
    return {false, c.x, single(c.y)};
}

Form10Results form10CentroidT(const Form10Inputs& in, Notices& said) {
    if (anyNegative({in.x1, in.x2, in.y1, in.y2, in.y3})) return rejected(said);
    const geometry::Point c = centroidOf(geometry::tSection(in.x1, in.x2, in.y1, in.y2, in.y3));
    return {false, c.x, single(c.y)};
}

Form10Results form10CentroidCross(const Form10Inputs& in, Notices& said) {
    if (anyNegative({in.x1, in.x2, in.x3, in.y1, in.y2, in.y3})) return rejected(said);
    const geometry::Point c =
        centroidOf(geometry::crossSection(in.x1, in.x2, in.x3, in.y1, in.y2, in.y3));
    return {false, c.x, single(c.y)};
}

Form10Results form10CentroidZ(const Form10Inputs& in, Notices& said) {
    if (anyNegative({in.x1, in.x2, in.x3, in.y1, in.y2, in.y3})) return rejected(said);
    const geometry::Point c =
        centroidOf(geometry::zSection(in.x1, in.x2, in.x3, in.y1, in.y2, in.y3));
    return {false, c.x, single(c.y)};
}

} // namespace daimo
