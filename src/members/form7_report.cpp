// The calculation report of the eccentrically compressed column.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/eccentric.h"
#include "members/form7_calc.h"

namespace daimo {

std::string form7Report(const Form7Inputs& in, const Form7Results& out) {
    namespace code = gb50010_2002;
    const double n = in.n, m = in.m, v = in.v, b = in.b, h = in.h, lo = in.lo, c = in.grade;
    const double fy = in.fy, fyv = in.fyv, s = in.s, cv = in.cover;
    const double h0 = out.h0, as0 = out.as0, fck = out.fck, ft = out.ft, chi = out.chi;
    const double xi0 = out.xi0, xib = out.xib, zeta1Raw = out.zeta1Raw, zeta1 = out.zeta1;
    const double zeta2Raw = out.zeta2Raw, zeta2 = out.zeta2, e0 = out.e0, ei = out.ei;
    const double etaRaw = out.etaRaw, gyration = out.gyration, eta = out.eta, e = out.e;
    const double xi = out.xi, as = out.as, lambdaRaw = out.lambdaRaw, lambda = out.lambda;
    const double asv = out.asv;
    const bool large = out.large, slenderSmall = out.slenderSmall, stocky = out.stocky;
    const std::string A = numText(as0), B1 = formatNumber(out.beta1, 2);
    const std::string ES = numText(code::barEs);
    const std::string N = numText(n), M = numText(m), V = singleText(v), H0 = numText(h0),
                      FC = numText(out.fc);
    const std::string B = numText(b), H = numText(h), Lo = numText(lo);
    ReportBuilder r(59);
    r.line(1, "                柱 偏 心 受 压 计 算 书");
    r.line(2, "条件：混凝土强度等级为C", in.gradeText, "，fc=", FC,
           "N/mm" + sup2 + "，fck=", numText(fck), "N/mm" + sup2 + "，ft=", numText(ft),
           "N/mm" + sup2);
    r.line(3, "      纵筋强度设计值fy=", numText(fy),
           "N/mm" + sup2 + "；箍筋强度设计值fyv=", numText(fyv),
           "N/mm" + sup2 + "；箍筋间距S=", numText(s), "mm；保护层厚度=", numText(cv), "mm");
    r.line(4, "      柱宽 b=", in.widthText, "mm，柱高 h=", in.depthText, "mm，ho=", H0, "mm；");
    r.line(5, "      柱弯距设计值 M=", M, "kN.m，轴力设计值 N=", N, "kN；");
    r.line(6, "      执行规范《混凝土结构设计规范 50010-2002》，以下简称 规范   ");
    r.line(7, "计算  1、正截面计算：");
    r.line(8, "         根据规范公式7.3.4-1，按对称截面配筋方式");
    r.line(9, "         N =α" + sub1 + "fc b χ");
    r.line(10, "         χ=N÷(α" + sub1 + "fc b)=", N, "×10" + sup3 + "÷(1×", FC, "×", B,
           ")=", formatNumber(chi, 0), "mm");
    r.line(11, "         ξ=χ/ho =", formatNumber(chi, 2, true), "÷", H0, "=", formatNumber(xi0, 4));
    r.line(12, "         根据规范公式7.1.4");
    if (c > 50)
        r.line(13, "         ξb=", B1, "÷{1+", numText(fy), "÷[", ES, "×(0.0033-<", numText(c),
               "-50>×10" + supMinus5 + ")]}=", formatNumber(xib, 4));
    else
        r.line(13, "         ξb=", B1, "÷[1+", numText(fy), "÷(", ES,
               "×0.0033)]=", formatNumber(xib, 4));
    r.line(14, large ? "         ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
    r.line(15, "         根据规范公式7.3.10，");
    r.line(16,
           "         ζ1=" + formatNumber(code::zeta1Factor, 1) +
               " fc A/N=" + formatNumber(code::zeta1Factor, 1) + "×",
           FC, "×", B, "×", H, "/(", N, "×10" + sup3 + ")=", formatNumber(zeta1Raw, 2));
    if (zeta1Raw > 1)
        r.line(17, "         ζ1 > 1，取ζ1 =1");
    else if (zeta1Raw < 1)
        r.line(17, "         ");
    r.line(18,
           "         ζ2=" + numText(code::zeta2Base) + "-" + formatNumber(code::zeta2Slope, 2) +
               "×Lo/h =" + numText(code::zeta2Base) + "-" + formatNumber(code::zeta2Slope, 2) + "×",
           Lo, "/", H, "=", formatNumber(zeta2Raw, 2));
    if (slenderSmall)
        r.line(19, "          lo / h = ", formatNumber(lo / h, 2),
               " < " + numText(code::zeta2Slenderness) + "，取ζ2 =1");
    r.line(20, "         根据规范公式7.3.4-4");
    r.line(21, "         eo = M / N =", M, "/", N, "×10" + sup3 + " = ", formatNumber(e0, 0), "mm");
    r.line(22, "         ei = eo + ea = ", formatNumber(ei, 0), "mm");
    r.line(23, "         η= 1+(Lo/h)" + sup2 + "ζ1ζ2/(" + numText(code::etaFactor) + "×ei/ho)");
    r.line(24, "           = 1+(", Lo, "/", H, ")" + sup2 + "×", formatNumber(zeta1, 2), "×",
           formatNumber(zeta2, 2), "/(" + numText(code::etaFactor) + "×", formatNumber(ei, 2), "/",
           H0, ")");
    r.line(25, "           = ", formatNumber(etaRaw, 2));
    if (stocky) {
        r.line(26,
               "         回转半径i=(I/A)" + halfPower + "=(bh" + sup3 + "/12bh)" + halfPower +
                   "=(h" + sup2 + "/12)" + halfPower +
                   "=0.289h="
                   "0.289×",
               H, "=", formatNumber(gyration, 2), "mm");
        r.line(27, "         lo / i=", Lo, "÷", formatNumber(gyration, 2), " =",
               formatNumber(lo / gyration, 2),
               "< " + numText(code::etaSlenderness) + "，取η = 1.0");
    }
    r.line(28, "         根据规范公式7.3.4-3");
    r.line(29, "         e =ηei + h / 2 - α =", formatNumber(eta, 2), "×", formatNumber(ei, 2), "+",
           H);
    r.append(29, "/2 -", A, " =", formatNumber(e, 0), "mm");
    if (large) {
        r.line(30, "         根据规范公式7.3.4-2得");
        r.line(31, "         As = Ne- α" + sub1 + "fc b χ( ho - χ/2 ) ÷ [fy ( ho - αs`)]");
        r.line(32, "            =[", N, "×10" + sup3 + "×", formatNumber(e, 0), "-1.0×", FC, "×", B,
               "×", formatNumber(chi, 0), "×(", H0, "-", formatNumber(chi, 0), "/2)]÷[",
               numText(fy), "×(", H0, "-", numText(as0), ")]");
        r.line(33, "            =", formatNumber(as, 0), "mm" + sup2);
    } else {
        r.line(30, "         ξ=(N-ξb α1fc bho)/{(N e-" + formatNumber(code::smallXiFactor, 2) +
                       "α1 fc b ho" + sup2 +
                       ")/[(β1-ξb)(ho-αs`)]+α1 "
                       "fc b ho}+ξb ");
        r.line(31, "           =(", N, "×10" + sup3 + "-", formatNumber(xib, 2), "×1×", FC, "×", B,
               "×", H0, ")/{(", N, "×10" + sup3 + "×", formatNumber(e, 0),
               "-" + formatNumber(code::smallXiFactor, 2) + "×1×", FC, "×", B, "×", H0,
               sup2 + ")/[(", B1, "-", formatNumber(xib, 2), ")×(", H0, "-" + A + ")]+1×", FC, "×",
               B, "×", H0, "}+", formatNumber(xib, 2));
        r.line(32, "           =", formatNumber(xi, 2));
        r.line(33, "         根据规范公式7.3.4-7");
        r.line(34, "         As = [Ne - ξ(1-0.5ξ)α1 fc b ho" + sup2 + "]/[fy(ho-αs`)]");
        r.line(35, "            = [", N, "×10" + sup3 + "×", formatNumber(e, 0), "-",
               formatNumber(xi, 2), "×(1-0.5×", formatNumber(xi, 2), ")×1×", FC, "×", B, "×", H0,
               sup2 + "]/[", numText(fy), "×(", H0, "-" + A + ")]");
        r.line(36, "            = ", formatNumber(as, 0), "mm" + sup2);
    }
    r.line(37, "      2、斜截面计算：");
    r.line(38, "         根据规范公式7.5.12");
    r.line(39, "         剪跨比λ= M /( V ho) =", M, "/(", V, "×", H0,
           "×10" + supMinus3 + ")= ", formatNumber(lambdaRaw, 2));
    if (lambdaRaw < 1)
        r.line(40, "         λ < " + numText(code::shearSpanMin) +
                       "取λ= " + numText(code::shearSpanMin));
    else if (lambdaRaw > 3)
        r.line(40, "         λ > " + numText(code::shearSpanMax) +
                       " 取λ= " + numText(code::shearSpanMax));
    if (out.nShear < n) {
        // 7.5.12: N above 0.3·fc·A takes 0.3·fc·A.
        if (r.at(40).empty())
            r.line(40, "         ");
        else
            r.append(40, "；");
        r.append(40, "N > " + formatNumber(code::shearAxialCap, 1) + "fc A=",
                 formatNumber(out.nShear, 1),
                 "kN，取N=" + formatNumber(code::shearAxialCap, 1) + "fc A");
    }
    r.line(41, "         Asv = [V-" + numText(code::shearConcreteFactor) + "ft b ho/(λ+1)-" +
                   formatNumber(code::shearAxialFactor, 2) + "N]×s/(fyv×ho)");
    r.line(42, "             = [", V, "×10" + sup3 + "-" + numText(code::shearConcreteFactor) + "×",
           numText(ft), "×", B, "×", H0, "/(", numText(lambda),
           "+1)-" + formatNumber(code::shearAxialFactor, 2) + "×", numText(out.nShear),
           "×10" + sup3 + "]×", numText(s), "/(", numText(fyv), "×", H0, ")");
    r.line(43, "             =", formatNumber(asv, 0), "mm" + sup2);
    if (asv <= 0)
        r.line(44, "         根据规范公式7.5.13,无需考虑斜截面计算");
    else
        r.line(44, "         所需箍筋面积Asv=", formatNumber(asv, 0), "mm" + sup2);
    return r.text();
}

} // namespace daimo
