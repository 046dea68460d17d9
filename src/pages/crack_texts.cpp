#include "pages/crack_texts.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50009_2012/combination.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2010/crack.h"

namespace daimo {

namespace gb = gb50010_2002;

std::string bondText(double nu) {
    const char* kind = nu == gb::ribbedNu ? "带肋" : "光面";
    return std::string("         ") + kind + "钢筋的相对粘结特性系数          υ ＝ " +
           formatNumber(nu, 1);
}

std::string deqText(const std::string& d, double nu) {
    if (nu == gb::ribbedNu) return d;
    return "(" + d + "/" + formatNumber(nu, 1) + ")";
}

namespace {

// The stress and cover symbols of each edition's formula and the bounds it puts on them.
struct CrackTerms {
    const char* stress;
    const char* cover;
    double psiLow, psiHigh, coverFloor, coverCeiling;
};

CrackTerms termsOf(Edition edition) {
    namespace now = gb50010_2010;
    if (edition == Edition::Current)
        return {"σsq", "cs", now::psiLow, now::psiHigh, now::coverFloor, now::coverCeiling};
    return {"σsk", "c", gb::psiLow, gb::psiHigh, gb::coverFloor, 0};
}

} // namespace

std::string psiBoundText(const common::CrackResult& cr, Edition edition) {
    const CrackTerms t = termsOf(edition);
    if (cr.compressed) return std::string("，") + t.stress + "<0，钢筋不受拉，取ωmax=0";
    switch (cr.psiBound) {
    case common::PsiBound::Low:
        return "，ψ<" + formatNumber(t.psiLow, 1) + "，取ψ=" + formatNumber(t.psiLow, 1);
    case common::PsiBound::High:
        return "，ψ>" + formatNumber(t.psiHigh, 1) + "，取ψ=" + formatNumber(t.psiHigh, 1);
    case common::PsiBound::None:
        break;
    }
    return "";
}

std::string coverBoundText(const common::CrackResult& cr, Edition edition) {
    const CrackTerms t = termsOf(edition);
    const std::string c = t.cover;
    switch (cr.coverBound) {
    case common::CoverBound::Raised:
        return "，" + c + "<" + numText(t.coverFloor) + "mm，取" + c + "=" + numText(t.coverFloor) +
               "mm";
    case common::CoverBound::Capped:
        return "，" + c + ">" + numText(t.coverCeiling) + "mm，取" + c + "=" +
               numText(t.coverCeiling) + "mm";
    case common::CoverBound::None:
        break;
    }
    return "";
}

std::string currentEditionLine(bool airDefence) {
    std::string line =
        "按现行规范：GB 50010-2010(2015年版)、GB 50009-2012、GB 55001-2021、GB 55008-2021";
    if (airDefence) line += "、GB 50038-2005";
    return line;
}

void checkSurchargePsiQ(double psiQ) {
    if (!gb50009_2012::isQuasiPermanentFactor(psiQ))
        cannotProceed("地面堆载准永久值系数ψq应在0～1之间", "准永久值系数输入有误");
}

std::string ultimateStrainText(double grade) {
    if (grade <= gb::epsCuGrade) return withLeadingZero(numText(gb::epsCu0));
    return "(" + withLeadingZero(numText(gb::epsCu0)) + "-<" + numText(grade) + "-50>×0.00001)";
}

bool widthWithinLimit(double omega) {
    auto width = toNumber(formatNumber(omega, 2));
    if (!width) cannotProceed("裂缝宽度过大，无法判断，请检查实配钢筋", "裂缝宽度");
    return *width <= pages::crackLimit;
}

} // namespace daimo
