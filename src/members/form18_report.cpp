// The calculation report of the beam: bending, shear, seismic stirrups and torsion.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/torsion.h"
#include "members/form18_calc.h"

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
    r.line(33, "          最后配箍面积为Asv=", formatNumber(finalAsv, 0), "mm" + sup2);

    return r.text();
}

} // namespace daimo
