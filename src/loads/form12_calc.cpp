#include "loads/form12_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2010/cover.h"
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/materials.h"

#include <array>

namespace daimo {
namespace {

namespace gb = gb50010_2002;

constexpr double pi1000 = 3141.5926;     // π × 1000 bars per metre
constexpr double undergroundCover = 50;  // mm
constexpr double steelDensity = 7.85e-6; // kg/mm³ for the weight of a bar per metre

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& items,
                                   std::string_view s) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i] == s) return i;
    return std::nullopt;
}

constexpr std::array<std::string_view, 4> classes{"一", "二a", "二b", "三"};
constexpr std::array<std::string_view, 3> tabulatedTypes{"板、墙", "梁", "柱"};
constexpr std::array<std::string_view, 5> currentClasses{"一", "二a", "二b", "三a", "三b"};

} // namespace

gb::Cover form12Cover(std::string_view type, std::string_view cls, double grade, bool blinding) {
    if (type == "基础") return {gb::foundationCover(blinding)};
    if (type == "地下工程") return {undergroundCover};
    const auto row = indexOf(tabulatedTypes, type);
    const auto k = indexOf(classes, cls);
    if (!row || !k) return {};
    return gb::minimumCover(static_cast<gb::CoverMember>(*row), static_cast<gb::Environment>(*k),
                            grade);
}

gb::Cover form12CoverCurrent(std::string_view type, std::string_view cls, double grade,
                             bool blinding) {
    namespace now = gb50010_2010;
    if (type == "基础") return {now::foundationCover(blinding)};
    if (type == "地下工程") return {undergroundCover};
    const auto row = indexOf(tabulatedTypes, type);
    const auto k = indexOf(currentClasses, cls);
    if (!row || !k) return {};
    const auto member = *row == 0 ? now::CoverMember::SlabWall : now::CoverMember::BeamColumn;
    return {now::minimumCover(member, static_cast<now::Environment>(*k), grade)};
}

Form12LookupResults form12LookUp(const Form12LookupInputs& in, Edition edition, Notices& said) {
    const bool current = edition == Edition::Current;
    // Steel of the chosen class.
    Form12LookupResults out;
    if (current) {
        const auto steel = gb50010_2010::steelTable(in.steel == SteelClass::I     ? "HPB300"
                                                    : in.steel == SteelClass::III ? "HRB400"
                                                                                  : "HRB335");
        out.fy = steel->fy;
        out.es = steel->es;
    } else {
        const auto steel = gb::steelTable(in.steel == SteelClass::I     ? "HPB235"
                                          : in.steel == SteelClass::III ? "HRB400"
                                                                        : "HRB335");
        out.fy = steel->fy;
        out.es = steel->es;
    }

    // Minimum cover; where the table asks for C25 the lookup goes on without one.
    if (current) {
        out.cover = form12CoverCurrent(in.memberType, in.environment, in.grade, in.blinding);
        if (in.grade < 25)
            said.say("钢筋混凝土构件的混凝土强度等级不应低于C25（GB 55008-2021第2.0.2条）",
                     "输入有误");
    } else {
        out.cover = form12Cover(in.memberType, in.environment, in.grade, in.blinding);
        if (out.cover.needsC25) said.say("非一类环境，混凝土强度等级至少C25", "输入有误");
    }

    // Concrete values; an unknown grade goes on with ft and β1 as 0.
    out.concrete = gb::concreteTable(in.grade);
    if (!out.concrete) said.say("请正确输入强度等级", "输入有误");
    const double ftv = out.concrete ? out.concrete->ft : 0;
    const double beta1 = out.concrete ? out.concrete->beta1 : 0;

    // Bars per metre and the weight of one bar; a spacing of 0 leaves both fields alone.
    out.spacingGiven = !(in.s <= 0);
    if (!out.spacingGiven) {
        said.say("请正确输入钢筋距离", "输入有误");
    } else {
        out.as = (in.d / 2) * (in.d / 2) * pi1000 / in.s;
        out.weight = steelDensity * (in.d / 2) * (in.d / 2) * pi1000;
        requireShowable(out.as);
        requireShowable(out.weight);
    }

    // Ratio on the whole section b·h, as ρmin of 9.5.1 is defined.
    out.ratio = 0.1 * checkedDiv(out.as, in.thickness, "构件厚为0，无法计算配筋率");
    if (current) {
        out.rhoMin =
            single(in.memberType == "板、墙" ? gb50010_2010::slabMinimumRatio(ftv, out.fy)
                                             : gb50010_2010::flexuralMinimumRatio(ftv, out.fy));
        out.xib = single(gb50010_2010::limitCompressionRatio(beta1, out.fy, in.grade, out.es));
    } else {
        out.rhoMin = single(gb::flexuralMinimumRatio(ftv, out.fy));
        out.xib = single(gb::limitCompressionRatio(beta1, out.fy, in.grade, out.es));
    }
    return out;
}

Form12Centroid form12Centroid(const Form12CentroidInputs& in) {
    const double sum = in.n1 + in.n2 + in.n3;
    Form12Centroid out;
    out.x = checkedDiv(in.x2 * in.n2 + in.x3 * in.n3, sum, "N1+N2+N3为0，无法计算形心");
    out.y = checkedDiv(in.y2 * in.n2, sum, "N1+N2+N3为0，无法计算形心");
    return out;
}

} // namespace daimo
