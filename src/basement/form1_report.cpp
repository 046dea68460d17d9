// The calculation report of the single-storey basement side wall.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "pages/crack_texts.h"
#include "basement/form1_calc.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"

namespace daimo {

std::string form1Report(const Form1Inputs& in, const Form1Results& v) {
    if (in.edition == Edition::Current) return form1ReportCurrent(in, v);
    using namespace gb50010_2002;
    const gb50010_2002::CrackResult& cr = v.crack;
    const double g = in.g, gb = in.gb, k = in.k, c = in.c, d = in.d, fy = in.fy;
    const double fc = v.fc, ho = v.ho, L = v.L, alpha1 = v.alpha1;
    ReportBuilder r(50);

    // Air-defence strength check with the equivalent static load (grade-6 basement).
    if (in.air) {
        r.line(38, "      5、人防计算：");
        r.line(
            39,
            "         本工程为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
            numText(v.qe), "kN/m" + sup2);
        r.line(40, "         材料调整：混凝土fcr=", numText(v.gammaC), "×", numText(fc), "=",
               numText(v.fcr), "N/mm" + sup2 + "，钢筋抗拉强度为", singleText(v.factor), "×",
               numText(fy), "=", formatNumber(v.fyr, 0), "N/mm" + sup2);
        r.line(41, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(42, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(v.qe), "×", numText(L),
               sup2 + "/8=", formatNumber(v.mr, 2), "kN.m");
        r.line(43, "         标准弯距组合：(《人防规》50038-94表4.3.14)");
        r.line(44, "         M=", formatNumber(v.mr, 2), "+", formatNumber(v.mk, 2), "=",
               formatNumber(v.mt, 2), "kN.m");
        const std::string factor = withLeadingZero(numText(form1::airMomentFactor)) + "×";
        r.line(45, "         受压区高度x=ho-√(ho" + sup2 + "-2×" + factor + "M/α1/fcr/b)");
        r.line(46, "                    =", numText(ho), "-√( ", numText(ho),
               sup2 + "- 2×" + factor, formatNumber(v.mt, 2), "×1000000/1.0/", numText(v.fcr),
               "/1000)=", formatNumber(v.xr, 2), "mm<ξb×ho=", formatNumber(v.xibHo, 2), "mm");
        r.line(47, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(48, "                     =1×", numText(v.fcr), "×1000×", formatNumber(v.xr, 2), "/",
               formatNumber(v.fyr, 0), "=", formatNumber(v.asr, 0), "mm" + sup2);
        r.line(49, "                     < 按裂缝配筋面积=", formatNumber(v.asp, 0), "mm" + sup2);
        r.line(50, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }

    const double h1m = 0.001 * v.h1, h2m = 0.001 * v.h2, h3m = 0.001 * v.h3;
    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
    r.line(3, "条件：1、土质参数：容重γ=", numText(g), "kN/m" + sup3 + "，浮容重γ` = ", numText(gb),
           "kN/m" + sup3 + "，静止土压力系数K=", formatNumber(k, 2));
    if (in.above)
        r.append(3, "，地下水位设防高度为", numText(v.h2 + v.h3), "mm；");
    else
        r.append(3, "，地下水位设防高度为=", numText(v.h3), "mm；");
    r.line(4, "      2、地下室参数：覆土层厚h1=", numText(v.h1),
           "mm，地下室侧墙计算跨度Lo=", numText(v.lo), "mm，临水面保护层为", numText(c), "mm；");
    r.line(5, "                     地面堆载q=", numText(in.q),
           "kN/m" + sup2 + "，侧壁厚度d=", numText(d), "mm，截面有效高度ho=", numText(ho), "mm");
    r.line(6, "      3、材料参数：混凝土强度等级为C", in.gradeText, "，fc=", numText(fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", numText(fy), "N/mm" + sup2 + "；");
    r.line(7, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(8, "         堆载折算为土压力   q1=K×q=", formatNumber(k, 2), "×", numText(in.q), "=",
           formatNumber(v.q1, 2), "kN/m" + sup2);
    if (in.above) {
        r.line(9, "         地下水位以上土压力 q2=K×γ×h1=", formatNumber(k, 2), "×", numText(g),
               "×", formatNumber(h1m, 2), "=", formatNumber(v.q2, 2), "kN/m" + sup2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=", formatNumber(k, 2), "×",
               numText(gb), "×(", formatNumber(h2m, 2), "+", formatNumber(h3m, 2),
               ")=", formatNumber(v.q3, 2),
               "kN/m" + sup2 + "，顶板处q3′=K×γ`×h2=", formatNumber(k, 2), "×", numText(gb), "×",
               formatNumber(h2m, 2), "=", formatNumber(v.q3Top, 2), "kN/m" + sup2);
        r.line(11, "         水压力             q4=γw×(h2 + h3)=10×(", formatNumber(h2m, 2), "+",
               formatNumber(h3m, 2), ")=", formatNumber(v.q4, 2),
               "kN/m" + sup2 + "，顶板处q4′=γw×h2=10×", formatNumber(h2m, 2), "=",
               formatNumber(v.q4Top, 2), "kN/m" + sup2);
    } else {
        r.line(9, "         地下水位以上土压力 q2=K×γ×(h1+h2)=", formatNumber(k, 2), "×",
               numText(g), "×(", formatNumber(h1m, 2), "+", formatNumber(h2m, 2),
               ")=", formatNumber(v.q2, 2), "kN/m" + sup2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×h3=", formatNumber(k, 2), "×", numText(gb),
               "×", numText(h3m), "=", formatNumber(v.q3, 2), "kN/m" + sup2);
        r.line(11, "         水压力             q4=γw×h3=10×", numText(h3m), "=",
               formatNumber(v.q4, 2), "kN/m" + sup2);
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
    r.line(17,
           "      3、强度计算:土压力及水压力均按恒载考虑,[《全国民用建筑工程设计技术措施》2.6.2],"
           "按支座调幅计算");
    r.line(18, "          m=", formatNumber(in.mu, 2), "×", numText(gb50009_2001::gammaGPermanent),
           "×(m1+m2+m3+m4)=", formatNumber(v.m, 2), "kN.m");
    r.line(19, "         ξb=", withLeadingZero(numText(v.beta1)), "÷{1+", numText(fy), "÷[",
           numText(crackEs), "×", ultimateStrainText(in.n), "]}=", formatNumber(v.xib, 4),
           "     《砼》规公式7.1.4");
    r.line(20, "          x=ho-√(ho" + sup2 + "-2×m/α1/fc/b)=", numText(ho), "-√(", numText(ho),
           "-2×", formatNumber(v.m, 2), "×1000000/", numText(alpha1), "/", numText(fc),
           "/1000)   《砼》规公式7.2.1-1");
    r.line(21, "           =", formatNumber(v.x, 2), "mm<ξb×ho=", formatNumber(v.xibHo, 2), "mm");
    r.line(22, "         As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
    r.line(23, "           =", numText(alpha1), "×", numText(fc), "×", "1000×",
           formatNumber(v.x, 2), "/", numText(fy), "=", formatNumber(v.as, 0), "mm" + sup2);
    r.line(24, "      4、裂缝计算：");
    r.line(25, "         弯距标准组合Mk=m1+m2+m3+m4=", formatNumber(v.m1, 2), "+",
           formatNumber(v.m2, 2), "+", formatNumber(v.m3, 2), "+", formatNumber(v.m4, 2), "=",
           formatNumber(v.mk, 2), "kN.m");
    r.line(26, "         实配钢筋为：" + bar, in.barDiameterText, "@", in.barSpacingText,
           "钢筋面积As=", formatNumber(v.asp, 0), "mm" + sup2);
    r.line(27, bondText(v.nu));
    r.line(28, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ ", numText(alphaCr), "\u3000");
    r.line(29, "         对矩形截面的受弯构件：Ate=0.5×b×h=0.5×", numText(stripWidth), "×",
           numText(d), "=", numText(cr.ate), "mm" + sup2);
    r.line(30, "         ρte=As/Ate=", formatNumber(v.asp, 0), "/", numText(cr.ate), "=",
           formatNumber(cr.rhoteRaw, 4));
    const std::string floor = formatNumber(rhoteFloor, 2);
    r.line(31, cr.rhote == rhoteFloor
                   ? "         在最大裂缝宽度计算中，当ρte＜" + floor + " 时，取ρte ＝ " + floor
                   : "        ");
    const std::string arm = formatNumber(sigmaArm, 2);
    r.line(32, "         纵向受拉钢筋的等效应力σsk=Mk/(" + arm + "×ho×As)");
    r.line(33, "                                   =", formatNumber(v.mk, 0),
           "×1000000/(" + arm + "×", numText(ho), "×", formatNumber(v.asp, 0),
           ")=", formatNumber(cr.sigmas, 0), " N/mm" + sup2);
    const std::string psi = numText(psiBase) + "-" + formatNumber(psiFactor, 2) + "×";
    r.line(34, "         钢筋应变不均匀系数      ψ=" + psi + "ftk/ρte/σsk");
    r.line(35, "                                   =" + psi, numText(v.ftk), "/",
           formatNumber(cr.rhote, 2), "/", formatNumber(cr.sigmas, 0), "=",
           formatNumber(cr.psiRaw, 4), psiBoundText(cr, Edition::Code2002));
    const std::string cover = numText(coverFactor) + "×";
    const std::string spacing = "+" + formatNumber(spacingFactor, 2) + "×";
    r.line(36,
           "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(" + cover + "c" + spacing +
               "deq/ρte)/Es，deq=d/υ",
           coverBoundText(cr, Edition::Code2002));
    r.line(37, "                                   =" + numText(alphaCr) + "×",
           formatNumber(cr.psi, 4), "×", formatNumber(cr.sigmas, 0), "×(" + cover, numText(cr.c),
           spacing, deqText(numText(v.deq), v.nu), "/", formatNumber(cr.rhote, 2),
           ")/" + numText(crackEs) + "=", formatNumber(v.omega, 4), "mm");
    return r.text();
}

} // namespace daimo
