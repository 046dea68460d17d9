// The calculation report of the three-storey basement side wall.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "pages/crack_texts.h"
#include "basement/form3_calc.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50038/basement_wall.h"

namespace daimo {

// The moment distribution of the three spans (D–C–B–A), the report's lines first … first + 12,
// the same in either edition.
void form3DistributionLines(ReportBuilder& r, int first, const Form3Results& v) {
    const Form3Storey& st1 = v.storeys[0];
    const Form3Storey& st2 = v.storeys[1];
    const Form3Storey& st3 = v.storeys[2];
    const auto& dist = v.distributed;
    const auto& carry = v.carried;
    r.line(first + 0, "         弯距分配：");
    r.line(first + 1,
           "                       D点：              C点：                   B点：        "
           "           A点：");
    r.line(first + 2, "         截面：              1000×", numText(st1.d), "              1000×",
           numText(st2.d), "                 1000×", numText(st3.d), "                  ");
    r.line(first + 3, "         线刚度i=I/L：       ", formatNumber(v.i1, 2),
           "×10" + sup6Stiffness + "             ", formatNumber(v.i2, 2),
           "×10" + sup6Stiffness + "                ", formatNumber(v.i3, 2),
           "×10" + sup6Stiffness);
    r.line(first + 4, "         分配系数μ：                 ", formatNumber(v.muCD, 2), "；",
           formatNumber(v.muCB, 2), "；           ", formatNumber(v.muBC, 2), "；",
           formatNumber(v.muBA, 2), "                    0");
    r.line(first + 5, "         固端弯距：                 -", formatNumber(v.mcd, 2), "；+",
           formatNumber(v.mcb, 2), "；      -", formatNumber(v.mbc, 2), "；+",
           formatNumber(v.mba, 2), "；         -", formatNumber(v.mab, 2));
    r.line(first + 6, "         开始分配：                  -", formatNumber(dist[0][0], 2), "；-",
           formatNumber(dist[0][1], 2), "           -", formatNumber(dist[0][2], 2), "；-",
           formatNumber(dist[0][3], 2), "                   0");
    // Rows 2 to 6 alternate carry-over and distribution with the signs of their cycle.
    const char* const sign[] = {"-", "+", "-"};
    for (int k = 0; k < 3; ++k) {
        const std::string carrySign = sign[k];
        const auto& cr = carry[static_cast<std::size_t>(k)];
        r.line(first + 7 + 2 * k, "                                         0；" + carrySign,
               formatNumber(cr[0], 2), "；         " + carrySign, formatNumber(cr[1], 2),
               "；0                   " + carrySign, formatNumber(cr[2], 2));
        if (k == 2) break;
        const auto& ds = dist[static_cast<std::size_t>(k + 1)];
        const std::string distSign = sign[k + 1];
        r.line(first + 8 + 2 * k, "                                     " + distSign,
               formatNumber(ds[0], 2), "；" + distSign, formatNumber(ds[1], 2),
               "；         " + distSign, formatNumber(ds[2], 2), "；" + distSign,
               formatNumber(ds[3], 2), "                   0");
    }
    r.line(first + 12, "         支座弯距：              ∑=", formatNumber(v.endCD, 2),
           "；∑=", formatNumber(v.endCB, 2), "   ∑=", formatNumber(v.endBC, 2),
           "；∑=", formatNumber(v.endBA, 2), "      ∑=", formatNumber(v.endAB, 2));
}

std::string form3Report(const Form3Inputs& in, const Form3Results& v) {
    if (in.edition == Edition::Current) return form3ReportCurrent(in, v);
    using namespace gb50010_2002;
    constexpr double gammaG = gb50009_2001::gammaGPermanent;
    const Form3Storey& st1 = v.storeys[0];
    const Form3Storey& st2 = v.storeys[1];
    const Form3Storey& st3 = v.storeys[2];
    const int wc = v.waterCase;
    const std::string gammaText = numText(gammaG);
    const std::string alphaText = numText(alphaCr);
    const std::string floorText = formatNumber(rhoteFloor, 2);
    const std::string arm = formatNumber(sigmaArm, 2);
    const std::string psiText = numText(psiBase) + "-" + formatNumber(psiFactor, 2) + "×";
    const std::string coverText = numText(coverFactor) + "×" + numText(pages::fixedCover);
    const std::string spacingText = "+" + formatNumber(spacingFactor, 2) + "×";
    const std::string esText = numText(crackEs);
    ReportBuilder r(91);

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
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
           "kN/m" + sup2 + "，侧壁厚度：地下一层d1=", numText(st1.d),
           "mm；地下二层d2=", numText(st2.d), "mm；地下三层d3=", numText(st3.d), "mm；");
    r.line(6, "                     临水面保护层为" + numText(pages::fixedCover) + "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", in.gradeText, "，fc=", numText(v.fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", numText(in.fy), "N/mm" + sup2 + "；");

    // Loads.
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", formatNumber(in.ko, 2), "×", numText(in.p),
           "=", formatNumber(v.q1, 2), "kN/m" + sup2);
    r.line(11, "         地下水位以上土压力 q2=Ko×γ×H1=", formatNumber(in.ko, 2), "×",
           numText(in.g), "×", numText(in.h1), "×10" + supMinus3 + "=", formatNumber(v.q2, 2),
           "kN/m" + sup2);
    r.line(12, "         地下水位以下土压力 q3=Ko×γ`×H2=", formatNumber(in.ko, 2), "×",
           numText(in.gb), "×", numText(v.h2), "×10" + supMinus3 + "=", formatNumber(v.q3, 2),
           "kN/m" + sup2);
    r.line(13, "         水压力             q4=γw×H2=10×", numText(v.h2), "×10" + supMinus3 + "=",
           formatNumber(v.q4, 2), "kN/m" + sup2);
    r.line(14, "         qD=q1+Ko×γ×Lo=", formatNumber(v.qD, 2), "kN/m" + sup2);
    r.line(15,
           wc == 1 ? "         qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=" : "         qC=q1+Ko×γ×(Lo+L1)=",
           formatNumber(v.qC, 2), "kN/m" + sup2);
    r.line(16,
           wc == 1   ? "         qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)="
           : wc == 2 ? "         qB=q1+q2+(Ko×γ` +10)×(H2-L3)="
                     : "         qB=q1+Ko×γ×(Lo+L1+L2)=",
           formatNumber(v.qB, 2), "kN/m" + sup2);
    r.line(17, "         qA=q1+q2+q3+q4=", formatNumber(v.qA, 2), "kN/m" + sup2);

    // Fixed-end moments and the distribution table.
    r.line(18, wc == 3 ? "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅" +
                             formatNumber(in.mu, 2) + "计算，"
                       : "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20, "         Mdc=0；        ");
    r.line(21,
           "         Mcd=" + gammaText + "×(7×qD+8×qC)×L1" + sup2 + "/120=", formatNumber(v.mcd, 2),
           " kN.m ");
    r.line(22, "         Mcb=" + gammaText + "×qC×L2" + sup2 + "/12+" + gammaText + "×(qB-qC)×L2" +
                   sup2 + "/30=");
    r.line(23, "         Mbc=" + gammaText + "×qC×L2" + sup2 + "/12+" + gammaText + "×(qB-qC)×L2" +
                   sup2 + "/20=");
    r.line(24, "         Mba=" + gammaText + "×qB×L3" + sup2 + "/12+" + gammaText + "×(qA-qB)×L3" +
                   sup2 + "/30=");
    r.line(25, "         Mab=" + gammaText + "×qB×L3" + sup2 + "/12+" + gammaText + "×(qA-qB)×L3" +
                   sup2 + "/20=");
    r.append(22, formatNumber(v.mcb, 2), " kN.m ");
    r.append(23, formatNumber(v.mbc, 2), " kN.m ");
    r.append(24, formatNumber(v.mba, 2), " kN.m ");
    r.append(25, formatNumber(v.mab, 2), " kN.m ");
    form3DistributionLines(r, 26, v);
    r.line(39, "         简化为                        Mc=", formatNumber(v.mc, 0),
           "kN.m           Mb=", formatNumber(v.mb, 0),
           "kN.m             Ma=", formatNumber(v.ma, 0), "kN.m");
    r.line(40, "         支座调幅后                    Mc=", formatNumber(st1.m, 0),
           "kN.m           Mb=", formatNumber(st2.m, 0),
           "kN.m             Ma=", formatNumber(st3.m, 0), "kN.m");

    // Strength of each storey.
    r.line(41, "         根据规范公式7.1.4：   ξb=" + formatNumber(form3::beta1, 1) + "÷{1+",
           numText(in.fy), "÷[", esText, "×", ultimateStrainText(v.grade),
           "]}=", formatNumber(v.xib, 4));
    r.line(42,
           "         根据规范公式7.2.1-1：受压区高度x=ho-(ho" + sup2 + "-2*M/α1/fc/b)" + halfPower);
    const char* const zone[] = {
        "                            xc=", "                            xb=",
        "                            xa="};
    const char* const steel[] = {"                            Asc=1×",
                                 "                            Asb=1×",
                                 "                            Asa=1×"};
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        r.line(43 + n, zone[k], numText(st.ho), "-( ", numText(st.ho), sup2 + "- 2×",
               formatNumber(st.m, 0), "×10" + sup6 + "/1.0/", numText(v.fc),
               "/1000)" + halfPower + "=", formatNumber(st.x, 2),
               "mm<ξb×ho=", formatNumber(v.xib * st.ho, 2), "mm");
        r.line(47 + n, steel[k], numText(v.fc), "×1000×", formatNumber(st.x, 2), "/",
               numText(in.fy), "=", formatNumber(st.as, 0), "mm" + sup2);
    }
    r.line(46, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");

    // Crack widths.
    r.line(51, "      3、裂缝计算：");
    r.line(52, "         弯距标准值：       Mc=", formatNumber(v.mc, 0), "/" + gammaText + "=",
           formatNumber(st1.mk, 0), "kN.m        Mb=", formatNumber(v.mb, 0), "/" + gammaText + "=",
           formatNumber(st2.mk, 0), "kN.m       Ma=", formatNumber(v.ma, 0), "/" + gammaText + "=",
           formatNumber(st3.mk, 0), "kN.m");
    r.line(53, "         实配钢筋为：负一层" + bar, in.barDiameterText[0], "@",
           in.barSpacingText[0], "钢筋面积As1=", formatNumber(st1.asp, 0), "mm" + sup2);
    r.line(54, "                     负二层" + bar, in.barDiameterText[1], "@",
           in.barSpacingText[1], "钢筋面积As2=", formatNumber(st2.asp, 0), "mm" + sup2);
    r.line(55, "                     负三层" + bar, in.barDiameterText[2], "@",
           in.barSpacingText[2], "钢筋面积As3=", formatNumber(st3.asp, 0), "mm" + sup2);
    r.line(56, bondText(v.nu));
    r.line(57, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + alphaText + "\u3000");
    r.line(58, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    const char* const floorName[] = {"一", "二", "三"};
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        const std::string no = std::to_string(n + 1);
        const std::string storey = std::string("                     负") + floorName[k] + "层：";
        r.line(59 + n, storey, " Ate", no, "=0.5×", numText(stripWidth), "×", numText(st.d), "=",
               numText(500 * st.d), "mm" + sup2);
        r.line(62 + n, storey, " ρte", no, "=As", no, "/Ate", no, "=", numText(st.asp), "/",
               numText(500 * st.d), "=", formatNumber(st.crack.rhoteRaw, 4));
        r.line(67 + n, storey, " σsk", no, "=", formatNumber(st.mk, 0),
               "×10" + sup6Stress + "/(" + arm + "×", numText(st.ho), "×", formatNumber(st.asp, 0),
               ")=", formatNumber(st.crack.sigmas, 0), "N/mm" + sup2);
        r.line(71 + n, storey, "   ψ", no, "=" + psiText, numText(v.ftk), "/",
               formatNumber(st.crack.rhote, 2), "/", formatNumber(st.crack.sigmas, 0), "=",
               formatNumber(st.crack.psiRaw, 4), psiBoundText(st.crack, Edition::Code2002));
        r.line(75 + n, storey, "ωmax", no, "=" + alphaText + "×", formatNumber(st.crack.psi, 4),
               "×", formatNumber(st.crack.sigmas, 0), "×(" + coverText + spacingText,
               k == 2 ? deqText(singleText(st.deq), v.nu) : deqText(numText(st.deq), v.nu), "/",
               formatNumber(st.crack.rhote, 2), ")/" + esText + "=",
               formatNumber(st.crack.omega, 2), "mm");
    }
    r.line(65, v.rhoteNote ? "         在最大裂缝宽度计算中，当ρte＜" + floorText +
                                 " 时，取ρte ＝ " + floorText
                           : "        ");
    r.line(66, "         纵向受拉钢筋的等效应力σsk=Mk/(" + arm + "×ho×As)");
    r.line(70, "         钢筋应变不均匀系数      ψ=" + psiText + "ftk/ρte/σsk");
    r.line(74, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c" + spacingText +
                   "deq/ρte)/Es，deq=d/υ");

    // Air-defence check.
    if (in.air) {
        r.line(78, "      4、人防计算：");
        r.line(79, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
               numText(v.qe), "kN/m" + sup2);
        r.line(80, "         材料调整：混凝土fcr=" + numText(v.gammaD) + "×", numText(v.fc), "=",
               numText(v.fcr), "N/mm" + sup2 + "，钢筋抗拉强度为", numText(v.factor), "×",
               numText(in.fy), "=", numText(v.fyr), "N/mm" + sup2);
        r.line(81, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        const double top = v.airStorey == 3 ? v.mb : v.mc;
        const double bottom = v.airStorey == 3 ? v.ma : v.mb;
        if (v.airStorey == 2 || v.airStorey == 3) {
            r.line(82, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(v.qe), "×",
                   numText(0.001 * v.span), sup2 + "/12=", numText(v.mr), "kN.m");
            r.line(83, "         标准弯距组合：顶端弯距Mr1=",
                   formatNumber(gb50009_2001::characteristicEffect(top, gammaG), 2), "+",
                   numText(v.mr), "=", formatNumber(v.mr1, 2), "kN.m");
            r.line(84, "                       底端弯距Mr2=",
                   formatNumber(gb50009_2001::characteristicEffect(bottom, gammaG), 2), "+",
                   numText(v.mr), "=", formatNumber(v.mr2, 2), "kN.m");
        } else if (v.airStorey == 1) {
            r.line(82, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(v.qe), "×",
                   numText(0.001 * v.span), sup2 + "/8=", formatNumber(v.mr, 2), "kN.m");
            r.line(83, "         标准弯距组合：顶端弯距Mr1=0");
            r.line(84, "                       底端弯距Mr2=",
                   formatNumber(gb50009_2001::characteristicEffect(v.mc, gammaG), 2), "+",
                   formatNumber(v.mr, 2), "=", formatNumber(v.mr2, 2), "kN.m");
        }
        const std::string factor = withLeadingZero(numText(form3::airMomentFactor)) + "×";
        r.line(85,
               "         受压区高度x=ho-(ho" + sup2 + "-2×" + factor + "M/α1/fcr/b)" + halfPower);
        r.line(86, "                  x1=", numText(v.airHo), "-( ", numText(v.airHo),
               sup2 + "- 2×" + factor, formatNumber(v.mr1, 2), "×10" + sup6 + "/1.0/",
               numText(v.fcr), "/1000)" + halfPower + "=", formatNumber(v.x1, 2),
               "mm<ξb×ho=", formatNumber(v.xib * v.airHo, 2), "mm");
        r.line(87, "                  x2=", numText(v.airHo), "-( ", numText(v.airHo),
               sup2 + "- 2×" + factor, formatNumber(v.mr2, 2), "×10" + sup6 + "/1.0/",
               numText(v.fcr), "/1000)" + halfPower + "=", formatNumber(v.x2, 2),
               "mm<ξb×ho=", formatNumber(v.xib * v.airHo, 2), "mm");
        r.line(88, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(89, "                 Asr1=1×", numText(v.fcr), "×1000×", formatNumber(v.x1, 2), "/",
               numText(v.fyr), "=", formatNumber(v.asr1, 0), "mm" + sup2);
        r.line(90, "                 Asr2=1×", numText(v.fcr), "×1000×", formatNumber(v.x2, 2), "/",
               numText(v.fyr), "=", formatNumber(v.asr2, 0), "mm" + sup2);
        r.line(91, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }
    return r.text();
}

} // namespace daimo
