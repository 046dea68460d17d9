#include "basement/crack_texts.h"

#include "app/numbers.h"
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

std::string decimalText(double x) {
    std::string t = numText(x);
    if (t.rfind('.', 0) == 0) return "0" + t;
    if (t.rfind("-.", 0) == 0) return "-0" + t.substr(1);
    return t;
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

std::string ultimateStrainText(double grade) {
    if (grade <= gb::epsCuGrade) return decimalText(gb::epsCu0);
    return "(" + decimalText(gb::epsCu0) + "-<" + numText(grade) + "-50>×0.00001)";
}

} // namespace daimo
