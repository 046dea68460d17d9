// The calculation report of the two-way roof slab.
#include "airdefence/form16_calc.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50038/roof_slab.h"

namespace daimo {

std::string form16Report(const Form16Inputs& in, const Form16Results& out) {
    const bool air = in.air;
    const double C = in.grade, ho = out.ho, alpha1 = out.alpha1;
    const std::string fText = numText(out.f);
    const std::string fyText = air ? singleText(out.fyr) : numText(out.fy);
    const std::string strip = numText(stripWidth);
    ReportBuilder r(out.loads ? 75 : 76);
    r.line(1, "                    计 算 书");
    if (air) {
        r.line(4, "      混凝土强度等级为C", numText(C), "，fc=", numText(out.fc),
               "N/mm" + sup2 + "，材料调整系数γd=", numText(out.gammaC));
        r.line(5, "      钢筋等级为", in.steel, "，fy=", numText(out.fy),
               "N/mm" + sup2 + "，材料调整系数γd=", singleText(out.gammaS));
    } else {
        r.line(4, "      混凝土强度等级为C", numText(C), "，fc=", numText(out.fc),
               "N/mm" + sup2 + "，");
        r.line(5, "      钢筋等级为", in.steel, "，fy=", numText(out.fy), "N/mm" + sup2 + "，");
    }
    const std::string minLine =
        air ? "    按《人规》4.11.7条：最小配筋率ρmin=" : "    按《砼规》9.5.1条：最小配筋率ρmin=";
    const std::string asMinLine = "    按构造配筋率Asmin=";
    // 7.1.4-1 with εcu of 7.1.2-5, no more than 0.0033.
    const std::string epsCu = C > gb50010_2002::epsCuGrade
                                  ? "(0.0033-<" + numText(C) + "-50>×0.00001)"
                                  : formatNumber(gb50010_2002::epsCu0, 4);
    const std::string xibText = "ξb=" + formatNumber(out.beta1, 2) + "÷{1+" + numText(out.fy) +
                                (air ? "×" + singleText(out.gammaS) : std::string()) + "÷[" +
                                numText(out.es) + "×" + epsCu + "]}=" + formatNumber(out.xib, 4);

    if (!out.loads) {
        const Form16Section& row = out.rows[0];
        const double M = in.m;
        r.line(3, "条件：计算" + strip + "mm宽板带，板厚h=", numText(in.h),
               "mm，保护层厚度c=", numText(in.c), "mm，");
        r.line(6, "      弯矩M=", numText(M), "kN.m。");
        r.line(7, "      ", xibText);
        r.line(8, air ? "        x=ho-√(ho" + sup2 + "-2M/α/fcr/b)"
                      : "        x=ho-√(ho" + sup2 + "-2M/α/fc/b)");
        if (row.has) {
            r.line(9, "  ∴    x=", singleText(ho), "-√(", singleText(ho), sup2 + "-2×",
                   formatNumber(M, 2), "×1000000/", numText(alpha1), "/", fText,
                   "/" + strip + ")=", formatNumber(row.x, 2),
                   out.tooDeep ? "mm≥ξb×ho=" : "mm<ξb×ho=", formatNumber(out.xibHo, 2));
            r.line(11, "  ∴   As=", numText(alpha1), "×", fText, "×" + strip + "×",
                   formatNumber(row.x, 2), "/", fyText, "=", formatNumber(row.as, 0),
                   "mm" + sup2 + "；ρ=", formatNumber(row.rho, 2), "%");
        }
        if (out.tooDeep) r.line(10, "       板厚不够！请加大！");
        r.line(12, minLine, formatNumber(out.rhoMin, 2), "%");
        r.line(13, asMinLine, formatNumber(out.rhoMin / 100, 4), "×" + strip + "×", numText(in.h),
               "=", formatNumber(out.asMin, 0), "mm" + sup2);
        return r.text();
    }

    const SlabCoefficients& k = out.k;
    r.line(3, "条件：板长边Lx=", numText(in.lx), "mm，短边Ly=", numText(in.ly),
           "mm，板厚h=", numText(in.h), "mm，保护层厚度c=", numText(in.c), "mm，");
    if (air)
        r.line(6, "      恒载g=", numText(in.g), "kN/m" + sup2 + "，人防荷载qe=", singleText(in.qe),
               "kN/m" + sup2 + "。");
    else
        r.line(6, "      恒载g=", numText(in.g), "kN/m" + sup2 + "，活载q=", numText(in.q),
               "kN/m" + sup2 + "。");
    r.line(7, "计算：");
    r.line(8, "1、荷载组合：");
    if (air) {
        const std::string dead = numText(gb50038::gammaG) + "×";
        const std::string blast = formatNumber(gb50038::gammaQ, 1) + "×";
        r.line(9, "      按《人防规》GB50038-2005(4.10.2-1)：");
        r.line(10, "      q1=", dead, "g+", blast, "qe=", dead, numText(in.g), "+", blast,
               singleText(in.qe), "=", formatNumber(out.p, 2), "kN/m" + sup2 + "。");
    } else {
        const std::string dead = numText(deadFactor) + "×";
        const std::string live = numText(liveFactor) + "×";
        const std::string permanent = numText(permanentDeadFactor) + "×";
        const std::string combined = live + formatNumber(liveCombination, 1) + "×";
        r.line(9, "      按《荷规》(3.2.3-1)：");
        r.line(10, "      q1=", dead, "g+", live, "q=", dead, numText(in.g), "+", live,
               numText(in.q), "=", formatNumber(out.q1, 2), "kN/m" + sup2 + "。");
        r.line(11, "      按《荷规》(3.2.3-2)：");
        r.line(12, "      q2=", permanent, "g+", combined, "q=", permanent, numText(in.g), "+",
               combined, numText(in.q), "=", formatNumber(out.q2, 2), "kN/m" + sup2 + "。");
        r.line(13, out.q1 > out.q2 ? "      ∵q1>q2 ∴取q1为荷载基本组合值。"
                                   : "      ∵q1<q2 ∴取q2为荷载基本组合值。");
    }
    r.line(14, "2、弯矩计算：Ly/Lx=", numText(in.ly), " / ", numText(in.lx), " = ",
           formatNumber(out.ratio, 2), "，查结构静力手册且弯矩调幅：");
    const std::string pl = "×" + numText(out.p) + "×" + formatNumber(out.l, 2) + sup2 + "=";
    const std::string invMu = formatNumber(out.invMu, 2), mu = formatNumber(in.mu, 2);
    r.line(15, "             Mx=", invMu, "×", formatNumber(k.kx, 4), pl, formatNumber(out.mx, 2),
           "kN.m");
    r.line(16, "             Mx`=", mu, "× ", formatNumber(k.kxp, 4), pl, formatNumber(out.mxp, 2),
           "kN.m");
    r.line(17, "             My=", invMu, "×", formatNumber(k.ky, 4), pl, formatNumber(out.my, 2),
           "kN.m");
    r.line(18, "             My`=", mu, "× ", formatNumber(k.kyp, 4), pl, formatNumber(out.myp, 2),
           "kN.m");
    r.line(19, "            垮中弯矩调整到泊桑比=1/6(混凝土)时的弯矩:");
    r.line(20, "            Mx=", formatNumber(out.mx, 2), "+", formatNumber(out.my, 2),
           "/6=", formatNumber(out.mxd, 2), "kN.m；My=", formatNumber(out.my, 2), "+",
           formatNumber(out.mx, 2), "/6=", formatNumber(out.myd, 2), "kN.m");
    r.line(21, "3、强度计算：");
    r.line(22, "   受压区高度");
    r.line(23, "   ", xibText);
    r.line(24, air ? "     x=ho-√(ho" + sup2 + "-2M/α/fcr/b)"
                   : "     x=ho-√(ho" + sup2 + "-2M/α/fc/b)");
    r.line(29, air ? "     As=α×fcr×b×x/fyr ；ρ=As/b/ho "
                   : "     As=α×fc×b×x/fy ；ρ=As/b/ho                      ");
    const std::array<const char*, 4> xLabels{"  ∴x1=", "  ∴x2=", "  ∴x3=", "  ∴x4="};
    const std::array<const char*, 4> asLabels{"  ∴As1=", "  ∴As2=", "  ∴As3=", "  ∴As4="};
    for (std::size_t i = 0; i < out.rows.size(); ++i) {
        const Form16Section& row = out.rows[i];
        if (!row.has) continue;
        const int line = static_cast<int>(i);
        r.line(25 + line, xLabels[i], singleText(ho), "-√(", singleText(ho), sup2 + "-2×",
               formatNumber(out.moments[i], 2), "×1000000/", numText(alpha1), "/", fText,
               "/" + strip + ")=", formatNumber(row.x, 2), "mm<ξb×ho=", formatNumber(out.xibHo, 2));
        r.line(30 + line, asLabels[i], numText(alpha1), "×", fText, "×" + strip + "×",
               formatNumber(row.x, 2), "/", fyText, "=", formatNumber(row.as, 0),
               "mm" + sup2 + "；ρ=", formatNumber(row.rho, 2), "%");
    }
    r.line(34, minLine, formatNumber(out.rhoMin, 2), "%");
    r.line(35, asMinLine, formatNumber(out.rhoMin / 100, 4), "×" + strip + "×", numText(in.h), "=",
           formatNumber(out.asMin, 0), "mm" + sup2);
    return r.text();
}

} // namespace daimo
