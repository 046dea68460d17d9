#include "members/form18.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr int reportSlots = 76;

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}
std::string s1(double x) {
    return singleText(x);
}

// a when strictly greater, else b.
double larger(double a, double b) {
    return a > b ? a : b;
}

// Seismic detailing of GB 50010-2002 11.3: stirrup ratio over the full length, support and
// midspan ratios in percent of b·h, transfer-beam ratio (fraction) and stirrup factor.
struct Seismic {
    double rhoSv = 0, rhoS = 0, rhoM = 0, rhoT = 0, k = 0;
};

Seismic seismicCoefficients(const std::string& grade, double ft, double fy, double fyv) {
    if (grade == "一")
        return {0.30 * ft / fyv, larger(80 * ft / fy, 0.40), larger(65 * ft / fy, 0.30), 0.005,
                1.2};
    if (grade == "二")
        return {0.28 * ft / fyv, larger(65 * ft / fy, 0.30), larger(55 * ft / fy, 0.25), 0.004,
                1.1};
    if (grade == "三" || grade == "四")
        return {0.26 * ft / fyv, larger(55 * ft / fy, 0.25), larger(45 * ft / fy, 0.20), 0.003, 1};
    return {}; // a text that is no grade: no detailing minimums
}

// Where h/b falls for the section limits of 7.5.1 and 7.6.1: up to 4, 4..6 interpolated, from 6.
enum class Slender { Low, Between, High };

Slender slenderness(double ratio) {
    if (ratio <= 4) return Slender::Low;
    if (ratio >= 6) return Slender::High;
    return Slender::Between;
}

// 0.25 at 4 down to 0.2 at 6, held in single precision.
double interpolated(double ratio) {
    return single(0.25 - 0.025 * (ratio - 4));
}

} // namespace

Form18::Form18() : Page("Form18") {
    for (TextBox* r :
         {&depthX, &steelAs, &stirrupAsv, &supportAs, &midspanAs, &seismicAsv, &fullLengthAsv}) {
        r->setBackColor(resultGreen);
        r->size(72);
    }
    for (TextBox* box : {&width, &height, &cover, &flangeWidth, &webHeight, &grade, &steelFy,
                         &stirrupFyv, &spacing, &moment, &shearForce, &torque, &axial})
        box->size(56);
    seismicGrade.size(56);
    bending.setEnabled(false);
    shear.setEnabled(false);
    chooseSection();
    toggleTorsion();

    setLayout(column({
        row({
            column({stack({drawingRect, drawingTee}), row({calc, stretch()}), stretch()}),
            column({
                framed(
                    conditions,
                    {
                        row({"截面类型：", rectangular, tee}),
                        row({"受力类型：弯", bending, "剪", shear, "扭", torsion}),
                        row({"b=", width, "mm,h=", height, "mm,αs=", cover, "mm"}),
                        row({flangeB, flangeWidth, flangeHw, webHeight, flangeMm}),
                        row({"混凝土强度等级C", grade, "钢筋fy=", steelFy, "N/mm" + sup2}),
                        row({"箍筋fyv=", stirrupFyv, "N/mm" + sup2 + " ，间距为", spacing, "mm"}),
                        row({"设计弯距M=", moment, "kN.m，设计剪力V=", shearForce, "kN"}),
                        row({torqueT, torque, torqueN, axial, torqueKn}),
                    }),
                framed(results, {row({"x=", depthX, "mm,As=", steelAs,
                                      "mm" + sup2 + " ，Asv=", stirrupAsv, "mm" + sup2})}),
                framed(detailing,
                       {
                           row({seismicGrade, "级抗震等级", transfer}),
                           row({"As支座=", supportAs, "mm" + sup2 + " ，跨中=", midspanAs,
                                "mm" + sup2}),
                           row({"Asv=", seismicAsv, "mm" + sup2 + "，全长Asv2=", fullLengthAsv,
                                "mm" + sup2}),
                       }),
            }),
            stretch(),
        }),
        report,
    }));
}

