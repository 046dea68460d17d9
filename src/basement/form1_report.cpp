// The calculation report of the single-storey basement side wall, both editions: the loads and
// moments are the same; the combinations, the clause labels, the minimum steel and the crack
// and wartime lines follow the edition the calculation took.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "basement/form1_calc.h"
#include "design/common/strip.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50010_2010/crack.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

namespace daimo {

namespace {

const std::string kNm2 = "kN/m" + sup2, mm2 = "mm" + sup2, nmm2 = "N/mm" + sup2;

// Conditions, loads and the moments at the base (lines 3 to 16).
void loadsAndMoments(ReportBuilder& r, const Form1Inputs& in, const Form1Results& v) {
    const double g = in.g, gb = in.gb, k = in.k, L = v.L;
    const double h1m = 0.001 * v.h1, h2m = 0.001 * v.h2, h3m = 0.001 * v.h3;
    r.line(3, "条件：1、土质参数：容重γ=", numText(g), "kN/m" + sup3 + "，浮容重γ` = ", numText(gb),
           "kN/m" + sup3 + "，静止土压力系数K=", formatNumber(k, 2));
    if (in.above)
        r.append(3, "，地下水位设防高度为", numText(v.h2 + v.h3), "mm；");
    else
        r.append(3, "，地下水位设防高度为=", numText(v.h3), "mm；");
    r.line(4, "      2、地下室参数：覆土层厚h1=", numText(v.h1),
           "mm，地下室侧墙计算跨度Lo=", numText(v.lo), "mm，临水面保护层为", numText(in.c), "mm；");
    r.line(5, "                     地面堆载q=", numText(in.q),
           kNm2 + "，侧壁厚度d=", numText(in.d), "mm，截面有效高度ho=", numText(v.ho), "mm");
    r.line(7, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(8, "         堆载折算为土压力   q1=K×q=", formatNumber(k, 2), "×", numText(in.q), "=",
           formatNumber(v.q1, 2), kNm2);
    if (in.above) {
        r.line(9, "         地下水位以上土压力 q2=K×γ×h1=", formatNumber(k, 2), "×", numText(g),
               "×", formatNumber(h1m, 2), "=", formatNumber(v.q2, 2), kNm2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=", formatNumber(k, 2), "×",
               numText(gb), "×(", formatNumber(h2m, 2), "+", formatNumber(h3m, 2),
               ")=", formatNumber(v.q3, 2), kNm2 + "，顶板处q3′=K×γ`×h2=", formatNumber(k, 2), "×",
               numText(gb), "×", formatNumber(h2m, 2), "=", formatNumber(v.q3Top, 2), kNm2);
        r.line(11, "         水压力             q4=γw×(h2 + h3)=10×(", formatNumber(h2m, 2), "+",
               formatNumber(h3m, 2), ")=", formatNumber(v.q4, 2), kNm2 + "，顶板处q4′=γw×h2=10×",
               formatNumber(h2m, 2), "=", formatNumber(v.q4Top, 2), kNm2);
    } else {
        r.line(9, "         地下水位以上土压力 q2=K×γ×(h1+h2)=", formatNumber(k, 2), "×",
               numText(g), "×(", formatNumber(h1m, 2), "+", formatNumber(h2m, 2),
               ")=", formatNumber(v.q2, 2), kNm2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×h3=", formatNumber(k, 2), "×", numText(gb),
               "×", numText(h3m), "=", formatNumber(v.q3, 2), kNm2);
        r.line(11, "         水压力             q4=γw×h3=10×", numText(h3m), "=",
               formatNumber(v.q4, 2), kNm2);
    }
    r.line(12, "      2、支座弯距计算，按单向板底端固定顶端简支计算，查静力计算手册");
    r.line(13, "          m1=q1×Lo" + sup2 + "/8=", formatNumber(v.q1, 2), "×", numText(L),
           sup2 + "/8=", formatNumber(v.m1, 2), "kN.m");
    if (in.above) {
        // The earth above the water level uniform, the earth below it and the water trapezoids
        // from the roof (q′) to the base.
        r.line(14, "          m2=q2×Lo" + sup2 + "/8=", formatNumber(v.q2, 2), "×", numText(L),
               sup2 + "/8=", formatNumber(v.m2, 2), "kN.m");
        r.line(15, "          m3=(7×q3′+8×q3)×Lo" + sup2 + "/120=(7×", formatNumber(v.q3Top, 2),
               "+8×", formatNumber(v.q3, 2), ")×", numText(L),
               sup2 + "/120=", formatNumber(v.m3, 2), "kN.m");
        r.line(16, "          m4=(7×q4′+8×q4)×Lo" + sup2 + "/120=(7×", formatNumber(v.q4Top, 2),
               "+8×", formatNumber(v.q4, 2), ")×", numText(L),
               sup2 + "/120=", formatNumber(v.m4, 2), "kN.m");
    } else {
        r.line(14, "          m2=q2×Lo" + sup2 + "/15=", formatNumber(v.q2, 2), "×", numText(L),
               sup2 + "/15=", formatNumber(v.m2, 2), "kN.m");
        r.line(15, "          m3=q3×Lo" + sup2 + "/15=", formatNumber(v.q3, 2), "×", numText(L),
               sup2 + "/15=", formatNumber(v.m3, 2), "kN.m");
        r.line(16, "          m4=q4×Lo" + sup2 + "/15=", formatNumber(v.q4, 2), "×", numText(L),
               sup2 + "/15=", formatNumber(v.m4, 2), "kN.m");
    }
}

// The design moment and its combination (lines 17, 18).
void designMoment(ReportBuilder& r, const Form1Inputs& in, const Form1Results& v, bool now) {
    if (!now) {
        r.line(17,
               "      3、强度计算:土压力及水压力均按恒载考虑,[《全国民用建筑工程设计技术措施》2.6."
               "2],按支座调幅计算");
        r.line(18, "          m=", formatNumber(in.mu, 2), "×",
               numText(gb50009_2001::gammaGPermanent), "×(m1+m2+m3+m4)=", formatNumber(v.m, 2),
               "kN.m");
        return;
    }
    const std::string gG = numText(gb55001_2021::gammaG), gQ = numText(gb55001_2021::gammaQ);
    r.line(17, "      3、强度计算:土压力及水压力按永久作用γG=" + gG +
                   "，地面堆载按可变作用γQ=" + gQ + "，[GB 55001-2021第3.1.13条],按支座调幅计算");
    r.line(18, "          m=", formatNumber(in.mu, 2),
           "×[" + gG + "×(m2+m3+m4)+" + gQ + "×m1]=", formatNumber(in.mu, 2), "×(" + gG + "×",
           formatNumber(v.mG, 2), "+" + gQ + "×", formatNumber(v.mQ, 2), ")=", formatNumber(v.m, 2),
           "kN.m");
}

// The wartime check from line `a` on.
void airDefence(ReportBuilder& r, const Form1Inputs& in, const Form1Results& v, bool now, int a) {
    const char* fcName = now ? "fcd" : "fcr";
    const char* fyName = now ? "fyd" : "fyr";
    r.line(a, "      5、人防计算：");
    if (now)
        r.line(a + 1, "         本工程为6级人防地下室。外墙等效静荷载标准值qe=", numText(v.qe),
               kNm2, "(GB 50038-2005)");
    else
        r.line(
            a + 1,
            "         本工程为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
            numText(v.qe), kNm2);
    r.line(a + 2,
           now ? "         材料调整(GB 50038-2005表4.2.3)：混凝土" : "         材料调整：混凝土",
           fcName, "=", numText(v.gammaC), "×", numText(v.fc), "=", numText(v.fcr), nmm2,
           now ? "，钢筋fyd=" : "，钢筋抗拉强度为", now ? numText(v.factor) : singleText(v.factor),
           "×", numText(in.fy), "=", formatNumber(v.fyr, 0), nmm2);
    r.line(a + 3, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    r.line(a + 4, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(v.qe), "×", numText(v.L),
           sup2 + "/8=", formatNumber(v.mr, 2), "kN.m");
    if (now) {
        const std::string wG = numText(gb50038::gammaG), wQ = numText(gb50038::gammaQ);
        r.line(a + 5, "         战时荷载组合：M=γG×(m2+m3+m4)+γQ×Mr，γG=" + wG + "，γQ=" + wQ +
                          "，地面堆载不参与组合 (GB 50038-2005式4.10.2-1)");
        r.line(a + 6, "         M=" + wG + "×", formatNumber(v.mG, 2), "+" + wQ + "×",
               formatNumber(v.mr, 2), "=", formatNumber(v.mt, 2), "kN.m");
    } else {
        r.line(a + 5, "         标准弯距组合：(《人防规》50038-94表4.3.14)");
        r.line(a + 6, "         M=", formatNumber(v.mr, 2), "+", formatNumber(v.mk, 2), "=",
               formatNumber(v.mt, 2), "kN.m");
    }
    const std::string factor = withLeadingZero(singleText(in.mu)) + "×";
    r.line(a + 7, "         受压区高度x=ho-√(ho" + sup2 + "-2×" + factor + "M/α1/", fcName, "/b)");
    // The 2002 report writes "<" whatever the numbers; the current one compares.
    const bool over = now && v.xr > v.xibHo;
    r.line(a + 8, "                    =", numText(v.ho), "-√( ", numText(v.ho),
           sup2 + "- 2×" + factor, formatNumber(v.mt, 2), "×1000000/1.0/", numText(v.fcr),
           "/1000)=", formatNumber(v.xr, 2),
           !now   ? "mm<ξb×ho="
           : over ? "mm>ξb×ho="
                  : "mm≤ξb×ho=",
           formatNumber(v.xibHo, 2), "mm", over ? "，超筋，请加大墙厚" : "");
    r.line(a + 9, "         受拉钢筋 Asr=α1×", fcName, "×b×x/", fyName);
    r.line(a + 10, "                     =1×", numText(v.fcr), "×1000×", formatNumber(v.xr, 2), "/",
           formatNumber(v.fyr, 0), "=", formatNumber(v.asr, 0), mm2);
    if (!now) {
        r.line(a + 11, "                     < 按裂缝配筋面积=", formatNumber(v.asp, 0), mm2);
        r.line(a + 12, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
        r.line(a + 13, airMinimumLine(v.airMin, in.d, v.asp));
        return;
    }
    const bool enough = v.asr <= v.asp;
    r.line(a + 11,
           enough ? "                     ≤ 实配钢筋面积=" : "                     > 实配钢筋面积=",
           formatNumber(v.asp, 0), mm2);
    r.line(a + 12, airMinimumLine(v.airMin, in.d, v.asp));
    r.line(a + 13, !enough ? "         人防计算配筋面积大于实配钢筋面积，不满足要求，请加大配筋。"
                   : !v.airMin.ok
                       ? "         实配钢筋面积小于人防最小配筋面积，不满足要求，请加大配筋。"
                       : "         人防计算配筋面积不大于实配钢筋面积，满足要求。");
}

} // namespace

std::string form1Report(const Form1Inputs& in, const Form1Results& v) {
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    const common::CrackResult& cr = v.crack;
    const double d = in.d, fy = in.fy, fc = v.fc, ho = v.ho, alpha1 = v.alpha1;
    // The current report has two lines of minimum steel before the crack width, and the limit
    // of the width after it.
    const int s = now ? 2 : 0;
    // The air-defence check adds the minimum steel of GB 50038-2005 4.11.7.
    ReportBuilder r((now ? 54 : 50) + (in.air ? 1 : 0));

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, now ? currentEditionLine(in.air) : "  ");
    loadsAndMoments(r, in, v);
    r.line(6, "      3、材料参数：混凝土强度等级为C", in.gradeText, "，fc=", numText(fc),
           " " + nmm2);
    if (now) r.append(6, "，ft=", numText(v.ft), nmm2);
    r.append(6, "，钢筋抗拉强度为fy=", numText(fy), nmm2);
    if (now) r.append(6, "，Es=", numText(v.es), nmm2);
    r.append(6, "；");

    designMoment(r, in, v, now);
    r.line(19, "         ξb=", withLeadingZero(numText(v.beta1)), "÷{1+", numText(fy), "÷[",
           numText(v.es), "×", ultimateStrainText(in.n), "]}=", formatNumber(v.xib, 4), "     ",
           code.xibClause);
    r.line(20, "          x=ho-√(ho" + sup2 + "-2×m/α1/fc/b)=", numText(ho), "-√(", numText(ho),
           now ? sup2 + "-2×" : "-2×", formatNumber(v.m, 2), "×1000000/", numText(alpha1), "/",
           numText(fc), "/1000)   ", code.depthClause);
    // The 2002 report writes "<" whatever the numbers; the current one compares (6.2.10-3).
    r.line(21, "           =", formatNumber(v.x, 2),
           !now               ? "mm<ξb×ho="
           : v.overReinforced ? "mm>ξb×ho="
                              : "mm≤ξb×ho=",
           formatNumber(v.xibHo, 2), "mm", now && v.overReinforced ? "，超筋，请加大墙厚" : "");
    r.line(22, "         As=α1×fc×b×x/fy     ", code.steelClause, " ");
    r.line(23, "           =", numText(alpha1), "×", numText(fc), "×", "1000×",
           formatNumber(v.x, 2), "/", numText(fy), "=", formatNumber(v.as, 0), mm2);
    if (now) {
        namespace min = gb55008_2021;
        r.line(24, "         最小配筋率ρmin=max(", formatNumber(min::minimumRatioFloor, 2), "，",
               numText(min::minimumRatioFactor), "ft/fy)=max(",
               formatNumber(min::minimumRatioFloor, 2), "，", numText(min::minimumRatioFactor), "×",
               numText(v.ft), "/", numText(fy), ")=", formatNumber(v.rhoMin, 3),
               "%     GB 55008-2021第4.4.6条");
        r.line(25, "         As,min=ρmin×b×h=", formatNumber(v.rhoMin, 3), "%×1000×", numText(d),
               "=", formatNumber(v.asMin, 0), mm2 + "，实配As=", formatNumber(v.asp, 0), mm2,
               v.minimumOk ? "≥As,min，满足最小配筋率要求" : "<As,min，不满足最小配筋率要求");
    }

    // Crack width.
    const std::string stress = code.stress, moment = code.moment;
    if (now) {
        r.line(26, "      4、裂缝计算：按荷载准永久组合，GB 50010-2010第7.1.2条");
        r.line(27, "         弯距准永久组合Mq=m2+m3+m4+ψq×m1=", formatNumber(v.m2, 2), "+",
               formatNumber(v.m3, 2), "+", formatNumber(v.m4, 2), "+",
               withLeadingZero(numText(in.psiQ)), "×", formatNumber(v.m1, 2), "=",
               formatNumber(v.mq, 2),
               "kN.m，地面堆载准永久值系数ψq=", withLeadingZero(numText(in.psiQ)),
               "(参照GB 55001-2021表4.2.2)");
    } else {
        r.line(24, "      4、裂缝计算：");
        r.line(25, "         弯距标准组合Mk=m1+m2+m3+m4=", formatNumber(v.m1, 2), "+",
               formatNumber(v.m2, 2), "+", formatNumber(v.m3, 2), "+", formatNumber(v.m4, 2), "=",
               formatNumber(v.mk, 2), "kN.m");
    }
    r.line(26 + s, "         实配钢筋为：" + bar, in.barDiameterText, "@", in.barSpacingText,
           "钢筋面积As=", formatNumber(v.asp, 0), mm2);
    r.line(27 + s, bondText(v.nu));
    r.line(28 + s, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ ", numText(code.alphaCr),
           "\u3000", now ? "GB 50010-2010表7.1.2-1" : "");
    r.line(29 + s, "         对矩形截面的受弯构件：Ate=", withLeadingZero(numText(code.ateFactor)),
           "×b×h=", withLeadingZero(numText(code.ateFactor)), "×", numText(common::stripWidth), "×",
           numText(d), "=", numText(cr.ate), mm2);
    r.line(30 + s, "         ρte=As/Ate=", formatNumber(v.asp, 0), "/", numText(cr.ate), "=",
           formatNumber(cr.rhoteRaw, 4));
    const std::string floor = formatNumber(code.rhoteFloor, 2);
    // The 2002 report names the floor whenever ρte is 0.01, the current one when it was raised.
    const bool floored = now ? cr.floored : cr.rhote == code.rhoteFloor;
    r.line(31 + s, floored
                       ? "         在最大裂缝宽度计算中，当ρte＜" + floor + " 时，取ρte ＝ " + floor
                       : "        ");
    const std::string arm = formatNumber(code.sigmaArm, 2);
    r.line(32 + s, now ? "         纵向受拉钢筋的应力" : "         纵向受拉钢筋的等效应力",
           stress + "=" + moment + "/(" + arm + "×ho×As)",
           now ? "     GB 50010-2010 式7.1.4-3" : "");
    r.line(33 + s, "                                   =",
           now ? formatNumber(v.mq, 2) : formatNumber(v.mk, 0), "×1000000/(" + arm + "×",
           numText(ho), "×", formatNumber(v.asp, 0), ")=", formatNumber(cr.sigmas, 0), " " + nmm2);
    const std::string psi = numText(code.psiBase) + "-" + formatNumber(code.psiFactor, 2) + "×";
    const int rhoteDigits = now ? 4 : 2;
    r.line(34 + s, "         钢筋应变不均匀系数      ψ=" + psi + "ftk/ρte/" + stress,
           now ? "     GB 50010-2010 式7.1.2-2" : "");
    r.line(35 + s, "                                   =" + psi, numText(v.ftk), "/",
           formatNumber(cr.rhote, rhoteDigits), "/", formatNumber(cr.sigmas, 0), "=",
           formatNumber(cr.psiRaw, 4), psiBoundText(cr, in.edition));
    const std::string cover = numText(code.coverFactor) + "×";
    const std::string spacing = "+" + formatNumber(code.spacingFactor, 2) + "×";
    r.line(36 + s,
           "         最大裂缝宽度         ωmax=αcr×ψ×" + stress + "×(" + cover + code.cover +
               spacing + "deq/ρte)/Es，deq=d/υ",
           now ? "     GB 50010-2010 式7.1.2-1" : "", coverBoundText(cr, in.edition));
    r.line(37 + s, "                                   =" + numText(code.alphaCr) + "×",
           formatNumber(cr.psi, 4), "×", formatNumber(cr.sigmas, 0), "×(" + cover, numText(cr.c),
           spacing, deqText(numText(v.deq), v.nu), "/", formatNumber(cr.rhote, rhoteDigits),
           ")/" + numText(v.es) + "=", formatNumber(v.omega, 4), "mm");
    if (now)
        r.line(40, "         裂缝宽度限值ωlim=", withLeadingZero(numText(code.crackLimit)),
               "mm(环境类别二a、二b，GB 50010-2010表3.4.5)，",
               v.crackOk ? "满足要求" : "不满足要求");

    if (in.air) airDefence(r, in, v, now, now ? 42 : 38);
    return r.text();
}

} // namespace daimo
