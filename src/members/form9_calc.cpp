#include "members/form9_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/bar_spacing.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/materials.h"

#include <algorithm>

#include <cmath>

namespace daimo {

const char* const form9BadInput = "请正确输入";
const char* const form9BadInputTitle = "输入数据有误";

namespace {

// The steel of a grade class 1, 2, 3 (一级, 二级, 三级 as engineers say) in each edition.
double classStrength(int cls, Edition edition) {
    static constexpr const char* names2002[] = {"HPB235", "HRB335", "HRB400"};
    static constexpr const char* namesNow[] = {"HPB300", "HRB335", "HRB400"};
    if (edition == Edition::Current)
        return std::min(gb50010_2010::steelTable(namesNow[cls - 1])->fy,
                        gb50010_2010::transverseFyCap);
    return gb50010_2002::steelTable(names2002[cls - 1])->fy;
}

// Strength of a grade list text " I", "II", "III" (leading blanks ignored); 0 for any other.
double gradeStrength(const std::string& text, Edition edition) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::string grade = first == std::string::npos ? "" : text.substr(first);
    if (grade == "I") return classStrength(1, edition);
    if (grade == "II") return classStrength(2, edition);
    if (grade == "III") return classStrength(3, edition);
    return 0;
}

} // namespace

Form9BeamResults form9BeamBars(const Form9BeamInputs& in) {
    namespace code = gb50010_2002;
    const double st = code::topBarSpacing(in.d), sb = code::bottomBarSpacing(in.d);
    const auto top = code::barsInWidth(in.b, in.c, in.d, st);
    if (!top) cannotProceed(form9BadInput, form9BadInputTitle);
    const double n1 = roundTowardZero(*top);
    const auto bottom = code::barsInWidth(in.b, in.c, in.d, sb);
    if (!bottom) cannotProceed(form9BadInput, form9BadInputTitle);
    const double n2 = roundTowardZero(single(*bottom));
    return {n1, n2, st};
}

double form9ColumnBars(const Form9ColumnInputs& in) {
    const auto n = gb50010_2002::barsInWidth(in.b, in.c, in.d, gb50010_2002::columnMinSpacing);
    if (!n) cannotProceed("钢筋直径d加50为0，无法计算");
    return single(*n);
}

double form9Transverse(const Form9TransverseInputs& in, Edition edition) {
    double fyv = classStrength(in.ds <= 10 ? 1 : 2, edition);
    if (const double grade = gradeStrength(in.stirrupGrade, edition)) fyv = grade;
    const double fy = gradeStrength(in.hangerGrade, edition);
    const double asv = 2 * in.ns * form9Pi * in.ds * in.ds / 4; // stirrups on both sides
    const double ash = 2 * in.nh * form9Pi * in.dh * in.dh / 4; // two legs per hanger bar
    return (fyv * asv + fy * ash * std::sin(in.alpha * form9Pi / 180)) / 1000;
}

Form9RampResults form9Ramp(const Form9RampInputs& in, Notices& said) {
    if (in.h2 > in.h1 && in.x > 0 && in.l > 0) return {true, in.h1 + (in.h2 - in.h1) * in.x / in.l};
    said.say(form9BadInput, form9BadInputTitle);
    return {false, 0};
}

double form9Interpolate(const Form9InterpolationInputs& in) {
    if (!in.x1 || !in.y1 || !in.x2 || !in.y2 || !in.xc)
        cannotProceed(form9BadInput, form9BadInputTitle);
    const auto dy = (*in.xc - *in.x1) * (*in.y2 - *in.y1);
    const double y = *in.y1 + checkedDiv(dy, *in.x2 - *in.x1, form9BadInput);
    return single(y);
}

} // namespace daimo