void Form18::chooseSection() {
    const bool isTee = tee.checked();
    for (Control* c : flangeRow) c->setVisible(isTee);
    drawingTee.setVisible(isTee);
    drawingRect.setVisible(!isTee);
}

void Form18::toggleTorsion() {
    for (Control* c : torsionRow) c->setVisible(torsion.checked());
}

void Form18::calculate() {
    // 1. Fields, hidden ones included; forces in N and moments in N.mm below where marked.
    const double b = valOf(width.text());
    const double h = valOf(height.text());
    const double as = valOf(cover.text());
    const double C = valOf(grade.text());
    const double fy = valOf(steelFy.text());
    const double M = valOf(moment.text()); // kN.m
    const double V = 1000 * valOf(shearForce.text());
    const double fyv = valOf(stirrupFyv.text());
    const double s = valOf(spacing.text());
    const double bf = valOf(flangeWidth.text());
    const double T = valOf(torque.text());  // kN.m
    double N = single(valOf(axial.text())); // kN
    const bool isTee = tee.checked();
    const bool withTorsion = torsion.checked();
    const bool isTransfer = transfer.checked();
    const std::string seismicText = seismicGrade.text();

    // 2. Concrete C20..C80; the inputs every formula below divides by.
    const auto concrete = gb50010_2002::concreteTable(C);
    if (!concrete || C < 20)
        cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const double fc = concrete->fc, ft = concrete->ft, alpha1 = concrete->alpha1;
    const double betac = concrete->betac;
    const double h0 = h - as;
    const double hw = isTee ? valOf(webHeight.text()) : h0;
    const double hf = h - hw;
    const double wtw = b * b * (3 * h - b) / 6;
    const double wtf = hf * hf * (bf - b) / 2;
    const double wt = isTee ? wtw + wtf : wtw;
    if (b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
    if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
    if (fy == 0) cannotProceed("纵筋强度fy不能为0", "钢筋强度输入有误");
    if (fyv == 0) cannotProceed("箍筋强度fyv不能为0", "钢筋强度输入有误");
    if (withTorsion && wt == 0) cannotProceed("截面受扭塑性抵抗矩Wt为0", "截面输入有误");

    // 3.-6. Plausibility and the shear section limits (7.5.1).
    if (b < 100 || h < 100 || as > 100) message("输入有误", "请正确输入");
    const double vu1 = 0.25 * betac * fc * b * h0;
    const double vu2 = 0.2 * betac * fc * b * h0;
    const double hwb = hw / b;
    const Slender shearRange = slenderness(hwb);
    const double c = shearRange == Slender::Between ? interpolated(hwb) : 0;
    const double vu3 = c * betac * fc * b * h0;
    if (hw >= h) message("输入有误", "请正确输入");

    // 7. Seismic stirrups (11.3.4-1, γRE = 0.85).
    const double asvE = s * (0.85 * V - 0.42 * ft * b * h0) / (1.25 * fyv * h0);

    // 8.-9. Detailing minimums on the full height.
    const Seismic sc = seismicCoefficients(seismicText, ft, fy, fyv);
    const double k = single(sc.k);
    const double rhoSvt = single(k * ft / fyv);
    double asSupport, asMidspan, asvMin;
    if (isTransfer) {
        asSupport = asMidspan = sc.rhoT * b * h;
        asvMin = s * b * rhoSvt;
    } else {
        asSupport = 0.01 * sc.rhoS * b * h;
        asMidspan = 0.01 * sc.rhoM * b * h;
        asvMin = s * b * sc.rhoSv;
    }
    supportAs.setText(f(asSupport, 0));
    midspanAs.setText(f(asMidspan, 0));
    fullLengthAsv.setText(f(asvMin, 2));

    // 10. Balanced depth of the compression zone (7.1.4).
    const double xib =
        gb50010_2002::limitCompressionRatio(concrete->beta1, fy, C, 200000, gb50010_2002::Strain::Capped);
    const double xibH0 = single(xib * h0);

    // 11. Flexure (7.2.1, 7.2.2).
    double x = 0;
    bool rootReal = false;
    auto solve = [&](double argument) {
        if (argument > 0) {
            x = h0 - std::sqrt(argument);
            rootReal = true;
        } else {
            message("截面不够", "请重新输入");
        }
    };
    const double mNmm = M * 1000000;
    double mf = 0, steel = 0;
    bool webZone = false, flangeZone = false;
    if (!isTee) {
        solve(h0 * h0 - 2 * mNmm / (alpha1 * fc * b));
        steel = alpha1 * fc * b * x / fy;
    } else {
        mf = alpha1 * fc * (bf - b) * hf * (h0 - hf / 2);
        if (mf < mNmm) {
            webZone = true;
            solve(h0 * h0 - 2 * (mNmm - mf) / (alpha1 * fc * b));
            steel = alpha1 * fc * (b * x + (bf - b) * hf) / fy;
        } else {
            flangeZone = true;
            solve(h0 * h0 -
                  checkedDiv(2 * mNmm, alpha1 * fc * bf, "翼缘宽度bf不能为0（按bf宽矩形梁计算）"));
            steel = alpha1 * fc * bf * x / fy;
        }
    }
    std::string checkLine;
    if (x > xibH0) {
        message("截面不够", "请重新输入");
        checkLine = "不满足要求！请重新输入";
    } else if (rootReal && !flangeZone) {
        checkLine = isTee ? " x <ξ 满足要求！" : "          x <ξ 满足要求！";
    }
    depthX.setText(f(x, 2));
    steelAs.setText(f(steel, 0));

    // 12.-13. Shear section and stirrups without seismic action (7.5.1, 7.2.1-3).
    const double shearLimit = shearRange == Slender::Low    ? vu1
                              : shearRange == Slender::High ? vu2
                                                            : vu3;
    const bool shearPasses = !(V > shearLimit);
    double asv0 = 0;
    if (shearPasses)
        asv0 = s * (V - 0.7 * ft * b * h0) / (1.25 * fyv * h0);
    else
        message("截面不够", "违反规范7.5.1");
    stirrupAsv.setText(asv0 < 0 ? "0" : f(asv0, 2));

    // 14. The governing stirrup area: the largest of the three (a tie is that value).
    double finalAsv = asv0;
    if (asvE >= finalAsv) finalAsv = asvE;
    if (asvMin >= finalAsv) finalAsv = asvMin;
    seismicAsv.setText(f(isTransfer ? asvMin : asvE, 2));

    ReportBuilder r(reportSlots);

    // 15. Combined shear and torsion (7.6.1, 7.6.2, 7.6.11).
    if (withTorsion) {
        const double tNmm = T * 1000000;
        const double h0b = h0 / b;
        const Slender torsionRange = slenderness(h0b);
        const double ct = torsionRange == Slender::Low    ? 0.25
                          : torsionRange == Slender::High ? 0.2
                                                          : interpolated(h0b);
        const double S = V / (b * h0) + tNmm / (0.8 * wt) - ct * betac * fc;
        if (S > 0) message("截面不够", "违反规范7.6.1");
        const double nLimit = 0.3 * fc * b * h0; // N
        const bool limited = 1000 * N > nLimit;
        if (limited) N = single(nLimit / 1000);
        const double tau = V / (b * h0) + tNmm / wt;
        const double L = single(0.7 * ft + 0.07 * 1000 * N / (b * h0));
        const bool detailingOnly = tau < L;

        r.line(35, "       3、扭曲截面计算：");
        if (isTee) {
            r.line(36, "          Wtw=b" + sup2 + "×(3h-b)/6=", t(b), sup2 + "×(3×", t(h), "-",
                   t(b), ")/6=", f(wtw, 0), "mm" + sup3);
            r.line(37, "          Wtf=hf" + sup2 + "×(bf-b)/2=", t(hf), sup2 + "×(", t(bf), "-",
                   t(b), ")/2=", f(wtf, 0), "mm" + sup3);
            r.line(38, "          Wt=Wtw+Wtf=", f(wtw, 0), "+", f(wtf, 0), "=", f(wt, 0),
                   "mm" + sup3);
        } else {
            r.line(36, "          Wt=b" + sup2 + "×(3h-b)/6  《砼》规公式7.6.3-1 ");
            r.line(37, "            =", t(b), sup2 + "×(3×", t(h), "-", t(b), ")/6=", f(wt, 0),
                   "mm" + sup3);
        }
        std::string coefficient;
        switch (torsionRange) {
        case Slender::Low:
            r.line(39, "          V/(b×ho)+T/(0.8×Wt)-0.25×βc×fc");
            coefficient = "0.25";
            break;
        case Slender::High:
            r.line(39, "          V/(b×ho)+T/(0.8×Wt)-0.2×βc×fc");
            coefficient = "0.2";
            break;
        case Slender::Between:
            r.line(39, "          按内插法：V/(b×ho)+T/(0.8×Wt)-", s1(ct), "×βc×fc");
            coefficient = s1(ct);
            break;
        }
        r.line(40, "            =", t(V), "/(", t(b), "×", t(h0), ")+", t(T), "×1000000/(0.8×",
               f(wt, 0), ")-", coefficient, "×", t(betac), "×", t(fc), "=", f(S, 2));
        r.line(41, S <= 0 ? "          截面符合《砼》规7.6.1条。满足要求。"
                          : "          不符合《砼》规7.6.1条，请加大截面。");
        if (limited)
            r.line(42, "          轴力N＞0.3×fc×b×ho=", f(nLimit, 0), "取N=", f(nLimit, 0), "N。");
        else
            r.line(42, "          轴力N=", s1(N), "kN=", s1(1000 * N), "N");
        r.line(43, "          V/(b×ho)+T/Wt=", t(V), "/(", t(b), "×", t(h0), ")+", t(T),
               "×1000000/", f(wt, 0), "=", f(tau, 2), "mm" + sup3);
        r.line(44, "          0.7×ft+0.07×N/(b×ho)=0.7×", t(ft), "+0.07×", s1(N), "×1000/(", t(b),
               "×", t(h0), ")=", f(L, 2), "mm" + sup3);
        r.line(45, detailingOnly ? "          V/(b×ho)+T/Wt≤0.7×ft+0.07×N/(b×ho)"
                                 : "          V/(b×ho)+T/Wt>0.7×ft+0.07×N/"
                                   "(b×ho)，按《砼》规7.6.2条应进行弯剪扭计算");
        if (tNmm <= 0.175 * ft * wt) {
            r.line(46, "          T=", f(tNmm, 0), "≤0.175×ft×Wt=0.175×", t(ft), "×", f(wt, 0),
                   "= ", f(0.175 * ft * wt, 0));
            r.line(47, "          符合《砼》规7.6.11.2条可不进行扭转计算。 ");
        } else if (V <= 0.35 * ft * b * h0) {
            r.line(46, "          V=", f(V, 0), "≤0.35×ft×b×ho=0.35×", t(ft), "×", t(b), "×", t(h0),
                   "= ", f(0.35 * ft * b * h0, 0));
            r.line(47, "          符合《砼》规7.6.11.1条进行纯扭计算。 ");
        } else if (detailingOnly) {
            r.line(46, "          符合《砼》规7.6.2条可不进行剪扭计算，按构造配筋。 ");
        }
    }

    // 16. Report.
    r.line(1, "                    计 算 书");
    r.line(3, "条件：混凝土强度等级为C", t(C), "，fc=", t(fc), "N/mm" + sup2 + "，ft=", t(ft),
           "N/mm" + sup2 + "，");
    r.line(4, "      纵筋强度设计值fy=", t(fy), "N/mm" + sup2 + "；箍筋强度设计值fyv=", t(fyv),
           "N/mm" + sup2 + "；箍筋间距S=", t(s), "mm，");
    if (isTee)
        r.line(5, "      按T形梁计算：b=", t(b), "mm，bf=", t(bf), "mm，h=", t(h), "mm，hf=", t(hf),
               "mm，αs=", t(as), "mm，ho=", t(h0), "mm");
    else
        r.line(5, "      按矩形梁计算：b=", t(b), "mm，h=", t(h), "mm，αs=", t(as),
               "mm，ho=", t(h0), "mm");
    if (withTorsion)
        r.line(6, "      设计弯矩M=", t(M), "kN.m，剪力V=", t(V / 1000), "kN，设计扭矩T=", t(T),
               "kN.m，设计轴力N=", s1(N), "kN   ");
    else
        r.line(6, "      设计弯矩M=", t(M), "kN.m，剪力V=", t(V / 1000), "kN。    ");
    r.line(7, "计算：1、正截面计算：");
    if (C > 50)
        r.line(8, "         ξb=0.8÷{1+", t(fy), "÷[20000×(0.0033-<", t(C),
               "-50>×0.00001)]}《砼》规公式7.1.4");
    else
        r.line(8, "         ξb=0.8÷[1+", t(fy), "÷(20000×0.0033)]《砼》规公式7.1.4");
    r.line(9, "            =", f(xib, 4), "     ");
    r.line(10, "         ξb×ho=", f(xibH0, 2), "mm，2αs=2×", t(as), "=", t(2 * as), "mm");

    const std::string x2 = f(x, 2);
    if (!isTee) {
        r.line(11, "           x=ho-√(ho" + sup2 + "-2×m/α1/fc/b)   《砼》规公式7.2.1-1");
        r.line(12, "            = ", t(h0), "-√(", t(h0), sup2 + "-2×", t(M), "×1000000/",
               t(alpha1), "/", t(fc), "/", t(b), ")  ");
        r.line(13, "            =", x2, "mm");
        r.line(14, checkLine);
        r.line(15, "          As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
        r.line(16, "            =", t(alpha1), "×", t(fc), "× ", t(b), "×", x2, "/", t(fy));
        r.line(17, "            =", f(steel, 0), "mm" + sup2);
    } else {
        r.line(11, "         α×(bf-b)×hf×(h0-hf/2)=", t(alpha1), "×(", t(bf), "-", t(b), ")×",
               t(hf), "×(", t(h0), "-", t(hf), "/2)=", t(mf), "N.mm");
        if (webZone) {
            r.line(12, "           =", f(mf / 1000000, 2), "kN*m< M=", t(M),
                   "kN*m。按《砼》规公式7.2.2-2");
            r.line(13, "          x=ho-√{ho" + sup2 + "-2×[m-α1×fc×(bf-b)×hf×(ho-hf/2)]/α1/fc/b}");
            r.line(14, "           =", t(h0), "-√{", t(h0), sup2 + "-2×[", t(M), "×1000000-",
                   t(alpha1), "×", t(fc), "×(", t(bf), "-", t(b), ")×", t(hf), "×(", t(h0), "-",
                   t(hf), "/2)]/", t(alpha1), "/", t(fc), "/", t(b), "}");
            r.line(17, "          As=α1×fc×[b×x+(bf-b)×hf]/fy     《砼》规公式7.2.1-3 ");
            r.line(18, "            =", t(alpha1), "×", t(fc), "×[", t(b), "×", x2, "+(", t(bf),
                   "-", t(b), ")×", t(hf), "]/", t(fy));
        } else {
            r.line(12, "           =", f(mf / 1000000, 2), "kN*m≥ M=", t(M),
                   "kN*m。按《砼》规7.2.2，按截面宽度为bf的矩形梁计算。");
            r.line(13, "          x=ho-√(ho" + sup2 + "-2×M/α1/fc/bf)");
            r.line(14, "           =", t(h0), "-√(", t(h0), sup2 + "-2×", t(M), "×1000000/",
                   t(alpha1), "/", t(fc), "/", t(bf), ")");
            r.line(17, "          As=α1×fc×bf×x/fy     《砼》规公式7.2.1-2 ");
            r.line(18, "            =", t(alpha1), "×", t(fc), "×", t(bf), "×", x2, "/", t(fy));
        }
        r.line(15, "           =", x2, "mm");
        r.line(16, checkLine);
        r.line(19, "            =", f(steel, 0), "mm" + sup2);
    }

    r.line(20, "       2、斜截面计算：");
    if (!isTee) {
        switch (shearRange) {
        case Slender::Low:
            r.line(21, "          0.25βc×fc×b×ho=0.25×");
            break;
        case Slender::High:
            r.line(21, "          0.2βc×fc×b×ho=0.2×");
            break;
        case Slender::Between:
            r.line(21, "          按内插法：", f(c, 2), "×βc×fc×b×ho=", f(c, 2), "×");
            break;
        }
        r.append(21, t(betac), "×", t(fc), "×", t(b), "×", t(h0), "=",
                 t(roundTowardZero(shearLimit)), "N");
    }
    if (shearPasses) {
        r.line(22, "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 ");
    } else {
        switch (shearRange) {
        case Slender::Low:
            r.line(22, "          V>0.25βc×fc×b×ho         不满足要求！请重新输入");
            break;
        case Slender::High:
            r.line(22, "         V>0.2βc×fc×b×ho           不满足要求！请重新输入");
            break;
        case Slender::Between:
            r.line(22, "         V>", s1(c), "βc×fc×b×ho           不满足要求！请重新输入");
            break;
        }
    }
    r.line(23, "          Asv=(V-0.7ft×b×h0)×s/(1.25×fyv×ho)    ");
    r.line(24, "             =(", t(V), "-0.7×", t(ft), "×", t(b), "×", t(h0), ")×", t(s),
           "/(1.25×", t(fyv), "×", t(h0), ")");
    if (asv0 < 0)
        r.line(25, "             =", f(asv0, 0), "mm" + sup2 + "< 0，按构造配筋      ");
    else if (asv0 > 0)
        r.line(25, "             =", f(asv0, 0), "mm" + sup2 + "   ");
    r.line(26, "          按", seismicText, "级抗震设计，根据《砼》规公式11.3.4-1");
    r.line(27, "          Asv=(V×γRE-0.42ft×b×h0)×s/(1.25×fyv×ho)    ");
    r.line(28, "             =(", t(V), "×0.85-0.42×", t(ft), "×", t(b), "×", t(h0), ")×", t(s),
           "/(1.25×", t(fyv), "×", t(h0), ")");
    if (asvE < 0)
        r.line(29, "             =", f(asvE, 0), "mm" + sup2 + "< 0，按构造配筋        ");
    else if (asvE > 0)
        r.line(29, "             =", f(asvE, 0), "mm" + sup2 + "        ");
    if (isTransfer)
        r.line(30, "          按", seismicText, "级抗震设计，框支梁最小配箍率=", s1(k),
               "×ft/fyv=", s1(k), "×", t(ft), "/", t(fyv), "=", f(single(100 * rhoSvt), 2), "%");
    else
        r.line(30, "          按", seismicText, "级抗震设计，全长配箍率为", f(100 * sc.rhoSv, 2),
               "%");
    r.line(31, "          Asv=ρsv×b×s=", f(isTransfer ? rhoSvt : sc.rhoSv, 4), "×", t(b), "×",
           t(s));
    r.line(32, "             =", f(asvMin, 0), "mm" + sup2 + "      ");
    r.line(33, "          最后配箍面积为Asv=", f(finalAsv, 0), "mm" + sup2);

    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form18)

} // namespace daimo
