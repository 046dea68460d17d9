// The calculation report of the three-storey basement side wall under the current codes.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "pages/crack_texts.h"
#include "basement/form3_calc.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2010/crack.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"

namespace daimo {

std::string form3ReportCurrent(const Form3Inputs& in, const Form3Results& v) {
    using namespace gb50010_2010;
    const double cover = pages::fixedCover;
    const Form3Storey& st1 = v.storeys[0];
    const Form3Storey& st2 = v.storeys[1];
    const Form3Storey& st3 = v.storeys[2];
    const Form3Moments& dm = v.design;
    const Form3Moments& qm = v.quasi;
    const int wc = v.waterCase;
    const std::string kNm2 = "kN/m" + sup2, mm2 = "mm" + sup2, nmm2 = "N/mm" + sup2;
    const std::string gG = numText(gb55001_2021::gammaG), gQ = numText(gb55001_2021::gammaQ);
    const std::string psiQ = withLeadingZero(numText(in.psiQ));
    const std::string alphaText = numText(alphaCr);
    const std::string floorText = formatNumber(rhoteFloor, 2);
    const std::string arm = formatNumber(sigmaArm, 2);
    const std::string psiText = numText(psiBase) + "-" + formatNumber(psiFactor, 2) + "×";
    const std::string coverText = numText(coverFactor) + "×" + numText(cover);
    const std::string spacingText = "+" + formatNumber(spacingFactor, 2) + "×";
    const std::string esText = numText(v.es);
    ReportBuilder r(100);

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, currentEditionLine(in.air));
    r.line(3, "条件：1、土质参数：容重γ=", numText(in.g),
           "kN/m" + sup3 + "，浮容重γ` = ", numText(in.gb),
           "kN/m" + sup3 + "，静止土压力系数Ko=", formatNumber(in.ko, 2),
           "，地下水头高度H1=", numText(in.h1),
           wc == 1   ? "mm；(在负一层)"
           : wc == 2 ? "mm；(在负二层)"
                     : "mm；(在负三层)");
    r.line(4, "      2、地下室参数：覆土层厚Lo=", numText(in.lo),
           "mm，地下一层层高L1=", numText(in.l1), "mm，地下二层层高L2=", numText(in.l2),
           "mm，地下三层层高L3=", numText(in.l3), "mm；");
    r.line(5, "                     地面堆载p=", numText(in.p),
           kNm2 + "，侧壁厚度：地下一层d1=", numText(st1.d), "mm；地下二层d2=", numText(st2.d),
           "mm；地下三层d3=", numText(st3.d), "mm；");
    r.line(6, "                     临水面保护层为" + numText(cover) + "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", in.gradeText, "，fc=", numText(v.fc),
           " " + nmm2 + "，ft=", numText(v.ft), nmm2 + "，α1=", numText(v.alpha1),
           "，β1=", withLeadingZero(numText(v.beta1)), "，钢筋抗拉强度为fy=", numText(in.fy),
           nmm2 + "，Es=", esText, nmm2 + "；");

    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", formatNumber(in.ko, 2), "×", numText(in.p),
           "=", formatNumber(v.q1, 2), kNm2);
    r.line(11, "         地下水位以上土压力 q2=Ko×γ×H1=", formatNumber(in.ko, 2), "×",
           numText(in.g), "×", numText(in.h1), "×10" + supMinus3 + "=", formatNumber(v.q2, 2),
           kNm2);
    r.line(12, "         地下水位以下土压力 q3=Ko×γ`×H2=", formatNumber(in.ko, 2), "×",
           numText(in.gb), "×", numText(v.h2), "×10" + supMinus3 + "=", formatNumber(v.q3, 2),
           kNm2);
    r.line(13, "         水压力             q4=γw×H2=10×", numText(v.h2), "×10" + supMinus3 + "=",
           formatNumber(v.q4, 2), kNm2);
    r.line(14, "         标准值：qD=q1+Ko×γ×Lo=", formatNumber(v.qD, 2), kNm2);
    r.line(15,
           wc == 1 ? "                 qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)="
                   : "                 qC=q1+Ko×γ×(Lo+L1)=",
           formatNumber(v.qC, 2), kNm2);
    r.line(16,
           wc == 1   ? "                 qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)="
           : wc == 2 ? "                 qB=q1+q2+(Ko×γ` +10)×(H2-L3)="
                     : "                 qB=q1+Ko×γ×(Lo+L1+L2)=",
           formatNumber(v.qB, 2), kNm2);
    r.line(17, "                 qA=q1+q2+q3+q4=", formatNumber(v.qA, 2), kNm2);
    r.line(18, "         设计值：土压力及水压力按永久作用γG=" + gG +
                   "，地面堆载按可变作用γQ=" + gQ + "  [GB 55001-2021第3.1.13条]");
    r.line(19, "                 q'=" + gG + "×(q-q1)+" + gQ + "×q1：qD'=", formatNumber(dm.qD, 2),
           "，qC'=", formatNumber(dm.qC, 2), "，qB'=", formatNumber(dm.qB, 2),
           "，qA'=", formatNumber(dm.qA, 2), kNm2);

    r.line(20, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(21, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(22, "         Mdc=0；        ");
    r.line(23, "         Mcd=(7×qD'+8×qC')×L1" + sup2 + "/120=", formatNumber(v.mcd, 2), " kN.m ");
    r.line(24, "         Mcb=qC'×L2" + sup2 + "/12+(qB'-qC')×L2" + sup2 + "/30=",
           formatNumber(v.mcb, 2), " kN.m ");
    r.line(25, "         Mbc=qC'×L2" + sup2 + "/12+(qB'-qC')×L2" + sup2 + "/20=",
           formatNumber(v.mbc, 2), " kN.m ");
    r.line(26, "         Mba=qB'×L3" + sup2 + "/12+(qA'-qB')×L3" + sup2 + "/30=",
           formatNumber(v.mba, 2), " kN.m ");
    r.line(27, "         Mab=qB'×L3" + sup2 + "/12+(qA'-qB')×L3" + sup2 + "/20=",
           formatNumber(v.mab, 2), " kN.m ");
    form3DistributionLines(r, 28, v);
    r.line(41, "         简化为                        Mc=", formatNumber(v.mc, 2),
           "kN.m           Mb=", formatNumber(v.mb, 2),
           "kN.m             Ma=", formatNumber(v.ma, 2), "kN.m");
    r.line(42, "         支座调幅", formatNumber(in.mu, 2),
           "后                Mc=", formatNumber(st1.m, 2),
           "kN.m           Mb=", formatNumber(st2.m, 2),
           "kN.m             Ma=", formatNumber(st3.m, 2), "kN.m");

    r.line(43,
           "      3、强度计算：GB 50010-2010 式6.2.7-1：   ξb=", withLeadingZero(numText(v.beta1)),
           "÷{1+", numText(in.fy), "÷[", esText, "×", ultimateStrainText(v.grade),
           "]}=", formatNumber(v.xib, 4));
    r.line(44, "         GB 50010-2010 式6.2.10-1：受压区高度x=ho-(ho" + sup2 + "-2*M/α1/fc/b)" +
                   halfPower);
    const char* const zone[] = {
        "                            xc=", "                            xb=",
        "                            xa="};
    const char* const steel[] = {
        "                            Asc=", "                            Asb=",
        "                            Asa="};
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        r.line(45 + n, zone[k], numText(st.ho), "-( ", numText(st.ho), sup2 + "- 2×",
               formatNumber(st.m, 2), "×10" + sup6 + "/", numText(v.alpha1), "/", numText(v.fc),
               "/1000)" + halfPower + "=", formatNumber(st.x, 2),
               st.over ? "mm>ξb×ho=" : "mm≤ξb×ho=", formatNumber(v.xib * st.ho, 2), "mm",
               st.over ? "，超筋，请加大墙厚" : "");
        r.line(49 + n, steel[k], numText(v.alpha1), "×", numText(v.fc), "×1000×",
               formatNumber(st.x, 2), "/", numText(in.fy), "=", formatNumber(st.as, 0), mm2);
    }
    r.line(48, "         GB 50010-2010 式6.2.10-2：纵向受拉钢筋 As=α1×fc×b×x/fy");
    r.line(52, "         最小配筋率ρmin=max(", formatNumber(gb55008_2021::minimumRatioFloor, 2),
           "，", numText(gb55008_2021::minimumRatioFactor), "×", numText(v.ft), "/", numText(in.fy),
           ")=", formatNumber(v.rhoMin, 3), "%     GB 55008-2021第4.4.6条");
    const char* const floorName[] = {"一", "二", "三"};
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        r.line(53 + static_cast<int>(k),
               std::string("                     负") + floorName[k] +
                   "层：As,min=" + formatNumber(v.rhoMin, 3) + "%×1000×" + numText(st.d) + "=" +
                   formatNumber(st.asMin, 0) + mm2 + "，实配As=" + formatNumber(st.asp, 0) + mm2,
               st.asp >= st.asMin ? "，满足最小配筋率要求" : "，不满足最小配筋率要求");
    }

    r.line(56, "      4、裂缝计算：按荷载准永久组合，GB 50010-2010第7.1.2条");
    r.line(57,
           "         准永久值：q''=(q-q1)+ψq×q1，地面堆载准永久值系数ψq=" + psiQ +
               "(参照GB 55001-2021表4.2.2)：qD''=",
           formatNumber(qm.qD, 2), "，qC''=", formatNumber(qm.qC, 2),
           "，qB''=", formatNumber(qm.qB, 2), "，qA''=", formatNumber(qm.qA, 2), kNm2);
    r.line(58, "         按同样的弯距分配：Mqc=", formatNumber(st1.mk, 2),
           "kN.m    Mqb=", formatNumber(st2.mk, 2), "kN.m    Mqa=", formatNumber(st3.mk, 2),
           "kN.m");
    r.line(59, "         实配钢筋为：负一层" + bar, in.barDiameterText[0], "@",
           in.barSpacingText[0], "钢筋面积As1=", formatNumber(st1.asp, 0), mm2);
    r.line(60, "                     负二层" + bar, in.barDiameterText[1], "@",
           in.barSpacingText[1], "钢筋面积As2=", formatNumber(st2.asp, 0), mm2);
    r.line(61, "                     负三层" + bar, in.barDiameterText[2], "@",
           in.barSpacingText[2], "钢筋面积As3=", formatNumber(st3.asp, 0), mm2);
    r.line(62, bondText(v.nu));
    r.line(63, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + alphaText +
                   "\u3000GB 50010-2010表7.1.2-1");
    r.line(64, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const CrackResult& cr = st.crackNow;
        const int n = static_cast<int>(k);
        const std::string no = std::to_string(n + 1);
        const std::string storey = std::string("                     负") + floorName[k] + "层：";
        r.line(65 + n, storey, " Ate", no, "=0.5×", numText(gb50010_2002::stripWidth), "×",
               numText(st.d), "=", numText(cr.ate), mm2);
        r.line(68 + n, storey, " ρte", no, "=As", no, "/Ate", no, "=", formatNumber(st.asp, 0), "/",
               numText(cr.ate), "=", formatNumber(cr.rhoteRaw, 4));
        r.line(73 + n, storey, " σsq", no, "=", formatNumber(st.mk, 2),
               "×10" + sup6Stress + "/(" + arm + "×", numText(st.ho), "×", formatNumber(st.asp, 0),
               ")=", formatNumber(cr.sigmas, 0), nmm2);
        r.line(77 + n, storey, "   ψ", no, "=" + psiText, numText(v.ftk), "/",
               formatNumber(cr.rhote, 4), "/", formatNumber(cr.sigmas, 0), "=",
               formatNumber(cr.psiRaw, 4), psiBoundText(cr, Edition::Current));
        r.line(81 + n, storey, "ωmax", no, "=" + alphaText + "×", formatNumber(cr.psi, 4), "×",
               formatNumber(cr.sigmas, 0), "×(" + coverText + spacingText,
               deqText(numText(st.deq), v.nu), "/", formatNumber(cr.rhote, 4), ")/" + esText + "=",
               formatNumber(st.omega, 2), "mm，", st.crackOk ? "满足要求" : "不满足要求");
    }
    r.line(71, v.rhoteNote ? "         在最大裂缝宽度计算中，当ρte＜" + floorText +
                                 " 时，取ρte ＝ " + floorText
                           : "        ");
    r.line(72, "         纵向受拉钢筋的应力σsq=Mq/(" + arm + "×ho×As)     GB 50010-2010 式7.1.4-3");
    r.line(76, "         钢筋应变不均匀系数      ψ=" + psiText +
                   "ftk/ρte/σsq     GB 50010-2010 式7.1.2-2");
    r.line(80, "         最大裂缝宽度         ωmax=αcr×ψ×σsq×(1.9×cs" + spacingText +
                   "deq/ρte)/Es，deq=d/υ     GB 50010-2010 式7.1.2-1");
    r.line(84,
           "         裂缝宽度限值ωlim=", withLeadingZero(numText(crackWidthLimit(Exposure::TwoA))),
           "mm(环境类别二a、二b，GB 50010-2010表3.4.5)");

    if (in.air) {
        const std::string wG = numText(gb50038::gammaG), wQ = numText(gb50038::gammaQ);
        const Form3Moments& g = v.permanent;
        r.line(86, "      5、人防计算：");
        r.line(87, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。外墙等效静荷载标准值qe=", numText(v.qe),
               kNm2 + "(GB 50038-2005)");
        r.line(88, "         材料调整(GB 50038-2005表4.2.3)：混凝土fcd=" + numText(v.gammaD) + "×",
               numText(v.fc), "=", numText(v.fcr), nmm2 + "，钢筋fyd=", numText(v.factor), "×",
               numText(in.fy), "=", numText(v.fyr), nmm2);
        r.line(89, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(90, "         战时荷载组合：M=γG×MG+γQ×Mr，γG=" + wG + "，γQ=" + wQ +
                       "，MG为土压力及水压力的弯距，地面堆载不参与组合 (GB 50038-2005式4.10.2-1)");
        const double top = v.airStorey == 3 ? g.mb : g.mc;
        const double bottom = v.airStorey == 3 ? g.ma : g.mb;
        if (v.airStorey == 2 || v.airStorey == 3) {
            r.line(91, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(v.qe), "×",
                   numText(0.001 * v.span), sup2 + "/12=", formatNumber(v.mr, 2), "kN.m");
            r.line(92, "         顶端弯距Mr1=" + wG + "×", formatNumber(top, 2), "+" + wQ + "×",
                   formatNumber(v.mr, 2), "=", formatNumber(v.mr1, 2), "kN.m");
            r.line(93, "         底端弯距Mr2=" + wG + "×", formatNumber(bottom, 2), "+" + wQ + "×",
                   formatNumber(v.mr, 2), "=", formatNumber(v.mr2, 2), "kN.m");
        } else if (v.airStorey == 1) {
            r.line(91, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(v.qe), "×",
                   numText(0.001 * v.span), sup2 + "/8=", formatNumber(v.mr, 2), "kN.m");
            r.line(92, "         顶端弯距Mr1=0");
            r.line(93, "         底端弯距Mr2=" + wG + "×", formatNumber(g.mc, 2), "+" + wQ + "×",
                   formatNumber(v.mr, 2), "=", formatNumber(v.mr2, 2), "kN.m");
        }
        const std::string factor = withLeadingZero(numText(form3::airMomentFactor)) + "×";
        r.line(94,
               "         受压区高度x=ho-(ho" + sup2 + "-2×" + factor + "M/α1/fcd/b)" + halfPower);
        r.line(95, "                  x1=", numText(v.airHo), "-( ", numText(v.airHo),
               sup2 + "- 2×" + factor, formatNumber(v.mr1, 2), "×10" + sup6 + "/1.0/",
               numText(v.fcr), "/1000)" + halfPower + "=", formatNumber(v.x1, 2),
               v.airOver1 ? "mm>ξb×ho=" : "mm≤ξb×ho=", formatNumber(v.xib * v.airHo, 2), "mm");
        r.line(96, "                  x2=", numText(v.airHo), "-( ", numText(v.airHo),
               sup2 + "- 2×" + factor, formatNumber(v.mr2, 2), "×10" + sup6 + "/1.0/",
               numText(v.fcr), "/1000)" + halfPower + "=", formatNumber(v.x2, 2),
               v.airOver2 ? "mm>ξb×ho=" : "mm≤ξb×ho=", formatNumber(v.xib * v.airHo, 2), "mm");
        r.line(97, "         受拉钢筋 Asr=α1×fcd×b×x/fyd");
        r.line(98, "                 Asr1=1×", numText(v.fcr), "×1000×", formatNumber(v.x1, 2), "/",
               numText(v.fyr), "=", formatNumber(v.asr1, 0), mm2);
        r.line(99, "                 Asr2=1×", numText(v.fcr), "×1000×", formatNumber(v.x2, 2), "/",
               numText(v.fyr), "=", formatNumber(v.asr2, 0), mm2);
        if (v.airStorey != 0) {
            // The bottom of the storey is its own support bars, the top those of the storey above.
            const auto k = static_cast<std::size_t>(v.airStorey - 1);
            const bool enough =
                v.asr2 <= v.storeys[k].asp && (k == 0 || v.asr1 <= v.storeys[k - 1].asp);
            r.line(100, enough ? "         人防计算配筋面积不大于支座实配钢筋面积，满足要求。"
                               : "         人防计算配筋面积大于支座实配钢筋面积，请加大配筋。");
        }
    }
    return r.text();
}

} // namespace daimo
