// The calculation report of the doubly reinforced section.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "members/form20_calc.h"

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

} // namespace daimo
