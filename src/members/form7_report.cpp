// The calculation report of the eccentrically compressed column.
#include "members/form7_calc.h"

#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/eccentric.h"
#include "design/gb50010_2010/eccentric.h"
#include "design/gb50010_2010/materials.h"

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
    // α1 of 7.1.3: 1 up to C50, printed as the page always has.
    const bool unitBlock = out.alpha1 == 1;
    const std::string A1 = unitBlock ? "1" : formatNumber(out.alpha1, 2);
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
    r.line(10, "         χ=N÷(α" + sub1 + "fc b)=", N, "×10" + sup3 + "÷(" + A1 + "×", FC, "×", B,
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
        r.line(32, "            =[", N, "×10" + sup3 + "×", formatNumber(e, 0),
               "-" + (unitBlock ? "1.0" : A1) + "×", FC, "×", B, "×", formatNumber(chi, 0), "×(",
               H0, "-", formatNumber(chi, 0), "/2)]÷[", numText(fy), "×(", H0, "-", numText(as0),
               ")]");
        r.line(33, "            =", formatNumber(as, 0), "mm" + sup2);
    } else {
        r.line(30, "         ξ=(N-ξb α1fc bho)/{(N e-" + formatNumber(code::smallXiFactor, 2) +
                       "α1 fc b ho" + sup2 +
                       ")/[(β1-ξb)(ho-αs`)]+α1 "
                       "fc b ho}+ξb ");
        r.line(31, "           =(", N, "×10" + sup3 + "-", formatNumber(xib, 2), "×" + A1 + "×", FC,
               "×", B, "×", H0, ")/{(", N, "×10" + sup3 + "×", formatNumber(e, 0),
               "-" + formatNumber(code::smallXiFactor, 2) + "×" + A1 + "×", FC, "×", B, "×", H0,
               sup2 + ")/[(", B1, "-", formatNumber(xib, 2), ")×(", H0, "-" + A + ")]+" + A1 + "×",
               FC, "×", B, "×", H0, "}+", formatNumber(xib, 2));
        r.line(32, "           =", formatNumber(xi, 2));
        r.line(33, "         根据规范公式7.3.4-7");
        r.line(34, "         As = [Ne - ξ(1-0.5ξ)α1 fc b ho" + sup2 + "]/[fy(ho-αs`)]");
        r.line(35, "            = [", N, "×10" + sup3 + "×", formatNumber(e, 0), "-",
               formatNumber(xi, 2), "×(1-0.5×", formatNumber(xi, 2), ")×" + A1 + "×", FC, "×", B,
               "×", H0, sup2 + "]/[", numText(fy), "×(", H0, "-" + A + ")]");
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

// The calculation report of the eccentrically compressed column by the current codes.
std::string form7ReportCurrent(const Form7Inputs& in, const Form7CurrentResults& out) {
    namespace code = gb50010_2010;
    const std::string mm2 = "mm" + sup2, mpa = "N/mm" + sup2;
    const std::string N = numText(in.n), B = numText(in.b), H = numText(in.h), H0 = numText(out.h0),
                      A = numText(out.as0), FC = numText(out.fc), A1 = formatNumber(out.alpha1, 2),
                      FY = numText(in.fy), FYC = numText(out.fyc);
    // The clauses' coefficients as the formulas print them.
    auto c = [](double v) { return withLeadingZero(numText(v)); };
    const std::string ratioLimit = c(code::secondOrderRatioLimit);
    const std::string slendernessLimit =
        numText(code::slendernessBase) + "-" + numText(code::slendernessSlope) + "M1/M2";
    const std::string cmBase = c(code::cmBase), etaNs = numText(code::etaNsFactor);
    const std::string shear = numText(code::shearConcreteFactor), axial = c(code::shearAxialFactor);
    const std::string axialCap = c(code::shearAxialCap);
    ReportBuilder r(60);
    r.line(1, "                柱 偏 心 受 压 计 算 书");
    r.line(2, "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    r.line(3, "条件：混凝土强度等级为C", in.gradeText, "，fc=", FC, mpa, "，ft=", numText(out.ft),
           mpa, "，α1=", A1, "，β1=", formatNumber(out.beta1, 2));
    r.line(4, "      纵筋fy=", FY, mpa, "，fy′=", FYC, mpa, "，Es=", numText(out.es), mpa,
           "；箍筋fyv=", numText(in.fyv), mpa, "；箍筋间距S=", numText(in.s),
           "mm；保护层厚度=", numText(in.cover), "mm");
    r.line(5, "      柱宽 b=", in.widthText, "mm，柱高 h=", in.depthText, "mm，as=as′=", A,
           "mm，ho=", H0, "mm，计算长度lc=", numText(in.lo), "mm");
    r.line(6, "      柱端弯矩设计值 M2=", numText(in.m),
           "kN.m，M1/M2=", withLeadingZero(numText(in.m1Ratio)), "，轴力设计值 N=", N,
           "kN，剪力设计值 V=", singleText(in.v), "kN");
    r.line(7, "计算  1、杆件自身挠曲二阶效应：");
    r.line(8, "         根据GB 50010-2010 6.2.3，i=h/√12=", formatNumber(out.gyration, 2),
           "mm，lc/i=", formatNumber(out.slenderness, 2), "，", slendernessLimit, "=",
           formatNumber(out.slendernessLimit, 2), "，n=N/(fcA)=", formatNumber(out.axialRatio, 3));
    if (out.secondOrder)
        r.line(9, "         M1/M2>", ratioLimit, "、n>", ratioLimit, "或lc/i>", slendernessLimit,
               "，应考虑杆件自身挠曲产生的附加弯矩");
    else
        r.line(9, "         M1/M2≤", ratioLimit, "、n≤", ratioLimit, "且lc/i≤", slendernessLimit,
               "，可不考虑杆件自身挠曲产生的附加弯矩，M=M2");
    r.line(10, "         根据6.2.5，ea=max(", numText(code::eaMin), ",h/", numText(code::eaDivisor),
           ")=", formatNumber(out.ea, 2), "mm");
    if (out.secondOrder) {
        r.line(11, "         根据式6.2.4-2，Cm=", cmBase, "+", c(code::cmSlope),
               "M1/M2=", formatNumber(out.cm, 3),
               out.cm == code::cmBase ? "（不小于" + cmBase + "）" : "");
        r.line(12, "         根据式6.2.4-4，ζc=", c(code::zetaCFactor),
               "fcA/N=", formatNumber(out.zetaCRaw, 3), out.zetaCRaw > 1 ? "，ζc>1，取ζc=1" : "");
        r.line(13,
               "         根据式6.2.4-3，ηns=1+(lc/h)" + sup2 + "ζc/[" + etaNs + "(M2/N+ea)/ho]=1+(",
               numText(in.lo), "/", H, ")" + sup2 + "×", formatNumber(out.zetaC, 3), "/[", etaNs,
               "×(", formatNumber(1000 * in.m / in.n, 2), "+", formatNumber(out.ea, 2), ")/", H0,
               "]=", formatNumber(out.etaNs, 3));
        r.line(14, "         根据式6.2.4-1，Cmηns=", formatNumber(out.cmEtaRaw, 3),
               out.cmEtaRaw < 1 ? "<1.0，取1.0" : "", "，M=CmηnsM2=", formatNumber(out.mDesign, 2),
               "kN.m");
    }
    r.line(15, "      2、正截面计算（6.2.17，对称配筋As=As′）：");
    r.line(16, "         eo=M/N=", formatNumber(out.e0, 2),
           "mm，ei=eo+ea=", formatNumber(out.ei, 2), "mm（式6.2.17-4）");
    r.line(17, "         e=ei+h/2-as=", formatNumber(out.ei, 2), "+", H, "/2-", A, "=",
           formatNumber(out.e, 2), "mm（式6.2.17-3）");
    r.line(18, "         x=N/(α1fcb)=", N, "×10" + sup3 + "/(", A1, "×", FC, "×", B,
           ")=", formatNumber(out.x, 2), "mm（式6.2.17-1）");
    r.line(19, "         ξb=β1/[1+fy/(Esεcu)]=", formatNumber(out.xib, 4),
           "（式6.2.7-1），ξbho=", formatNumber(out.xib * out.h0, 2), "mm");
    r.line(20, out.large ? "         x≤ξbho，为大偏心受压" : "         x>ξbho，为小偏心受压");
    if (out.shallow) {
        r.line(21, "         x<2as′，按6.2.14计算：e′s=ei-h/2+as′=", formatNumber(out.esPrime, 2),
               "mm");
        r.line(22, "         As=As′=Ne′s/[fy(ho-as′)]=", N, "×10" + sup3 + "×",
               formatNumber(out.esPrime, 2), "/[", FY, "×(", H0, "-", A, ")]");
    } else if (out.large) {
        r.line(21, "         As=As′=[Ne-α1fcbx(ho-x/2)]/[fy′(ho-as′)]（式6.2.17-2）");
        r.line(22, "            =[", N, "×10" + sup3 + "×", formatNumber(out.e, 2), "-", A1, "×",
               FC, "×", B, "×", formatNumber(out.x, 2), "×(", H0, "-", formatNumber(out.x, 2),
               "/2)]/[", FYC, "×(", H0, "-", A, ")]");
    } else {
        r.line(21,
               "         ξ=(N-ξbα1fcbho)/{(Ne-" + c(code::smallXiFactor) + "α1fcbho" + sup2 +
                   ")/[(β1-ξb)(ho-as′)]+α1fcbho}+ξb=",
               formatNumber(out.xi, 4), "（式6.2.17-8）");
        r.line(22, "         As=As′=[Ne-ξ(1-0.5ξ)α1fcbho" + sup2 + "]/[fy′(ho-as′)]（式6.2.17-7）");
    }
    r.line(23, "            =", formatNumber(out.asCalc, 0), mm2);
    r.line(24, "      3、纵筋最小配筋率（GB 50010-2010 8.5.1，GB 55008-2021 4.4.6）：");
    r.line(25, "         一侧纵筋ρmin=", formatNumber(100 * code::minSideRatio, 2),
           "%，Asmin=", c(code::minSideRatio), "bh=", formatNumber(out.asMinSide, 0), mm2);
    r.line(26, "         全部纵筋ρmin=", formatNumber(100 * out.minTotal, 2),
           "%，全部纵筋（含中部纵筋）面积不应小于", formatNumber(out.asTotalMin, 0), mm2);
    if (out.asCalc < out.asMinSide)
        r.line(27, "         As<Asmin，取一侧纵筋As=", formatNumber(out.as, 0), mm2);
    else
        r.line(27, "         取一侧纵筋As=", formatNumber(out.as, 0), mm2);
    r.line(28, "      4、斜截面计算（6.3.12）：");
    r.line(29, "         剪跨比λ=M2/(Vho)=", numText(in.m), "/(", singleText(in.v), "×", H0,
           "×10" + supMinus3 + ")=", formatNumber(out.lambdaRaw, 2),
           out.lambdaRaw < code::shearSpanMin
               ? "，λ<" + numText(code::shearSpanMin) + "，取λ=" + numText(code::shearSpanMin)
           : out.lambdaRaw > code::shearSpanMax
               ? "，λ>" + numText(code::shearSpanMax) + "，取λ=" + numText(code::shearSpanMax)
               : "");
    r.line(30, "         ", c(code::shearSectionFactor), "βcfcbho=", formatNumber(out.vLimit, 1),
           "kN",
           in.v <= out.vLimit ? "≥V，截面尺寸满足6.3.1" : "<V，截面尺寸不满足6.3.1，应加大截面");
    r.line(31, "         N=", N, "kN",
           out.nShear < in.n ? "，N>" + axialCap + "fcA，取N=" + axialCap +
                                   "fcA=" + formatNumber(out.nShear, 1) + "kN"
                             : "");
    r.line(32, "         fyv=", numText(out.fyv), mpa,
           in.fyv > code::transverseFyCap
               ? "（按4.2.3取不大于" + numText(code::transverseFyCap) + mpa + "）"
               : "");
    r.line(33, "         Asv=[V-", shear, "ftbho/(λ+1)-", axial, "N]×s/(fyv×ho)");
    r.line(34, "             =[", singleText(in.v), "×10" + sup3 + "-", shear, "×", numText(out.ft),
           "×", B, "×", H0, "/(", numText(out.lambda), "+1)-", axial, "×", numText(out.nShear),
           "×10" + sup3 + "]×", numText(in.s), "/(", numText(out.fyv), "×", H0, ")");
    r.line(35, "             =", formatNumber(out.asv, 0), mm2);
    if (out.asv <= 0)
        r.line(36, "         根据6.3.13，可按构造配置箍筋");
    else
        r.line(36, "         所需箍筋面积Asv=", formatNumber(out.asv, 0), mm2);
    r.line(37, "   注：垂直于弯矩作用平面的轴心受压承载力尚应按6.2.15另行验算。");
    return r.text();
}

} // namespace daimo
