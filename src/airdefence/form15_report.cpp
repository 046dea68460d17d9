// The calculation report of the air-defence partition wall.
#include "airdefence/form15_calc.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/detailing.h"
#include "design/handbook/wall_moments.h"

namespace daimo {
namespace {

const char* const nineBlanks = "         ";

} // namespace

std::string form15Report(const Form15Inputs& in, const Form15Results& o) {
    using namespace gb50010_2002;
    using namespace gb50010_2002::wall;
    const double d = in.d, L = in.L, c = in.c, C = in.grade, N = in.N, q = in.q;
    const std::string b = numText(stripWidth);
    const std::string zeta1Text = formatNumber(zeta1Factor, 1);
    const std::string zeta2BaseText = numText(zeta2Base),
                      zeta2SlopeText = formatNumber(zeta2Slope, 2);
    const std::string lengthText = numText(form15::lengthFactor);
    const std::string etaText = numText(etaFactor);
    const std::string smallText = formatNumber(smallEccentric, 2);

    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(
        2,
        "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
    r.line(3, "本隔墙按压弯构件计算。");
    r.line(5, "条件：地下室层高L=", numText(L), "mm，隔墙厚度d=", numText(d),
           "mm，保护层厚度c=", numText(c), "mm，");
    r.line(6, "      混凝土强度等级为C", numText(C), "，fc=", numText(o.fc),
           "N/mm" + sup2 + "，材料调整系数γd=", numText(o.gammaC));
    r.line(7, "      钢筋等级为", in.steel, "，fy=", numText(o.fy),
           "N/mm" + sup2 + "，材料调整系数γd=", numText(o.gammaS));
    r.line(8, "      竖向轴力N=", singleText(N), "kN，等效人防荷载q=", numText(q), "kN/m" + sup2);
    r.line(11, "计算 1、弯矩计算：");
    r.line(12, "        M=q×L" + sup2 + "/",
           numText(handbook::uniformDivisor(handbook::Top::Fixed)), "=", numText(q), "×",
           numText(L / 1000), sup2 + "=", formatNumber(o.M, 2, true), "kN.m");
    r.line(13, "     2、强度计算：");
    r.line(14, "        根据规范公式7.3.4-1，按对称截面配筋方式");
    r.line(15, "        N =α×fcr× b× χ");
    r.line(16, "        χ=N÷(α×fcr×b)=", singleText(N), "×1000÷(", numText(o.alpha1), "×",
           numText(o.fcr), "×", b, ")=", formatNumber(o.chi, 0), "mm");
    r.line(17, "        ξ=χ/ho =", formatNumber(o.chi, 2, true), "÷", singleText(o.ho), "=",
           formatNumber(o.xi, 4));
    r.line(18, "         根据规范公式7.1.4");
    if (C > 50)
        r.line(19, "        ξb=", formatNumber(o.beta1, 2), "÷{1+", numText(o.fy), "÷[",
               singleText(o.Es), "×(0.0033-<", numText(C),
               "-50>×0.00001)]}=", formatNumber(o.xib, 4));
    else
        r.line(19, "        ξb=", formatNumber(o.beta1, 2), "÷[1+", numText(o.fy), "÷(",
               singleText(o.Es), "×0.0033)]=", formatNumber(o.xib, 4));
    r.line(20, o.large ? "        ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
    r.line(21, "         根据规范公式7.3.10，");
    r.line(22, "        ξ1=", zeta1Text, "×fcr×A/N=", zeta1Text, "×", numText(o.fcr), "×", b, "×",
           numText(d), "/(", singleText(N), "×1000)=", formatNumber(o.xi1.raw, 2));
    r.line(23, o.xi1.raw > 1 ? "        ξ1 > 1，取ξ1 =1" : nineBlanks);
    r.line(24, "         墙的计算跨度取Lo=", lengthText, "H=", lengthText, "×", numText(L), "=",
           formatNumber(o.Lo, 0), "mm");
    r.line(25, "        ξ2=", zeta2BaseText, "-", zeta2SlopeText, "×Lo/h =", zeta2BaseText, "-",
           zeta2SlopeText, "×", formatNumber(o.Lo, 2), "/", numText(d), "=",
           formatNumber(o.xi2.raw, 2));
    if (o.slenderness < zeta2Stocky)
        r.line(26, "         Lo / h = ", formatNumber(o.slenderness, 2), " < ",
               numText(zeta2Stocky), "，取ξ2 =1");
    else
        r.line(26, nineBlanks);
    r.line(27, "        根据规范公式7.3.4-4");
    if (o.large) {
        r.line(28, "        eo = M / N =", numText(o.M), "×1000/", singleText(N), "= ",
               formatNumber(o.eo, 0), "mm");
        r.line(29, "        ei = eo + ea = ", formatNumber(o.ea, 0), "+", formatNumber(o.eo, 0),
               "=", formatNumber(o.ei, 0), "mm");
    } else {
        r.line(28, "        eo=M/N=", numText(o.M), "×1000/", singleText(N), "=",
               formatNumber(o.eo, 0), "mm");
        r.line(29, "        ei=eo+ea=", formatNumber(o.ea, 0), "+", formatNumber(o.eo, 0), "=",
               formatNumber(o.ei, 0), "mm");
    }
    r.line(30, "        根据规范公式7.3.10-1");
    r.line(31, "        η= 1+(Lo/h)" + sup2 + "×ξ1×ξ2/(", etaText, "×ei/ho)");
    r.line(32, "          = 1+(", formatNumber(o.Lo, 0), "/", numText(d), ")" + sup2 + "×",
           formatNumber(o.xi1.value, 2), "×", formatNumber(o.xi2.value, 2), "/(", etaText, "×",
           formatNumber(o.ei, 2), "/", singleText(o.ho), ")");
    r.line(33, "          = ", formatNumber(o.etaRaw, 2));
    if (o.stocky) {
        const std::string gyration = formatNumber(gyrationFactor, 3);
        r.line(34, "        回转半径i=√(I/A)=(bh" + sup3 + "/12bh)=√(h" + sup2 + "/12)=", gyration,
               "h=", gyration, "×", numText(d), "=", formatNumber(o.i, 2), "mm");
        r.line(35, "        Lo / i=", numText(o.Lo), "÷", formatNumber(o.i, 2), " =",
               formatNumber(o.LoOverI, 2), "< ", numText(etaStocky), "，取η = 1.0");
    }
    r.line(36, "        根据规范公式7.3.4-3");
    r.line(37, "        e=η×ei+h/2-a =", formatNumber(o.eta, 2), "×", formatNumber(o.ei, 0), "+",
           numText(d), "/2 -", numText(o.a), " =", formatNumber(o.e, 0), "mm");
    // A negative As: the section needs no steel by calculation.
    const std::string as =
        formatNumber(o.As, 0) + "mm" + sup2 + (o.As < 0 ? "< 0，按构造配置" : "");
    const std::string rho = formatNumber(o.rho, 2);
    if (o.large && o.wide) {
        r.line(38, "        根据规范公式(7.3.4-2)得");
        r.line(39, "        As = Ne-α×fcr×b×χ×( ho-χ/2 )÷[fyr×(ho-αs`)]");
        r.line(40, "           =[", singleText(N), "×1000×", formatNumber(o.e, 0), "-",
               numText(o.alpha1), "×", numText(o.fcr), "×", b, "×", formatNumber(o.chi, 0), "×(",
               singleText(o.ho), "-", formatNumber(o.chi, 0), "/2)]÷[", singleText(o.fyr), "×(",
               singleText(o.ho), "-", numText(o.a), ")]");
        r.line(41, "            =", as);
        r.line(43, "        配筋率= ", rho, "%");
    } else if (o.large) {
        r.line(38, "        ∵χ<2a=", numText(2 * o.a), "根据规范7.3.4.2，按公式(7.2.5)得");
        r.line(39, "        es`=η×ei-h/2+a =", formatNumber(o.eta, 2), "×", formatNumber(o.ei, 0),
               "-", numText(d), "/2 +", numText(o.a), " =", formatNumber(o.esp, 0), "mm");
        r.line(40, "        As = Nes`÷[fyr×(ho-αs)]");
        r.line(41, "           =[", singleText(N), "×1000×", formatNumber(o.esp, 0), "÷[",
               singleText(o.fyr), "×(", singleText(o.ho), "-", numText(o.a), ")]");
        r.line(42, "           =", as);
        r.line(43, "        配筋率= ", rho, "%");
    } else {
        const std::string xib = formatNumber(o.xib, 2), xiP = formatNumber(o.xiP, 2);
        r.line(38, "       ξ=(N-ξb×α1×fcr×b×ho)/{(N×e-", smallText,
               "×α1×fcr×b×ho" + sup2 +
                   ")/[(β1-ξb)(ho-αs`)]"
                   "+α1×fcr×b×ho}+ξb ");
        r.line(39, "         =(", singleText(N), "×1000-", xib, "×", numText(o.alpha1), "×",
               numText(o.fcr), "×", b, "×", singleText(o.ho), ")/{(", singleText(N), "×1000×",
               formatNumber(o.e, 0), "-", smallText, "×", numText(o.alpha1), "×", numText(o.fcr),
               "×", b, "×", singleText(o.ho), sup2 + ")/[(", formatNumber(o.beta1, 2), "-", xib,
               ")");
        r.line(40, "          ×(", singleText(o.ho), "-", numText(o.a), ")]+", numText(o.alpha1),
               "×", numText(o.fcr), "×", b, "×", singleText(o.ho), "}+", xib, "=",
               formatNumber(o.xiP, 4));
        r.line(41, "        根据规范公式7.3.4-7");
        r.line(42, "        As=[N×e-ξ(1-", formatNumber(blockArm, 1),
               "ξ)α1×fcr×b×ho" + sup2 + "]/[fyr(ho-αs`)]");
        r.line(43, "          = [", singleText(N), "×1000×", formatNumber(o.e, 0), "-", xiP, "×(1-",
               formatNumber(blockArm, 1), "×", xiP, ")×", numText(o.alpha1), "×", numText(o.fcr),
               "×", b, "×", singleText(o.ho), sup2 + "]/[", singleText(o.fyr), "×(",
               singleText(o.ho), "-", numText(o.a), ")]");
        r.line(44, "          = ", as);
        r.line(45, "        配筋率= ", rho, "%");
    }
    return r.text();
}

} // namespace daimo
