// The calculation report of the two-storey basement side wall under the current codes.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "pages/crack_texts.h"
#include "basement/form2_calc.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2010/crack.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"

namespace daimo {

namespace {

std::string xLine(const char* name, double ho, double m, double fc, double x, double xibHo,
                  bool over) {
    return std::string("         ") + name + "=" + numText(ho) + "-√( " + numText(ho) + sup2 +
           "- 2×" + formatNumber(m, 2) + "×1000000/1.0/" + numText(fc) +
           "/1000)=" + formatNumber(x, 2) + (over ? "mm>ξb×ho=" : "mm≤ξb×ho=") +
           formatNumber(xibHo, 2) + "mm" + (over ? "，超筋，请加大墙厚" : "");
}

std::string minimumLine(const char* storey, double d, double asMin, double asp, double rhoMin) {
    return std::string("                     ") + storey + "：As,min=" + formatNumber(rhoMin, 3) +
           "%×1000×" + numText(d) + "=" + formatNumber(asMin, 0) + "mm" + sup2 +
           "，实配As=" + formatNumber(asp, 0) + "mm" + sup2 +
           (asp >= asMin ? "，满足最小配筋率要求" : "，不满足最小配筋率要求");
}

} // namespace

std::string form2ReportCurrent(const Form2Inputs& in, const Form2Results& v) {
    using namespace gb50010_2010;
    const double g = in.g, gb = in.gb, ko = in.ko, p = in.p, d1 = in.d1, d2 = in.d2, c = in.c;
    const double n = in.n, fy = in.fy, mu = in.mu;
    const double h1 = v.h1, h2 = v.h2, h3 = v.h3, h4 = v.h4, L1 = v.L1, L2 = v.L2;
    const double ho1 = v.ho1, ho2 = v.ho2, fc = v.fc, ftk = v.ftk, alpha1 = v.alpha1;
    const double q1 = v.q1, q2 = v.q2, q3 = v.q3, q4 = v.q4, qC = v.qC, qB = v.qB, qA = v.qA;
    const double xib = v.xib;
    const Form2Moments& dm = v.design;
    const Form2Moments& qm = v.quasi;
    const CrackResult& cr1 = v.crNow1;
    const CrackResult& cr2 = v.crNow2;
    const bool first = v.first;
    const std::string kNm2 = "kN/m" + sup2, mm2 = "mm" + sup2, nmm2 = "N/mm" + sup2;
    const std::string gG = numText(gb55001_2021::gammaG), gQ = numText(gb55001_2021::gammaQ);
    const std::string psiQ = withLeadingZero(numText(in.psiQ));
    const std::string alphaText = numText(alphaCr);
    const std::string floorText = formatNumber(rhoteFloor, 2);
    const std::string arm = formatNumber(sigmaArm, 2);
    const std::string psiText = numText(psiBase) + "-" + formatNumber(psiFactor, 2) + "×";
    const std::string coverText = numText(coverFactor) + "×";
    const std::string spacingText = "+" + formatNumber(spacingFactor, 2) + "×";
    const std::string esText = numText(v.es);
    ReportBuilder r(82);

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, currentEditionLine(in.air));
    r.line(3, "条件：1、土质参数：容重γ=", numText(g), "kN/m" + sup3 + "，浮容重γ` = ", numText(gb),
           "kN/m" + sup3 + "，静止土压力系数Ko=", formatNumber(ko, 2));
    if (first)
        r.append(3, "，设防水位标高H3=-", in.depthH3Text, "m；(在负一层)");
    else
        r.append(3, "，设防水位标高H4=-", in.depthH4Text, "m；(在负二层)");
    r.line(4, "      2、地下室参数：覆土层厚h1=", formatNumber(h1, 2),
           "m，地下一层层高L1=", formatNumber(L1, 2), "m，地下二层层高L2=", formatNumber(L2, 2),
           "m；");
    r.line(5, "                     地面堆载p=", numText(p),
           kNm2 + "，侧壁厚度：地下一层d1=", numText(d1), "mm；地下二层d2=", numText(d2), "mm；");
    r.line(6, "                     临水面保护层为", numText(c), "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", numText(n), "，fc=", numText(fc),
           " " + nmm2 + "，ft=", numText(v.ft), nmm2 + "，钢筋抗拉强度为fy=", numText(fy),
           nmm2 + "，Es=", esText, nmm2 + "；");
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", formatNumber(ko, 2), "×", numText(p), "=",
           formatNumber(q1, 2), kNm2);
    if (first) {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2), "=", formatNumber(q2, 2), kNm2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h3 + h4), "=", formatNumber(q3, 2), kNm2);
        r.line(13, "         水压力             q4=γw×(h3 + h4)=10×", numText(h3 + h4), "=",
               formatNumber(q4, 2), kNm2);
    } else {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2 + h3), "=", formatNumber(q2, 2), kNm2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×h4=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h4), "=", formatNumber(q3, 2), kNm2);
        r.line(13, "         水压力             q4=γw×h4=10×", numText(h4), "=",
               formatNumber(q4, 2), kNm2);
    }
    r.line(14, "         标准值：qC=q1+Ko×γ×h1=", formatNumber(qC, 2), kNm2);
    if (first)
        r.line(15, "                 qB=q1+q2+ko×γ`×h3+γw×h3=", formatNumber(qB, 2), kNm2);
    else
        r.line(15, "                 qB=q1+Ko×γ×(h1+h2)=", formatNumber(qB, 2), kNm2);
    r.line(16, "                 qA=q1+q2+q3+q4=", formatNumber(qA, 2), kNm2);
    r.line(17, "         设计值：土压力及水压力按永久作用γG=" + gG +
                   "，地面堆载按可变作用γQ=" + gQ + "  [GB 55001-2021第3.1.13条]");
    r.line(18, "                 q'=" + gG + "×(q-q1)+" + gQ + "×q1：qC'=", formatNumber(dm.qC, 2),
           "，qB'=", formatNumber(dm.qB, 2), "，qA'=", formatNumber(dm.qA, 2), kNm2);
    r.line(19, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(20, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(21, "         Mcb=0；        ");
    r.line(22, "         Mbc=(7×qC'+8×qB')×L1" + sup2 + "/120=", formatNumber(dm.mbc, 2), " kN.m ");
    r.line(23, "         Mba=qB'×L2" + sup2 + "/12+(qA'-qB')×L2" + sup2 + "/30=",
           formatNumber(dm.mba, 2), " kN.m ");
    r.line(24, "         Mab=qB'×L2" + sup2 + "/12+(qA'-qB')×L2" + sup2 + "/20=",
           formatNumber(dm.mab, 2), " kN.m ");
    r.line(25, "         弯距分配：");
    r.line(26, "                       C点：              B点：                     A点：");
    r.line(27, "         截面：              1000×", numText(d1), "                 1000×",
           numText(d2));
    r.line(28, "         线刚度i=I/L：       ", formatNumber(v.i1, 2),
           "   " + sup6Stiffness + "             ", formatNumber(v.i2, 2));
    r.line(29, "         分配系数μ：                 ", formatNumber(v.muBC, 2), "；",
           formatNumber(v.muBA, 2), "；                  0");
    r.line(30, "         固端弯距：                 -", formatNumber(dm.mbc, 2), "；+",
           formatNumber(dm.mba, 2), "；               -", formatNumber(dm.mab, 2));
    r.line(31, "         开始分配：                  -", formatNumber(dm.distBC, 2), "；-",
           formatNumber(dm.distBA, 2), "                   0");
    r.line(32, "                                         0；0                      -",
           formatNumber(dm.carryA, 2));
    r.line(33, "         支座弯距：              ∑=-", formatNumber(dm.MB, 2),
           "；∑=", formatNumber(dm.mba - dm.distBA, 2), "            ∑=-", formatNumber(dm.MA, 2));
    r.line(34, "      3、强度计算：");
    r.line(35, "         支座调幅后mb=", formatNumber(mu, 2), "×", formatNumber(dm.MB, 2), "=",
           formatNumber(v.mb, 2), " kN.m；ma=", formatNumber(mu, 2), "×", formatNumber(dm.MA, 2),
           "=", formatNumber(v.ma, 2), " kN.m");
    r.line(36, "         GB 50010-2010 式6.2.7-1：   ξb=", withLeadingZero(numText(v.beta1)),
           "÷{1+", numText(fy), "÷[", esText, "×", ultimateStrainText(n),
           "]}=", formatNumber(xib, 4));
    r.line(37, "         GB 50010-2010 式6.2.10-1：受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fc/b)");
    r.line(38, xLine("x1", ho1, v.mb, fc, v.x1, xib * ho1, v.over1));
    r.line(39, xLine("x2", ho2, v.ma, fc, v.x2, xib * ho2, v.over2));
    r.line(40, "         GB 50010-2010 式6.2.10-2：纵向受拉钢筋 As=α1×fc×b×x/fy");
    r.line(41, "         As1=", numText(alpha1), "×", numText(fc), "×1000×", formatNumber(v.x1, 2),
           "/", numText(fy), "=", formatNumber(v.as1, 0), mm2);
    r.line(42, "         As2=", numText(alpha1), "×", numText(fc), "×1000×", formatNumber(v.x2, 2),
           "/", numText(fy), "=", formatNumber(v.as2, 0), mm2);
    r.line(43, "         最小配筋率ρmin=max(", formatNumber(gb55008_2021::minimumRatioFloor, 2),
           "，", numText(gb55008_2021::minimumRatioFactor), "×", numText(v.ft), "/", numText(fy),
           ")=", formatNumber(v.rhoMin, 3), "%     GB 55008-2021第4.4.6条");
    r.line(44, minimumLine("负一层", d1, v.asMin1, v.asp1, v.rhoMin));
    r.line(45, minimumLine("负二层", d2, v.asMin2, v.asp2, v.rhoMin));
    r.line(46, "      4、裂缝计算：按荷载准永久组合，GB 50010-2010第7.1.2条");
    r.line(47,
           "         准永久值：q''=(q-q1)+ψq×q1，地面堆载准永久值系数ψq=" + psiQ +
               "(参照GB 55001-2021表4.2.2)：qC''=",
           formatNumber(qm.qC, 2), "，qB''=", formatNumber(qm.qB, 2),
           "，qA''=", formatNumber(qm.qA, 2), kNm2);
    r.line(48, "         按同样的弯距分配：Mq1=", formatNumber(v.mk1, 2),
           "kN.m ； Mq2=", formatNumber(v.mk2, 2), "kN.m");
    r.line(49, "         实配钢筋为：负一层" + bar, in.barDiameter1Text, "@", in.barSpacing1Text,
           "钢筋面积As1=", formatNumber(v.asp1, 0), mm2);
    r.line(50, "         实配钢筋为：负二层" + bar, in.barDiameter2Text, "@", in.barSpacing2Text,
           "钢筋面积As2=", formatNumber(v.asp2, 0), mm2);
    r.line(51, bondText(v.nu));
    r.line(52, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + alphaText +
                   "\u3000GB 50010-2010表7.1.2-1");
    r.line(53, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    r.line(54, "                     负一层： Ate1=0.5×", numText(gb50010_2002::stripWidth), "×",
           numText(d1), "=", numText(cr1.ate), mm2);
    r.line(55, "                     负二层： Ate2=0.5×", numText(gb50010_2002::stripWidth), "×",
           numText(d2), "=", numText(cr2.ate), mm2);
    r.line(56, "                     负一层： ρte1=As1/Ate1=", formatNumber(v.asp1, 0), "/",
           numText(cr1.ate), "=", formatNumber(cr1.rhoteRaw, 4));
    r.line(57, "                     负二层： ρte2=As2/Ate2=", formatNumber(v.asp2, 0), "/",
           numText(cr2.ate), "=", formatNumber(cr2.rhoteRaw, 4));
    if (cr1.floored || cr2.floored)
        r.line(58,
               "         在最大裂缝宽度计算中，当ρte＜" + floorText + " 时，取ρte ＝ " + floorText);
    r.line(59, "         纵向受拉钢筋的应力σsq=Mq/(" + arm + "×ho×As)     GB 50010-2010 式7.1.4-3");
    r.line(60, "                     负一层： σsq1=", formatNumber(v.mk1, 2),
           "×1000000/(" + arm + "×", numText(ho1), "×", formatNumber(v.asp1, 0),
           ")=", formatNumber(cr1.sigmas, 0), nmm2);
    r.line(61, "                     负二层： σsq2=", formatNumber(v.mk2, 2),
           "×1000000/(" + arm + "×", singleText(ho2), "×", formatNumber(v.asp2, 0),
           ")=", formatNumber(cr2.sigmas, 0), nmm2);
    r.line(62, "         钢筋应变不均匀系数      ψ=" + psiText +
                   "ftk/ρte/σsq     GB 50010-2010 式7.1.2-2");
    r.line(63, "                     负一层：   ψ1=" + psiText, numText(ftk), "/",
           formatNumber(cr1.rhote, 4), "/", formatNumber(cr1.sigmas, 0), "=",
           formatNumber(cr1.psiRaw, 4), psiBoundText(cr1, Edition::Current));
    r.line(64, "                     负二层：   ψ2=" + psiText, numText(ftk), "/",
           formatNumber(cr2.rhote, 4), "/", formatNumber(cr2.sigmas, 0), "=",
           formatNumber(cr2.psiRaw, 4), psiBoundText(cr2, Edition::Current));
    r.line(65,
           "         最大裂缝宽度         ωmax=αcr×ψ×σsq×(" + coverText + "cs" + spacingText +
               "deq/ρte)/Es，deq=d/υ     GB 50010-2010 式7.1.2-1",
           coverBoundText(cr1, Edition::Current));
    r.line(66, "                     负一层：ωmax1=" + alphaText + "×", formatNumber(cr1.psi, 4),
           "×", formatNumber(cr1.sigmas, 0), "×(" + coverText, numText(cr1.c), spacingText,
           deqText(numText(v.deq1), v.nu), "/", formatNumber(cr1.rhote, 4), ")/" + esText + "=",
           formatNumber(cr1.omega, 2), "mm");
    r.line(67, "                     负二层：ωmax2=" + alphaText + "×", formatNumber(cr2.psi, 4),
           "×", formatNumber(cr2.sigmas, 0), "×(" + coverText, numText(cr2.c), spacingText,
           deqText(numText(v.deq2), v.nu), "/", formatNumber(cr2.rhote, 4), ")/" + esText + "=",
           formatNumber(cr2.omega, 2), "mm");
    r.line(68,
           "         裂缝宽度限值ωlim=", withLeadingZero(numText(crackWidthLimit(Exposure::TwoA))),
           "mm(环境类别二a、二b，GB 50010-2010表3.4.5)：负一层", v.ok1 ? "满足要求" : "不满足要求",
           "，负二层", v.ok2 ? "满足要求" : "不满足要求");

    if (in.air) {
        const double qe = v.qe, ho = v.ho, mr = v.mr, mr2 = v.mr2;
        const std::string wG = numText(gb50038::gammaG), wQ = numText(gb50038::gammaQ);
        std::string hoText = "0";
        r.line(70, "      5、人防计算：");
        r.line(71, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。外墙等效静荷载标准值qe=", numText(qe), kNm2 + "(GB 50038-2005)");
        r.line(72, "         材料调整(GB 50038-2005表4.2.3)：混凝土fcd=", numText(v.gammaD), "×",
               numText(fc), "=", numText(v.fcr), nmm2 + "，钢筋fyd=", numText(v.factor), "×",
               numText(fy), "=", numText(v.fyr), nmm2);
        r.line(73, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(74, "         战时荷载组合：M=γG×MG+γQ×Mr，γG=" + wG + "，γQ=" + wQ +
                       "，MG为土压力及水压力的弯距，地面堆载不参与组合 (GB 50038-2005式4.10.2-1)");
        if (v.storey == 2) {
            hoText = singleText(ho2);
            r.line(75, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(qe), "×",
                   formatNumber(L2, 2), sup2 + "/12=", formatNumber(mr, 2), "kN.m");
            r.line(76, "         顶端弯距Mr1=" + wG + "×", formatNumber(v.permanent.MB, 2),
                   "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(v.mr1, 2), "kN.m");
            r.line(77, "         底端弯距Mr2=" + wG + "×", formatNumber(v.permanent.MA, 2),
                   "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
        } else if (v.storey == 1) {
            hoText = numText(ho1);
            r.line(75, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(qe), "×",
                   formatNumber(L1, 2), sup2 + "/8=", formatNumber(mr, 2), "kN.m");
            r.line(76, "         顶端弯距Mr1=0");
            r.line(77, "         底端弯距Mr2=" + wG + "×", formatNumber(v.permanent.MB, 2),
                   "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
        }
        r.line(78, "         受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fcd/b)");
        r.line(79, "                    =", hoText, "-√( ", hoText, sup2 + "- 2×",
               formatNumber(mr2, 2), "×1000000/", numText(alpha1), "/", numText(v.fcr),
               "/1000)=", formatNumber(v.x, 2),
               v.airOver ? "mm>ξb×ho=" : "mm≤ξb×ho=", formatNumber(xib * ho, 2), "mm",
               v.airOver ? "，超筋，请加大墙厚" : "");
        r.line(80, "         受拉钢筋 Asr=α1×fcd×b×x/fyd");
        r.line(81, "                     =", numText(alpha1), "×", numText(v.fcr), "×1000×",
               formatNumber(v.x, 2), "/", numText(v.fyr), "=", formatNumber(v.asr, 0), mm2);
        const double provided = v.storey == 2 ? v.asp2 : v.asp1;
        r.line(82, v.asr <= provided
                       ? "         人防计算配筋面积不大于该层实配钢筋面积，满足要求。"
                       : "         人防计算配筋面积大于该层实配钢筋面积，请加大配筋。");
    }
    return r.text();
}

} // namespace daimo
