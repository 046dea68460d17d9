#include "basement/crack_texts.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50009_2012/combination.h"
#include "design/gb50010_2002/flexure.h"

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

std::string psiBoundText(const gb::CrackResult& cr) {
    if (cr.compressed) return "，σsk<0，钢筋不受拉，取ωmax=0";
    switch (cr.psiBound) {
    case gb::PsiBound::Low:
        return "，ψ<" + formatNumber(gb::psiLow, 1) + "，取ψ=" + formatNumber(gb::psiLow, 1);
    case gb::PsiBound::High:
        return "，ψ>" + formatNumber(gb::psiHigh, 1) + "，取ψ=" + formatNumber(gb::psiHigh, 1);
    case gb::PsiBound::None:
        break;
    }
    return "";
}

std::string coverBoundText(const gb::CrackResult& cr) {
    if (!cr.coverRaised) return "";
    const std::string floor = numText(gb::coverFloor);
    return "，c<" + floor + "mm，取c=" + floor + "mm";
}

std::string psiBoundText(const gb50010_2010::CrackResult& cr) {
    namespace now = gb50010_2010;
    if (cr.compressed) return "，σsq<0，钢筋不受拉，取ωmax=0";
    switch (cr.psiBound) {
    case now::PsiBound::Low:
        return "，ψ<" + formatNumber(now::psiLow, 1) + "，取ψ=" + formatNumber(now::psiLow, 1);
    case now::PsiBound::High:
        return "，ψ>" + formatNumber(now::psiHigh, 1) + "，取ψ=" + formatNumber(now::psiHigh, 1);
    case now::PsiBound::None:
        break;
    }
    return "";
}

std::string coverBoundText(const gb50010_2010::CrackResult& cr) {
    namespace now = gb50010_2010;
    switch (cr.coverBound) {
    case now::CoverBound::Raised:
        return "，cs<" + numText(now::coverFloor) + "mm，取cs=" + numText(now::coverFloor) + "mm";
    case now::CoverBound::Capped:
        return "，cs>" + numText(now::coverCeiling) + "mm，取cs=" + numText(now::coverCeiling) +
               "mm";
    case now::CoverBound::None:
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
    return *width <= gb::crackLimit;
}

} // namespace daimo
