// The calculation report of the doubly reinforced section.
#include "members/form20_calc.h"

#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb55008_2021/concrete.h"

namespace daimo {
namespace {

constexpr int reportSlots = 76;

} // namespace

std::string form20Report(const Form20Inputs& in, const Form20Results& out) {
    const double b = in.b, h = in.h, as = in.as, asc = in.asc, C = in.grade, fy = in.fy;
    const double M = in.m, n = in.n, d = in.d;
    const double fc = out.fc, ft = out.ft, alpha1 = out.alpha1, h0 = out.h0, as1 = out.as1;
    const double m1 = out.m1, xib = out.xib, xibH0 = out.xibH0, x = out.x, as22 = out.as22;
    const double as2 = out.as2, rho = out.rho;
    const bool caseA = out.caseA, caseB = out.caseB;
    ReportBuilder r(reportSlots);
    r.line(1, "                    计 算 书");
    r.line(3, "条件：混凝土强度等级为C", numText(C), "，fc=", numText(fc),
           "N/mm" + sup2 + "，ft=", numText(ft), "N/mm" + sup2 + "，");
    r.line(4, "      纵筋强度设计值fy=", numText(fy), "N/mm" + sup2 + "，");
    r.line(5, "      梁截面：b=", numText(b), "mm，h=", numText(h), "mm，受拉区αs=", numText(as),
           "mm，受压区αs`=", numText(asc), "mm，ho=", numText(h0), "mm，");
    r.line(6, "      设计弯矩M=", numText(M), "kN.m，受压区已经配筋", numText(n), "φ",
           singleText(d), "，按双筋截面计算。    ");
    r.line(7, "计算：");
    r.line(8, "   1、验算适用条件：");
    r.line(9, "      受压钢筋面积As1=", formatNumber(as1, 0), "mm" + sup2);
    r.line(10, "      承担部分弯矩M1=M-fy×As1×(ho-αs`)=", numText(1000000 * M), "-", numText(fy),
           "×", formatNumber(as1, 0), "×(", numText(h0), "-", numText(asc), ")");
    r.line(11, "                    =", numText(m1), "N.mm");
    const std::string beta1 = withLeadingZero(numText(out.beta1)), es = numText(form20Es);
    if (C > 50)
        r.line(12, "      ξb=", beta1, "÷{1+", numText(fy), "÷[", es, "×(0.0033-<", numText(C),
               "-50>×0.00001)]}《砼》规公式7.1.4");
    else
        r.line(12, "      ξb=", beta1, "÷[1+", numText(fy), "÷(", es, "×0.0033)]《砼》规公式7.1.4");
    r.line(13, "         =", formatNumber(xib, 4), "     ");
    r.line(14, "      ξb×ho=", formatNumber(xibH0, 0), "mm，2αs`=2×", numText(asc), "=",
           numText(2 * asc), "mm");
    r.line(15, "       x=ho-√(ho" + sup2 + "-2×M1/α1/fc/b)   《砼》规公式7.2.1-1");
    r.line(16, "        = ", numText(h0), "-√(", numText(h0), sup2 + "-2×", numText(m1), "/",
           numText(alpha1), "/", numText(fc), "/", numText(b), ")  ");
    r.line(17, "        =", formatNumber(out.xBeforeRaise, 0), "mm");
    if (caseA) {
        r.line(18, "      x < 2αs`，为保证受压钢筋达到抗压强度设计值，取x=2αs`=", numText(2 * asc),
               "mm");
        r.line(19, "   2、计算受拉钢筋面积As2：");
        r.line(20, "      As2=M/[fy×(ho-αs`)]= ", numText(M), "×1000000/[", numText(fy), "×(",
               numText(h0), "-", numText(asc), ")] ");
        r.line(21, "         =", formatNumber(as2, 0), "mm" + sup2);
        r.line(26, "      配筋率ρ=", formatNumber(rho, 2), "%");
    } else if (caseB) {
        r.line(18, "      2αs`≤x <ξ 满足要求！");
        r.line(19, "   2、计算受拉钢筋面积As2：");
        r.line(20, "      受拉钢筋分为两部分As21与As22；");
        r.line(21, "      受拉钢筋与受压钢筋强度相同，∴As21= As1=", formatNumber(as1, 0),
               "mm" + sup2);
        r.line(22, "      As22=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
        r.line(23, "          =", numText(alpha1), "×", numText(fc), "× ", numText(b), "×",
               formatNumber(x, 0), "/", numText(fy));
        r.line(24, "          =", formatNumber(as22, 0), "mm" + sup2);
        r.line(25, "      As2=As21+As22=", formatNumber(as1, 0), "+", formatNumber(as22, 0), "=",
               formatNumber(as2, 0), "mm" + sup2);
        r.line(26, "      配筋率ρ=", formatNumber(rho, 2), "%");
    }
    return r.text();
}

// The calculation report of the doubly reinforced section by the current codes.
namespace {

const std::string code = "《混规》";

} // namespace

std::string form20ReportCurrent(const Form20Inputs& in, const Form20Results& out) {
    const double b = in.b, h = in.h, as = in.as, asc = in.asc, C = in.grade, fy = in.fy;
    const double M = in.m, h0 = out.h0, fc = out.fc, alpha1 = out.alpha1, fyc = out.fyc;
    const std::string n2 = "N/mm" + sup2, mm2 = "mm" + sup2;
    ReportBuilder r(reportSlots);
    r.line(1, "                    计 算 书");
    r.line(2, "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    r.line(3, "条件：混凝土强度等级为C", numText(C), "，fc=", numText(fc), n2,
           "，ft=", numText(out.ft), n2, "，");
    r.line(4, "      纵筋强度设计值fy=", numText(fy), n2, "，fy'=", numText(fyc), n2, "，");
    r.line(5, "      梁截面：b=", numText(b), "mm，h=", numText(h), "mm，受拉区αs=", numText(as),
           "mm，受压区αs`=", numText(asc), "mm，ho=", numText(h0), "mm，");
    r.line(6, "      设计弯矩M=", numText(M), "kN.m，受压区已经配筋", numText(in.n), "φ",
           singleText(in.d), "，按双筋截面计算。");
    if (C < gb55008_2021::minReinforcedGrade)
        r.line(7, "      混凝土强度等级低于C", numText(gb55008_2021::minReinforcedGrade),
               "，不满足GB 55008-2021第2.0.2条");
    r.line(8, "计算：");
    r.line(9, "   1、验算适用条件：");
    r.line(10, "      受压钢筋面积As'=", formatNumber(out.as1, 0), mm2);
    r.line(11, "      M1=M-fy'×As'×(ho-αs`)=", numText(1000000 * M), "-", numText(fyc), "×",
           formatNumber(out.as1, 0), "×(", numText(h0), "-", numText(asc), ")=", numText(out.m1),
           "N.mm  ", code, "式6.2.10-1");
    r.line(12, "      ξb=β1/[1+fy/(Es×εcu)]=", withLeadingZero(numText(out.beta1)), "/[1+",
           numText(fy), "/(", numText(out.es), "×",
           withLeadingZero(numText(gb50010_2010::ultimateStrain(C))),
           ")]=", formatNumber(out.xib, 4), "  ", code, "式6.2.7-1");
    r.line(13, "      ξb×ho=", formatNumber(out.xibH0, 0), "mm，2αs`=2×", numText(asc), "=",
           numText(2 * asc), "mm");
    r.line(14, "       x=ho-√(ho" + sup2 + "-2×M1/(α1×fc×b))=", numText(h0), "-√(", numText(h0),
           sup2 + "-2×", numText(out.m1), "/(", numText(alpha1), "×", numText(fc), "×", numText(b),
           "))=", formatNumber(out.xBeforeRaise, 0), "mm");
    if (out.caseA) {
        r.line(15, "      x < 2αs`，取x=2αs`=", numText(2 * asc), "mm，", code, "6.2.14");
        r.line(16, "   2、计算受拉钢筋面积As：");
        r.line(17, "      As=M/[fy×(ho-αs`)]=", numText(M), "×10^6/[", numText(fy), "×(",
               numText(h0), "-", numText(asc), ")]=", formatNumber(out.as2, 0), mm2, "  ", code,
               "式6.2.14");
    } else if (out.caseB) {
        r.line(15, "      2αs`≤x≤ξb×ho，满足", code, "式6.2.10-3、6.2.10-4");
        r.line(16, "   2、计算受拉钢筋面积As：");
        r.line(17, "      As=(α1×fc×b×x+fy'×As')/fy=(", numText(alpha1), "×", numText(fc), "×",
               numText(b), "×", formatNumber(out.x, 0), "+", numText(fyc), "×",
               formatNumber(out.as1, 0), ")/", numText(fy), "=", formatNumber(out.as2, 0), mm2,
               "  ", code, "式6.2.10-2");
    }
    if (out.caseA || out.caseB) {
        r.line(18, "      配筋率ρ=As/(b×ho)=", formatNumber(out.rho, 2), "%");
        r.line(19, "      ρmin=max(", formatNumber(gb50010_2010::minFlexuralRatio, 2), "%，",
               numText(gb50010_2010::flexuralRatioFactor), "ft/fy)=", formatNumber(out.rhoMin, 3),
               "%，As,min=ρmin×b×h=", formatNumber(out.asMin, 0), mm2,
               out.as2 < out.asMin ? "＞As，按最小配筋率配筋" : "≤As", "  ", code,
               "8.5.1、GB 55008-2021第4.4.6条");
    }
    return r.text();
}

} // namespace daimo
