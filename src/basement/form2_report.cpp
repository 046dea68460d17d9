// The calculation report of the two-storey basement side wall.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "pages/crack_texts.h"
#include "basement/form2_calc.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50038/basement_wall.h"

namespace daimo {

std::string form2Report(const Form2Inputs& in, const Form2Results& v) {
    if (in.edition == Edition::Current) return form2ReportCurrent(in, v);
    using namespace gb50010_2002;
    const double g = in.g, gb = in.gb, ko = in.ko, p = in.p, d1 = in.d1, d2 = in.d2, c = in.c;
    const double n = in.n, fy = in.fy, mu = in.mu;
    const double h1 = v.h1, h2 = v.h2, h3 = v.h3, h4 = v.h4, L1 = v.L1, L2 = v.L2;
    const double ho1 = v.ho1, ho2 = v.ho2, fc = v.fc, ftk = v.ftk, alpha1 = v.alpha1;
    const double q1 = v.q1, q2 = v.q2, q3 = v.q3, q4 = v.q4, qC = v.qC, qB = v.qB, qA = v.qA;
    const double mbc = v.mbc, mba = v.mba, mab = v.mab, i1 = v.i1, i2 = v.i2;
    const double muBC = v.muBC, muBA = v.muBA, distBC = v.distBC, distBA = v.distBA;
    const double carryA = v.carryA, MB = v.MB, MA = v.MA, mb = v.mb, ma = v.ma, xib = v.xib;
    const double x1 = v.x1, x2 = v.x2, as1 = v.as1, as2 = v.as2, mk1 = v.mk1, mk2 = v.mk2;
    const double deq1 = v.deq1, deq2 = v.deq2, asp1 = v.asp1, asp2 = v.asp2;
    const double fcr = v.fcr, factor = v.factor, fyr = v.fyr;
    const CrackResult& cr1 = v.cr1;
    const CrackResult& cr2 = v.cr2;
    const bool first = v.first;
    const std::string gammaText = numText(gb50009_2001::gammaGPermanent);
    const std::string alphaText = numText(alphaCr);
    const std::string floorText = formatNumber(rhoteFloor, 2);
    const std::string arm = formatNumber(sigmaArm, 2);
    const std::string psiText = numText(psiBase) + "-" + formatNumber(psiFactor, 2) + "×";
    const std::string coverText = numText(coverFactor) + "×";
    const std::string spacingText = "+" + formatNumber(spacingFactor, 2) + "×";
    const std::string esText = numText(crackEs);
    ReportBuilder r(74);
    if (in.air) {
        const double qe = v.qe, ho = v.ho, mr = v.mr, mr2 = v.mr2, x = v.x;
        std::string hoText = "0";
        if (v.storey == 2) {
            hoText = singleText(ho2);
            r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(qe), "×",
                   formatNumber(L2, 2), sup2 + "/12=", formatNumber(mr, 2), "kN.m");
            r.line(68, "         标准弯距组合：顶端弯距Mr1=", formatNumber(mk1, 2), "+",
                   formatNumber(mr, 2), "=", formatNumber(v.mr1, 2), "kN.m");
            r.line(69, "                       底端弯距Mr2=", formatNumber(mk2, 2), "+",
                   numText(mr), "=", formatNumber(mr2, 2), "kN.m");
        } else if (v.storey == 1) {
            hoText = numText(ho1);
            r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(qe), "×",
                   formatNumber(L1, 2), sup2 + "/8=", formatNumber(mr, 2), "kN.m");
            r.line(68, "         标准弯距组合：顶端弯距Mr1=0");
            r.line(69, "                       底端弯距Mr2=", formatNumber(mk1, 2), "+",
                   formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
        }
        r.line(63, "      5、人防计算：");
        r.line(64, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
               numText(qe), "kN/m" + sup2);
        r.line(65, "         材料调整：混凝土fcr=", numText(v.gammaD), "×", numText(fc), "=",
               numText(fcr), "N/mm" + sup2 + "，钢筋抗拉强度为", numText(factor), "×", numText(fy),
               "=", numText(fyr), "N/mm" + sup2);
        r.line(66, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(70, "         受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fcr/b)");
        r.line(71, "                    =", hoText, "-√( ", hoText, sup2 + "- 2×",
               formatNumber(mr2, 2), "×1000000/", numText(alpha1), "/", numText(fcr),
               "/1000)=", formatNumber(x, 2), "mm<ξb×ho=", formatNumber(xib * ho, 2), "mm");
        r.line(72, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(73, "                     =", numText(alpha1), "×", numText(fcr), "×1000×",
               formatNumber(x, 2), "/", numText(fyr), "=", formatNumber(v.asr, 0), "mm" + sup2);
        r.line(74, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
    r.line(3, "条件：1、土质参数：容重γ=", numText(g), "kN/m" + sup3 + "，浮容重γ` = ", numText(gb),
           "kN/m" + sup3 + "，静止土压力系数Ko=", formatNumber(ko, 2));
    if (first)
        r.append(3, "，设防水位标高H3=-", in.depthH3Text, "mm；(在负一层)");
    else
        r.append(3, "，设防水位标高H4=-", in.depthH4Text, "mm；(在负二层)");
    r.line(4, "      2、地下室参数：覆土层厚h1=", formatNumber(h1, 2),
           "mm，地下一层层高L1=", formatNumber(L1, 2), "mm，地下二层层高L2=", formatNumber(L2, 2),
           "mm；");
    r.line(5, "                     地面堆载p=", numText(p),
           "kN/m" + sup2 + "，侧壁厚度：地下一层d1=", numText(d1), "mm；地下二层d2=", numText(d2),
           "mm；");
    r.line(6, "                     临水面保护层为", numText(c), "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", numText(n), "，fc=", numText(fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", numText(fy), "N/mm" + sup2 + "；");
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", formatNumber(ko, 2), "×", numText(p), "=",
           formatNumber(q1, 2), "kN/m" + sup2);
    if (first) {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2), "=", formatNumber(q2, 2), "kN/m" + sup2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h3 + h4), "=", formatNumber(q3, 2), "kN/m" + sup2);
        r.line(13, "         水压力             q4=γw×(h3 + h4)=10×", numText(h3 + h4), "=",
               formatNumber(q4, 2), "kN/m" + sup2);
    } else {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2 + h3), "=", formatNumber(q2, 2), "kN/m" + sup2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×h4=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h4), "=", formatNumber(q3, 2), "kN/m" + sup2);
        r.line(13, "         水压力             q4=γw×h4=10×", numText(h4), "=",
               formatNumber(q4, 2), "kN/m" + sup2);
    }
    r.line(14, "         qC=q1+Ko×γ×h1=", formatNumber(qC, 2), "kN/m" + sup2);
    if (first)
        r.line(15, "         qB=q1+q2+ko×γ`×h3+γw×h3=", formatNumber(qB, 2), "kN/m" + sup2);
    else
        r.line(15, "         qB=q1+Ko×γ×(h1+h2)=", formatNumber(qB, 2), "kN/m" + sup2);
    r.line(16, "         qA=q1+q2+q3+q4=", formatNumber(qA, 2), "kN/m" + sup2);
    r.line(18, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20, "         Mcb=0；        ");
    r.line(21,
           "         Mbc=" + gammaText + "×(7×qC+8×qB)×L1" + sup2 + "/120=", formatNumber(mbc, 2),
           " kN.m ");
    r.line(22,
           "         Mba=" + gammaText + "×qB×L2" + sup2 + "/12+" + gammaText + "×(qA-qB)×L2" +
               sup2 + "/30=",
           formatNumber(mba, 2), " kN.m ");
    r.line(23,
           "         Mab=" + gammaText + "×qB×L2" + sup2 + "/12+" + gammaText + "×(qA-qB)×L2" +
               sup2 + "/20=",
           formatNumber(mab, 2), " kN.m ");
    r.line(24, "         弯距分配：");
    r.line(25, "                       C点：              B点：                     A点：");
    r.line(26, "         截面：              1000×", numText(d1), "                 1000×",
           numText(d2));
    r.line(27, "         线刚度i=I/L：       ", formatNumber(i1, 2),
           "   " + sup6Stiffness + "             ", formatNumber(i2, 2));
    r.line(28, "         分配系数μ：                 ", formatNumber(muBC, 2), "；",
           formatNumber(muBA, 2), "；                  0");
    r.line(29, "         固端弯距：                 -", formatNumber(mbc, 2), "；+",
           formatNumber(mba, 2), "；               -", formatNumber(mab, 2));
    r.line(30, "         开始分配：                  -", formatNumber(distBC, 2), "；-",
           formatNumber(distBA, 2), "                   0");
    r.line(31, "                                         0；0                      -",
           formatNumber(carryA, 2));
    r.line(32, "         支座弯距：              ∑=-", formatNumber(MB, 2),
           "；∑=", formatNumber(mba - distBA, 2), "            ∑=-", formatNumber(MA, 2));
    r.line(33, "      3、强度计算：");
    r.line(34, "         支座调幅后mb=", formatNumber(mu, 2), "×", formatNumber(MB, 2), "=",
           formatNumber(mb, 2), " kN.m；ma=", formatNumber(mu, 2), "×", formatNumber(MA, 2), "=",
           formatNumber(ma, 2), " kN.m");
    r.line(35, "         根据规范公式7.1.4：   ξb=", withLeadingZero(numText(v.beta1)), "÷{1+",
           numText(fy), "÷[", esText, "×", ultimateStrainText(n), "]}=", formatNumber(xib, 4));
    r.line(36, "         根据规范公式7.2.1-1：受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fc/b)");
    r.line(37, "         x1=", numText(ho1), "-√( ", numText(ho1), sup2 + "- 2×",
           formatNumber(mb, 0), "×1000000/1.0/", numText(fc), "/1000)=", formatNumber(x1, 2),
           "mm<ξb×ho=", formatNumber(xib * ho1, 2), "mm");
    r.line(38, "         x2=", singleText(ho2), "-√( ", singleText(ho2), sup2 + "- 2×",
           formatNumber(ma, 0), "×1000000/1.0/", numText(fc), "/1000)=", formatNumber(x2, 2),
           "mm<ξb×ho=", formatNumber(xib * ho2, 2), "mm");
    r.line(39, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");
    r.line(40, "         As1=", numText(alpha1), " ×", numText(fc), "×1000×", formatNumber(x1, 2),
           "/", numText(fy), "=", formatNumber(as1, 0), "mm" + sup2);
    r.line(41, "         As2=", numText(alpha1), "×", numText(fc), "×1000×", formatNumber(x2, 2),
           "/", numText(fy), "=", formatNumber(as2, 0), "mm" + sup2);
    r.line(42, "      4、裂缝计算：");
    r.line(43, "         弯距标准值：Mk1=", formatNumber(MB, 0), "/" + gammaText + "=",
           formatNumber(mk1, 0), "kN.m ； Mk2=", formatNumber(MA, 0), "/" + gammaText + "=",
           formatNumber(mk2, 0), "kN.m");
    r.line(44, "         实配钢筋为：负一层" + bar, in.barDiameter1Text, "@", in.barSpacing1Text,
           "钢筋面积As1=", formatNumber(asp1, 0), "mm" + sup2);
    r.line(45, "         实配钢筋为：负二层" + bar, in.barDiameter2Text, "@", in.barSpacing2Text,
           "钢筋面积As2=", formatNumber(asp2, 0), "mm" + sup2);
    r.line(46, bondText(v.nu));
    r.line(47, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + alphaText + "\u3000");
    r.line(48, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    r.line(49, "                     负一层： Ate1=0.5×", numText(stripWidth), "×", numText(d1),
           "=", numText(cr1.ate), "mm" + sup2);
    r.line(50, "                     负二层： Ate2=0.5×", numText(stripWidth), "×", numText(d2),
           "=", numText(cr2.ate), "mm" + sup2);
    r.line(51, "                     负一层： ρte1=As1/Ate1=", formatNumber(asp1, 0), "/",
           numText(cr1.ate), "=", formatNumber(cr1.rhoteRaw, 4));
    r.line(52, "                     负二层： ρte2=As2/Ate2=", formatNumber(asp2, 0), "/",
           numText(cr2.ate), "=", formatNumber(cr2.rhoteRaw, 4));
    if (cr1.floored || cr2.floored)
        r.line(53,
               "         在最大裂缝宽度计算中，当ρte＜" + floorText + " 时，取ρte ＝ " + floorText);
    r.line(54, "         纵向受拉钢筋的等效应力σsk=Mk/(" + arm + "×ho×As)");
    r.line(55, "                     负一层： σsk1=", formatNumber(mk1, 0),
           "×1000000/(" + arm + "×", numText(ho1), "×", formatNumber(asp1, 0),
           ")=", formatNumber(cr1.sigmas, 0), "N/mm" + sup2);
    r.line(56, "                     负二层： σsk2=", formatNumber(mk2, 0),
           "×1000000/(" + arm + "×", singleText(ho2), "×", formatNumber(asp2, 0),
           ")=", formatNumber(cr2.sigmas, 0), "N/mm" + sup2);
    r.line(57, "         钢筋应变不均匀系数      ψ=" + psiText + "ftk/ρte/σsk");
    r.line(58, "                     负一层：   ψ1=" + psiText, numText(ftk), "/",
           formatNumber(cr1.rhote, 2), "/", formatNumber(cr1.sigmas, 0), "=",
           formatNumber(cr1.psiRaw, 4), psiBoundText(cr1, Edition::Code2002));
    r.line(59, "                     负二层：   ψ2=" + psiText, numText(ftk), "/",
           formatNumber(cr2.rhote, 2), "/", formatNumber(cr2.sigmas, 0), "=",
           formatNumber(cr2.psiRaw, 4), psiBoundText(cr2, Edition::Code2002));
    r.line(60,
           "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(" + coverText + "c" + spacingText +
               "deq/ρte)/Es，deq=d/υ",
           coverBoundText(cr1, Edition::Code2002));
    r.line(61, "                     负一层：ωmax1=" + alphaText + "×", formatNumber(cr1.psi, 4),
           "×", formatNumber(cr1.sigmas, 0), "×(" + coverText, numText(cr1.c), spacingText,
           deqText(numText(deq1), v.nu), "/", formatNumber(cr1.rhote, 2), ")/" + esText + "=",
           formatNumber(cr1.omega, 2), "mm");
    r.line(62, "                     负二层：ωmax2=" + alphaText + "×", formatNumber(cr2.psi, 4),
           "×", formatNumber(cr2.sigmas, 0), "×(" + coverText, numText(cr2.c), spacingText,
           deqText(numText(deq2), v.nu), "/", formatNumber(cr2.rhote, 2), ")/" + esText + "=",
           formatNumber(cr2.omega, 2), "mm");
    return r.text();
}

} // namespace daimo
