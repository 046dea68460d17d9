// The calculation report of the beam: bending, shear, seismic stirrups and torsion.
#include "members/form18_calc.h"

#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/torsion.h"
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb50010_2010/seismic.h"
#include "design/gb50010_2010/shear.h"
#include "design/gb50010_2010/torsion.h"
#include "design/gb55008_2021/concrete.h"

namespace daimo {
namespace {

using namespace gb50010_2002;

constexpr int reportSlots = 76;

} // namespace

std::string form18Report(const Form18Inputs& in, const Form18Results& out) {
    const double b = in.b, h = in.h, as = in.as, C = in.grade, fy = in.fy, M = in.m, V = in.v;
    const double fyv = in.fyv, s = in.s, bf = in.bf, T = in.t, N = out.n;
    const bool isTee = in.isTee, isTransfer = in.isTransfer;
    const std::string& seismicText = in.seismicText;
    const double fc = out.fc, ft = out.ft, alpha1 = out.alpha1, betac = out.betac;
    const double h0 = out.h0, hf = out.hf, wtw = out.wtw, wtf = out.wtf, wt = out.wt;
    const double c = out.c, shearLimit = out.shearLimit, asv0 = out.asv0, asvE = out.asvE;
    const double k = out.k, rhoSvt = out.rhoSvt, asvMin = out.asvMin, finalAsv = out.finalAsv;
    const double xib = out.xib, xibH0 = out.xibH0, x = out.x, steel = out.steel;
    const double ct = out.ct, S = out.S, nLimit = out.nLimit, tau = out.tau, L = out.L;
    const double tNmm = out.tNmm;
    const Slender shearRange = out.shearRange, torsionRange = out.torsionRange;
    const bool shearPasses = out.shearPasses, webZone = out.webZone;
    const bool limited = out.limited, detailingOnly = out.detailingOnly;
    const std::string& checkLine = out.checkLine;
    const BeamDetailing& sc = out.sc;

    // The coefficients as the formulas use them.
    const std::string cShear = formatNumber(concreteShear, 1),
                      cStirrup = formatNumber(stirrupShear, 2);
    const std::string cSeismic = formatNumber(seismicConcrete, 2);
    const std::string cLow = formatNumber(limitLow, 2), cHigh = formatNumber(limitHigh, 1);
    const std::string cWt = formatNumber(torsionWt, 1), cAxialShare = formatNumber(axialShare, 2);
    const std::string cTorsion = formatNumber(pureTorsion, 3),
                      cPureShear = formatNumber(pureShear, 2);

    ReportBuilder r(reportSlots);

    // Combined shear and torsion, written before the rest.
    if (in.withTorsion) {
        r.line(35, "       3、扭曲截面计算：");
        if (isTee) {
            r.line(36, "          Wtw=b" + sup2 + "×(3h-b)/6=", numText(b), sup2 + "×(3×",
                   numText(h), "-", numText(b), ")/6=", formatNumber(wtw, 0), "mm" + sup3);
            r.line(37, "          Wtf=hf" + sup2 + "×(bf-b)/2=", numText(hf), sup2 + "×(",
                   numText(out.bfTorsion), "-", numText(b), ")/2=", formatNumber(wtf, 0),
                   "mm" + sup3);
            if (out.bfTorsion < bf)
                r.append(37, "，bf取b+6hf=", numText(out.bfTorsion), "mm《砼》规7.6.3");
            r.line(38, "          Wt=Wtw+Wtf=", formatNumber(wtw, 0), "+", formatNumber(wtf, 0),
                   "=", formatNumber(wt, 0), "mm" + sup3);
        } else {
            r.line(36, "          Wt=b" + sup2 + "×(3h-b)/6  《砼》规公式7.6.3-1 ");
            r.line(37, "            =", numText(b), sup2 + "×(3×", numText(h), "-", numText(b),
                   ")/6=", formatNumber(wt, 0), "mm" + sup3);
        }
        std::string coefficient;
        switch (torsionRange) {
        case Slender::Low:
            r.line(39, "          V/(b×ho)+T/(" + cWt + "×Wt)-" + cLow + "×βc×fc");
            coefficient = cLow;
            break;
        case Slender::High:
            r.line(39, "          V/(b×ho)+T/(" + cWt + "×Wt)-" + cHigh + "×βc×fc");
            coefficient = cHigh;
            break;
        case Slender::Between:
            r.line(39, "          按内插法：V/(b×ho)+T/(" + cWt + "×Wt)-", singleText(ct),
                   "×βc×fc");
            coefficient = singleText(ct);
            break;
        }
        r.line(40, "            =", numText(V), "/(", numText(b), "×", numText(h0), ")+",
               numText(T), "×1000000/(", cWt, "×", formatNumber(wt, 0), ")-", coefficient, "×",
               numText(betac), "×", numText(fc), "=", formatNumber(S, 2));
        r.line(41, S <= 0 ? "          截面符合《砼》规7.6.1条。满足要求。"
                          : "          不符合《砼》规7.6.1条，请加大截面。");
        if (limited)
            r.line(42, "          轴力N＞", formatNumber(axialLimit, 1),
                   "×fc×b×ho=", formatNumber(nLimit, 0), "取N=", formatNumber(nLimit, 0), "N。");
        else
            r.line(42, "          轴力N=", singleText(N), "kN=", singleText(1000 * N), "N");
        r.line(43, "          V/(b×ho)+T/Wt=", numText(V), "/(", numText(b), "×", numText(h0), ")+",
               numText(T), "×1000000/", formatNumber(wt, 0), "=", formatNumber(tau, 2),
               "N/mm" + sup2);
        r.line(44, "          " + cShear + "×ft+" + cAxialShare + "×N/(b×ho)=", cShear, "×",
               numText(ft), "+", cAxialShare, "×", singleText(N), "×1000/(", numText(b), "×",
               numText(h0), ")=", formatNumber(L, 2), "N/mm" + sup2);
        r.line(45, detailingOnly
                       ? "          V/(b×ho)+T/Wt≤" + cShear + "×ft+" + cAxialShare + "×N/(b×ho)"
                       : "          V/(b×ho)+T/Wt>" + cShear + "×ft+" + cAxialShare +
                             "×N/(b×ho)，按《砼》规7.6.2条应进行弯剪扭计算");
        if (tNmm <= out.tNeglected) {
            r.line(46, "          T=", formatNumber(tNmm, 0), "≤" + cTorsion + "×ft×Wt=", cTorsion,
                   "×", numText(ft), "×", formatNumber(wt, 0), "= ",
                   formatNumber(out.tNeglected, 0));
            r.line(47, "          符合《砼》规7.6.11.2条可不进行扭转计算。 ");
        } else if (V <= out.vNeglected) {
            r.line(46, "          V=", formatNumber(V, 0),
                   "≤" + cPureShear + "×ft×b×ho=", cPureShear, "×", numText(ft), "×", numText(b),
                   "×", numText(h0), "= ", formatNumber(out.vNeglected, 0));
            r.line(47, "          符合《砼》规7.6.11.1条进行纯扭计算。 ");
        } else if (detailingOnly) {
            r.line(46, "          符合《砼》规7.6.2条可不进行剪扭计算，按构造配筋。 ");
        }
    }

    r.line(1, "                    计 算 书");
    r.line(3, "条件：混凝土强度等级为C", numText(C), "，fc=", numText(fc),
           "N/mm" + sup2 + "，ft=", numText(ft), "N/mm" + sup2 + "，");
    r.line(4, "      纵筋强度设计值fy=", numText(fy),
           "N/mm" + sup2 + "；箍筋强度设计值fyv=", numText(fyv),
           "N/mm" + sup2 + "；箍筋间距S=", numText(s), "mm，");
    if (isTee)
        r.line(5, "      按T形梁计算：b=", numText(b), "mm，bf=", numText(bf), "mm，h=", numText(h),
               "mm，hf=", numText(hf), "mm，αs=", numText(as), "mm，ho=", numText(h0), "mm");
    else
        r.line(5, "      按矩形梁计算：b=", numText(b), "mm，h=", numText(h),
               "mm，αs=", numText(as), "mm，ho=", numText(h0), "mm");
    if (in.withTorsion)
        r.line(6, "      设计弯矩M=", numText(M), "kN.m，剪力V=", numText(V / 1000),
               "kN，设计扭矩T=", numText(T), "kN.m，设计轴力N=", singleText(N), "kN   ");
    else
        r.line(6, "      设计弯矩M=", numText(M), "kN.m，剪力V=", numText(V / 1000), "kN。    ");
    r.line(7, "计算：1、正截面计算：");
    const std::string beta1 = withLeadingZero(numText(out.beta1)), es = numText(form18Es);
    if (C > 50)
        r.line(8, "         ξb=", beta1, "÷{1+", numText(fy), "÷[", es, "×(0.0033-<", numText(C),
               "-50>×0.00001)]}《砼》规公式7.1.4");
    else
        r.line(8, "         ξb=", beta1, "÷[1+", numText(fy), "÷(", es,
               "×0.0033)]《砼》规公式7.1.4");
    r.line(9, "            =", formatNumber(xib, 4), "     ");
    r.line(10, "         ξb×ho=", formatNumber(xibH0, 2), "mm，2αs=2×", numText(as), "=",
           numText(2 * as), "mm");
    if (out.depthRatio > 0)
        r.append(10, "，x≤", withLeadingZero(numText(out.depthRatio)),
                 "ho=", formatNumber(out.depthLimit, 2), "mm《砼》规11.3.1");

    const std::string x2 = formatNumber(x, 2);
    if (!isTee) {
        r.line(11, "           x=ho-√(ho" + sup2 + "-2×m/α1/fc/b)   《砼》规公式7.2.1-1");
        r.line(12, "            = ", numText(h0), "-√(", numText(h0), sup2 + "-2×", numText(M),
               "×1000000/", numText(alpha1), "/", numText(fc), "/", numText(b), ")  ");
        r.line(13, "            =", x2, "mm");
        r.line(14, checkLine);
        r.line(15, "          As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
        r.line(16, "            =", numText(alpha1), "×", numText(fc), "× ", numText(b), "×", x2,
               "/", numText(fy));
        r.line(17, "            =", formatNumber(steel, 0), "mm" + sup2);
    } else {
        r.line(11, "         α1×fc×bf×hf×(h0-hf/2)=", numText(alpha1), "×", numText(fc), "×",
               numText(bf), "×", numText(hf), "×(", numText(h0), "-", numText(hf),
               "/2)=", numText(out.mfWhole), "N.mm");
        if (webZone) {
            r.line(12, "           =", formatNumber(out.mfWhole / 1000000, 2),
                   "kN*m< M=", numText(M), "kN*m。按《砼》规公式7.2.2-2");
            r.line(13, "          x=ho-√{ho" + sup2 + "-2×[m-α1×fc×(bf-b)×hf×(ho-hf/2)]/α1/fc/b}");
            r.line(14, "           =", numText(h0), "-√{", numText(h0), sup2 + "-2×[", numText(M),
                   "×1000000-", numText(alpha1), "×", numText(fc), "×(", numText(bf), "-",
                   numText(b), ")×", numText(hf), "×(", numText(h0), "-", numText(hf), "/2)]/",
                   numText(alpha1), "/", numText(fc), "/", numText(b), "}");
            r.line(17, "          As=α1×fc×[b×x+(bf-b)×hf]/fy     《砼》规公式7.2.2-3 ");
            r.line(18, "            =", numText(alpha1), "×", numText(fc), "×[", numText(b), "×",
                   x2, "+(", numText(bf), "-", numText(b), ")×", numText(hf), "]/", numText(fy));
        } else {
            r.line(12, "           =", formatNumber(out.mfWhole / 1000000, 2),
                   "kN*m≥ M=", numText(M), "kN*m。按《砼》规7.2.2，按截面宽度为bf的矩形梁计算。");
            r.line(13, "          x=ho-√(ho" + sup2 + "-2×M/α1/fc/bf)");
            r.line(14, "           =", numText(h0), "-√(", numText(h0), sup2 + "-2×", numText(M),
                   "×1000000/", numText(alpha1), "/", numText(fc), "/", numText(bf), ")");
            r.line(17, "          As=α1×fc×bf×x/fy     《砼》规公式7.2.1-2 ");
            r.line(18, "            =", numText(alpha1), "×", numText(fc), "×", numText(bf), "×",
                   x2, "/", numText(fy));
        }
        r.line(15, "           =", x2, "mm");
        r.line(16, checkLine);
        r.line(19, "            =", formatNumber(steel, 0), "mm" + sup2);
    }

    r.line(20, "       2、斜截面计算：");
    if (!isTee) {
        switch (shearRange) {
        case Slender::Low:
            r.line(21, "          " + cLow + "βc×fc×b×ho=", cLow, "×");
            break;
        case Slender::High:
            r.line(21, "          " + cHigh + "βc×fc×b×ho=", cHigh, "×");
            break;
        case Slender::Between:
            r.line(21, "          按内插法：", formatNumber(c, 2),
                   "×βc×fc×b×ho=", formatNumber(c, 2), "×");
            break;
        }
        r.append(21, numText(betac), "×", numText(fc), "×", numText(b), "×", numText(h0), "=",
                 numText(roundTowardZero(shearLimit)), "N");
    }
    if (shearPasses) {
        r.line(22, "          满足《砼》规7.5.1，根据《砼》规公式7.5.4-2 ");
    } else {
        switch (shearRange) {
        case Slender::Low:
            r.line(22, "          V>" + cLow + "βc×fc×b×ho         不满足要求！请重新输入");
            break;
        case Slender::High:
            r.line(22, "         V>" + cHigh + "βc×fc×b×ho           不满足要求！请重新输入");
            break;
        case Slender::Between:
            r.line(22, "         V>", singleText(c), "βc×fc×b×ho           不满足要求！请重新输入");
            break;
        }
    }
    r.line(23, "          Asv=(V-" + cShear + "ft×b×h0)×s/(" + cStirrup + "×fyv×ho)    ");
    r.line(24, "             =(", numText(V), "-", cShear, "×", numText(ft), "×", numText(b), "×",
           numText(h0), ")×", numText(s), "/(", cStirrup, "×", numText(fyv), "×", numText(h0), ")");
    if (asv0 < 0)
        r.line(25, "             =", formatNumber(asv0, 0), "mm" + sup2 + "< 0，按构造配筋      ");
    else if (asv0 > 0)
        r.line(25, "             =", formatNumber(asv0, 0), "mm" + sup2 + "   ");
    if (out.seismic)
        r.line(26, "          按", seismicText, "级抗震设计，", formatNumber(seismicSection, 2),
               "βc×fc×b×ho/γRE=", formatNumber(seismicSection, 2), "×", numText(betac), "×",
               numText(fc), "×", numText(b), "×", numText(h0), "/", formatNumber(gammaRE, 2), "=",
               numText(roundTowardZero(out.seismicShearLimit)),
               out.seismicShearPasses ? "N≥V，满足《砼》规11.3.3，根据《砼》规公式11.3.4-1"
                                      : "N<V，不满足《砼》规11.3.3！请重新输入");
    else
        r.line(26, "          按", seismicText, "级抗震设计，根据《砼》规公式11.3.4-1");
    r.line(27, "          Asv=(V×γRE-" + cSeismic + "ft×b×h0)×s/(" + cStirrup + "×fyv×ho)    ");
    r.line(28, "             =(", numText(V), "×", formatNumber(gammaRE, 2), "-", cSeismic, "×",
           numText(ft), "×", numText(b), "×", numText(h0), ")×", numText(s), "/(", cStirrup, "×",
           numText(fyv), "×", numText(h0), ")");
    if (asvE < 0)
        r.line(29, "             =", formatNumber(asvE, 0),
               "mm" + sup2 + "< 0，按构造配筋        ");
    else if (asvE > 0)
        r.line(29, "             =", formatNumber(asvE, 0), "mm" + sup2 + "        ");
    if (isTransfer)
        r.line(30, "          按", seismicText, "级抗震设计，框支梁最小配箍率=", singleText(k),
               "×ft/fyv=", singleText(k), "×", numText(ft), "/", numText(fyv), "=",
               formatNumber(single(100 * rhoSvt), 2), "%");
    else
        r.line(30, "          按", seismicText, "级抗震设计，全长配箍率为",
               formatNumber(100 * sc.rhoSv, 2), "%");
    r.line(31, "          Asv=ρsv×b×s=", formatNumber(isTransfer ? rhoSvt : sc.rhoSv, 4), "×",
           numText(b), "×", numText(s));
    r.line(32, "             =", formatNumber(asvMin, 0), "mm" + sup2 + "      ");
    if (out.hasFinal)
        r.line(33, "          最后配箍面积为Asv=", formatNumber(finalAsv, 0), "mm" + sup2);

    return r.text();
}

// The calculation report of the beam by the current codes.
namespace {

namespace cur = gb50010_2010;

const std::string code = "《混规》";

} // namespace

std::string form18ReportCurrent(const Form18Inputs& in, const Form18Results& out) {
    const double b = in.b, h = in.h, as = in.as, C = in.grade, fy = in.fy, M = in.m, V = in.v;
    const double s = in.s, bf = in.bf, T = in.t, N = out.n;
    const double fc = out.fc, ft = out.ft, alpha1 = out.alpha1, betac = out.betac;
    const double h0 = out.h0, hf = out.hf, fyv = out.fyvTaken, x = out.x;
    const std::string n2 = "N/mm" + sup2, mm2 = "mm" + sup2;
    const std::string cV = formatNumber(cur::alphaCvUniform, 1);
    ReportBuilder r(reportSlots);

    r.line(1, "                    计 算 书");
    r.line(2, "按现行规范：GB 50010-2010(2015年版)、GB 55008-2021");
    r.line(3, "条件：混凝土强度等级为C", numText(C), "，fc=", numText(fc), n2, "，ft=", numText(ft),
           n2, "，");
    r.line(4, "      纵筋强度设计值fy=", numText(fy), n2, "；箍筋强度设计值fyv=", numText(in.fyv),
           n2, "；箍筋间距S=", numText(s), "mm，");
    if (in.fyv > fyv) r.append(4, "受剪计算取fyv=", numText(fyv), n2, code, "4.2.3，");
    if (in.isTee)
        r.line(5, "      按T形梁计算：b=", numText(b), "mm，bf'=", numText(bf),
               "mm，h=", numText(h), "mm，hf'=", numText(hf), "mm，αs=", numText(as),
               "mm，ho=", numText(h0), "mm");
    else
        r.line(5, "      按矩形梁计算：b=", numText(b), "mm，h=", numText(h),
               "mm，αs=", numText(as), "mm，ho=", numText(h0), "mm");
    r.line(6, "      设计弯矩M=", numText(M), "kN.m，剪力V=", numText(V / 1000), "kN");
    if (in.withTorsion)
        r.append(6, "，设计扭矩T=", numText(T), "kN.m，设计轴力N=", numText(in.n), "kN");
    if (C < gb55008_2021::minReinforcedGrade)
        r.line(7, "      混凝土强度等级低于C", numText(gb55008_2021::minReinforcedGrade),
               "，不满足GB 55008-2021第2.0.2条");

    r.line(8, "计算：1、正截面计算：");
    r.line(9, "         ξb=β1/[1+fy/(Es×εcu)]=", withLeadingZero(numText(out.beta1)), "/[1+",
           numText(fy), "/(", numText(out.es), "×",
           withLeadingZero(numText(cur::ultimateStrain(C))), ")]=", formatNumber(out.xib, 4), "  ",
           code, "式6.2.7-1");
    r.line(10, "         ξb×ho=", formatNumber(out.xibH0, 2), "mm");
    if (out.depthRatio > 0)
        r.append(10, "，x≤", withLeadingZero(numText(out.depthRatio)),
                 "ho=", formatNumber(out.depthLimit, 2), "mm", code, "11.3.1");
    const std::string x2 = formatNumber(x, 2);
    if (!in.isTee) {
        r.line(11, "          x=ho-√(ho" + sup2 + "-2M/(α1×fc×b))   ", code, "式6.2.10-1");
        r.line(12, "           =", numText(h0), "-√(", numText(h0), sup2 + "-2×", numText(M),
               "×10^6/(", numText(alpha1), "×", numText(fc), "×", numText(b), "))=", x2, "mm");
        r.line(13, "          As=α1×fc×b×x/fy=", numText(alpha1), "×", numText(fc), "×", numText(b),
               "×", x2, "/", numText(fy), "=", formatNumber(out.steel, 0), mm2, "  ", code,
               "式6.2.10-2");
    } else {
        r.line(11, "          α1×fc×bf'×hf'×(ho-hf'/2)=", numText(alpha1), "×", numText(fc), "×",
               numText(bf), "×", numText(hf), "×(", numText(h0), "-", numText(hf),
               "/2)=", formatNumber(out.mfWhole / 1000000, 2), "kN.m");
        if (out.webZone) {
            r.line(12, "          < M，第二类T形截面，", code, "式6.2.11-2、6.2.11-3");
            r.line(13,
                   "          x=ho-√{ho" + sup2 + "-2[M-α1×fc×(bf'-b)×hf'×(ho-hf'/2)]/(α1×fc×b)}=",
                   x2, "mm");
            r.line(14, "          As=α1×fc×[b×x+(bf'-b)×hf']/fy=", numText(alpha1), "×",
                   numText(fc), "×[", numText(b), "×", x2, "+(", numText(bf), "-", numText(b), ")×",
                   numText(hf), "]/", numText(fy), "=", formatNumber(out.steel, 0), mm2);
        } else {
            r.line(12, "          ≥ M，第一类T形截面，按宽度bf'的矩形截面计算，", code,
                   "式6.2.11-1");
            r.line(13, "          x=ho-√(ho" + sup2 + "-2M/(α1×fc×bf'))=", x2, "mm");
            r.line(14, "          As=α1×fc×bf'×x/fy=", numText(alpha1), "×", numText(fc), "×",
                   numText(bf), "×", x2, "/", numText(fy), "=", formatNumber(out.steel, 0), mm2);
        }
    }
    if (x > out.xibH0)
        r.line(15, "          x>ξb×ho，不满足", code, "式6.2.10-3！请重新输入");
    else if (out.depthRatio > 0 && !out.depthPasses)
        r.line(15, "          x>", withLeadingZero(numText(out.depthRatio)), "ho，不满足", code,
               "11.3.1！请重新输入");
    else
        r.line(15, "          x≤ξb×ho，满足要求。");
    const std::string rho0 = formatNumber(cur::minFlexuralRatio, 2) + "%，",
                      rhoFactor = numText(cur::flexuralRatioFactor);
    r.line(16, "          ρmin=max(", rho0, rhoFactor, "ft/fy)=max(", rho0, rhoFactor, "×",
           numText(ft), "/", numText(fy), "%)=", formatNumber(out.rhoMin, 3), "%  ", code,
           "8.5.1、GB 55008-2021第4.4.6条");
    r.line(17, "          As,min=ρmin×b×h=", formatNumber(out.asMin, 0), mm2,
           out.steel < out.asMin ? "＞As，按最小配筋率配筋" : "≤As，满足要求。");

    r.line(20, "       2、斜截面计算：");
    r.line(21, "          hw/b=", formatNumber(out.hw / b, 2), "，", formatNumber(out.c, 3),
           "βc×fc×b×ho=", formatNumber(out.c, 3), "×", numText(betac), "×", numText(fc), "×",
           numText(b), "×", numText(h0), "=", formatNumber(out.shearLimit / 1000, 2), "kN  ", code,
           "6.3.1");
    r.line(22, out.shearPasses ? "          V≤" : "          V>", formatNumber(out.c, 3),
           "βc×fc×b×ho", out.shearPasses ? "，截面满足要求。" : "，不满足要求！请加大截面");
    r.line(23, "          Asv=(V-", cV, "ft×b×ho)×s/(fyv×ho)   ", code, "式6.3.4-2，αcv=", cV);
    r.line(24, "             =(", numText(V), "-", cV, "×", numText(ft), "×", numText(b), "×",
           numText(h0), ")×", numText(s), "/(", numText(fyv), "×", numText(h0), ")");
    if (out.asv0 < 0)
        r.line(25, "             =", formatNumber(out.asv0, 0), mm2, "< 0，按构造配筋", code,
               "6.3.7");
    else
        r.line(25, "             =", formatNumber(out.asv0, 0), mm2);
    r.line(26, "          ρsv,min=", withLeadingZero(numText(cur::stirrupRatioFactor)),
           "ft/fyv=", formatNumber(100 * out.rhoSvMin, 3),
           "%，Asv,min=", formatNumber(out.rhoSvMin * b * s, 0), mm2, "  ", code, "9.2.9");
    if (out.seismic) {
        r.line(27, "          按", in.seismicText, "级抗震设计，",
               formatNumber(cur::seismicSection, 2),
               "βc×fc×b×ho/γRE=", formatNumber(out.seismicShearLimit / 1000, 2), "kN",
               out.seismicShearPasses ? "≥V，满足" : "<V，不满足", code,
               out.seismicShearPasses ? "式11.3.3-1" : "式11.3.3-1！请重新输入");
        r.line(28, "          Asv=(γRE×V-", formatNumber(cur::seismicConcrete, 1),
               "αcv×ft×b×ho)×s/(fyv×ho)  ", code, "式11.3.4，γRE=", formatNumber(cur::gammaRE, 2));
        r.line(29, "             =(", formatNumber(cur::gammaRE, 2), "×", numText(V), "-",
               formatNumber(cur::seismicConcrete, 1), "×", cV, "×", numText(ft), "×", numText(b),
               "×", numText(h0), ")×", numText(s), "/(", numText(fyv), "×", numText(h0),
               ")=", formatNumber(out.asvE, 0), mm2, out.asvE < 0 ? "< 0，按构造配筋" : "");
        if (in.isTransfer)
            r.line(30, "          框支梁：纵筋最小配筋率", formatNumber(100 * out.sc.rhoT, 2),
                   "%，箍筋最小配箍率", numText(out.k),
                   "ft/fyv=", formatNumber(100 * out.rhoSvt, 3), "%  JGJ 3-2010第10.2.7条");
        else
            r.line(30, "          全长配箍率", formatNumber(100 * out.sc.rhoSv, 3), "%", code,
                   "11.3.9；纵筋最小配筋率：支座", formatNumber(out.sc.rhoS, 3), "%，跨中",
                   formatNumber(out.sc.rhoM, 3), "%", code, "表11.3.6-1");
        r.line(31, "          Asv=ρsv×b×s=", formatNumber(out.asvMin, 0), mm2);
    }
    if (out.hasFinal)
        r.line(33, "          最后配箍面积为Asv=", formatNumber(out.finalAsv, 0), mm2);

    if (in.withTorsion) {
        r.line(35, "       3、扭曲截面计算：");
        r.line(36, "          Wt=", formatNumber(out.wt, 0), "mm" + sup3, "  ", code, "式6.4.3");
        if (in.isTee && out.bfTorsion < bf)
            r.append(36, "，bf'取b+6hf'=", numText(out.bfTorsion), "mm");
        r.line(37, "          V/(b×ho)+T/(", formatNumber(cur::torsionWt, 1), "Wt)-",
               formatNumber(out.ct, 3), "βc×fc=", formatNumber(out.S, 2), n2, "  ", code, "6.4.1");
        r.line(38,
               out.S <= 0 ? "          截面满足要求。" : "          截面不满足要求，请加大截面。");
        if (out.limited)
            r.line(39, "          N>", formatNumber(cur::axialLimit, 1),
                   "fc×A=", formatNumber(out.nLimit / 1000, 2), "kN，取N=", formatNumber(N, 2),
                   "kN");
        r.line(40, "          V/(b×ho)+T/Wt=", formatNumber(out.tau, 2), n2,
               out.detailingOnly ? "≤" : ">", withLeadingZero(numText(cur::torsionConcrete)), "ft+",
               formatNumber(cur::axialShare, 2), "N/(b×ho)=", formatNumber(out.L, 2), n2, "  ",
               code, "式6.4.2-2");
        if (out.detailingOnly)
            r.line(41, "          可不进行剪扭承载力计算，按构造配置纵筋和箍筋。");
        else
            r.line(41, "          应进行弯剪扭承载力计算。");
        if (out.tNmm <= out.tNeglected)
            r.line(42, "          T≤", formatNumber(cur::pureTorsion, 3),
                   "ft×Wt=", formatNumber(out.tNeglected / 1000000, 2), "kN.m，可不计扭矩  ", code,
                   "6.4.12");
        else if (V <= out.vNeglected)
            r.line(42, "          V≤", formatNumber(cur::pureShear, 2),
                   "ft×b×ho=", formatNumber(out.vNeglected / 1000, 2), "kN，按纯扭计算  ", code,
                   "6.4.12");
    }
    return r.text();
}

} // namespace daimo
