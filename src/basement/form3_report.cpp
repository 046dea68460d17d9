// The calculation report of the three-storey basement side wall.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "basement/form3.h"

namespace daimo {
namespace {

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

std::string Form3::buildReport(const Result& v) const {
    const Storey& st1 = v.storeys[0];
    const Storey& st2 = v.storeys[1];
    const Storey& st3 = v.storeys[2];
    const auto& dist = v.distributed;
    const auto& carry = v.carried;
    const int wc = v.waterCase;
    ReportBuilder r(91);

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
    r.line(3, "条件：1、土质参数：容重γ=", t(v.g), "kN/mm" + sup3 + "，浮容重γ` = ", t(v.gb),
           "kN/mm" + sup3 + "，静止土压力系数Ko=", f(v.ko, 2), "，地下水头高度H1=", t(v.h1),
           wc == 1   ? "mm；(在负一层)"
           : wc == 2 ? "mm；(在负二层)"
                     : "mm；(在负三层)");
    r.line(4, "      2、地下室参数：覆土层厚Lo=", t(v.lo), "mm，地下一层层高L1=", t(v.l1),
           "mm，地下二层层高L2=", t(v.l2), "mm，地下三层层高L3=", t(v.l3), "mm；");
    r.line(5, "                     地面堆载p=", t(v.p),
           "kN/mm" + sup2 + "，侧壁厚度：地下一层d1=", t(st1.d), "mm；地下二层d2=", t(st2.d),
           "mm；地下三层d3=", t(st3.d), "mm；");
    r.line(6, "                     临水面保护层为50mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", grade.text(), "，fc=", t(v.fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", t(v.fy), "N/mm" + sup2 + "；");

    // Loads.
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", f(v.ko, 2), "×", t(v.p), "=", f(v.q1, 2),
           "kN/mm" + sup2);
    r.line(11, "         地下水位以上土压力 q2=Ko×γ×H1=", f(v.ko, 2), "×", t(v.g), "×", t(v.h1),
           "×10" + supMinus3 + "=", f(v.q2, 2), "kN/mm" + sup2);
    r.line(12, "         地下水位以下土压力 q3=Ko×γ`×H2=", f(v.ko, 2), "×", t(v.gb), "×", t(v.h2),
           "×10" + supMinus3 + "=", f(v.q3, 2), "kN/mm" + sup2);
    r.line(13, "         水压力             q4=γw×H2=10×", t(v.h2), "×10" + supMinus3 + "=",
           f(v.q4, 2), "kN/mm" + sup2);
    r.line(14, "         qD=q1+Ko×γ×Lo=", f(v.qD, 2), "kN/mm" + sup2);
    r.line(15,
           wc == 1 ? "         qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=" : "         qC=q1+Ko×γ×(Lo+L1)=",
           f(v.qC, 2), "kN/mm" + sup2);
    r.line(16,
           wc == 1   ? "         qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)="
           : wc == 2 ? "         qB=q1+q2+(Ko×γ` +10)×(H2-L3)="
                     : "         qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2=",
           f(v.qB, 2), "kN/mm" + sup2);
    r.line(17, "         qA=q1+q2+q3+q4=", f(v.qA, 2), "kN/mm" + sup2);

    // Fixed-end moments and the distribution table.
    r.line(18, wc == 3 ? "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.8计算，"
                       : "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20, "         Mdc=0；        ");
    r.line(21, "         Mcd=1.2×(7×qD+8×qC)×L1" + sup2 + "/120=", f(v.mcd, 2), " kN.m ");
    if (wc == 1) {
        r.line(22, "         Mcb=1.2×qC×L2" + sup2 + "/12+1.2×(qB-qC)×L2" + sup2 + "/30=");
        r.line(23, "         Mbc=1.2×qC×L2" + sup2 + "/12+1.2×(qB-qC)×L2" + sup2 + "/20=");
        r.line(24, "         Mba=1.2×qB×L3" + sup2 + "/12+1.2×(qA-qB)×L3" + sup2 + "/30=");
        r.line(25, "         Mab=1.2×qB×L3" + sup2 + "/12+1.2×(qA-qB)×L3" + sup2 + "/20=");
    } else {
        r.line(22, "         Mcb=1.2×qC×L2" + sup2 + "/12=");
        r.line(23, "         Mbc=1.2×(qB-qC)×L2" + sup2 + "/20+Mbc=");
        r.line(24, "         Mba=1.2×qB×L3" + sup2 + "/12=");
        r.line(25, "         Mab=1.2×(qA-qB)×L3" + sup2 + "/20+Mba=");
    }
    r.append(22, f(v.mcb, 2), " kN.m ");
    r.append(23, f(v.mbc, 2), " kN.m ");
    r.append(24, f(v.mba, 2), " kN.m ");
    r.append(25, f(v.mab, 2), " kN.m ");
    r.line(26, "         弯距分配：");
    r.line(27, "                       D点：              C点：                   B点：        "
               "           A点：");
    r.line(28, "         截面：              1000×", t(st1.d), "              1000×", t(st2.d),
           "                 1000×", t(st3.d), "                  ");
    r.line(29, "         线刚度i=I/L：       ", f(v.i1, 2), "×10" + sup6Stiffness + "             ",
           f(v.i2, 2), "×10" + sup6Stiffness + "                ", f(v.i3, 2),
           "×10" + sup6Stiffness);
    r.line(30, "         分配系数μ：                 ", f(v.muCD, 2), "；", f(v.muCB, 2),
           "；           ", f(v.muBC, 2), "；", f(v.muBA, 2), "                    0");
    r.line(31, "         固端弯距：                 -", f(v.mcd, 2), "；+", f(v.mcb, 2),
           "；      -", f(v.mbc, 2), "；+", f(v.mba, 2), "；         -", f(v.mab, 2));
    r.line(32, "         开始分配：                  -", f(dist[0][0], 2), "；-", f(dist[0][1], 2),
           "           -", f(dist[0][2], 2), "；-", f(dist[0][3], 2), "                   0");
    // Rows 2 to 6 alternate carry-over and distribution with the signs of their cycle.
    const char* const sign[] = {"-", "+", "-"};
    for (int k = 0; k < 3; ++k) {
        const std::string sg = sign[k];
        const auto& cr = carry[static_cast<std::size_t>(k)];
        r.line(33 + 2 * k, "                                         0；" + sg, f(cr[0], 2),
               "；         " + sg, f(cr[1], 2), "；0                   " + sg, f(cr[2], 2));
        if (k == 2) break;
        const auto& ds = dist[static_cast<std::size_t>(k + 1)];
        const std::string sn = sign[k + 1];
        r.line(34 + 2 * k, "                                     " + sn, f(ds[0], 2), "；" + sn,
               f(ds[1], 2), "；         " + sn, f(ds[2], 2), "；" + sn, f(ds[3], 2),
               "                   0");
    }
    r.line(38, "         支座弯距：              ∑=", f(v.endCD, 2), "；∑=", f(v.endCB, 2),
           "   ∑=", f(v.endBC, 2), "；∑=", f(v.endBA, 2), "      ∑=", f(v.endAB, 2));
    r.line(39, "         简化为                        Mc=", f(v.mc, 0),
           "kN.m           Mb=", f(v.mb, 0), "kN.m             Ma=", f(v.ma, 0), "kN.m");
    r.line(40, "         支座调幅后                    Mc=", f(st1.m, 0),
           "kN.m           Mb=", f(st2.m, 0), "kN.m             Ma=", f(st3.m, 0), "kN.m");

    // Strength of each storey.
    r.line(41, "         根据规范公式7.1.4：   ξb=0.8÷{1+", t(v.fy), "÷[20000×(0.0033-<",
           t(v.grade), "-50>×10" + supMinus5 + ")]}=", f(v.xib, 4));
    r.line(42,
           "         根据规范公式7.2.1-1：受压区高度x=ho-(ho" + sup2 + "-2*M/α1/fc/b)" + halfPower);
    const char* const zone[] = {
        "                            xc=", "                            xb=",
        "                            xa="};
    const char* const steel[] = {"                            Asc=1×",
                                 "                            Asb=1×",
                                 "                            Asa=1×"};
    for (std::size_t k = 0; k < 3; ++k) {
        const Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        r.line(43 + n, zone[k], t(st.ho), "-( ", t(st.ho), sup2 + "- 2×", f(st.m, 0),
               "×10" + sup6 + "/1.0/", t(v.fc), "/1000)" + halfPower + "=", f(st.x, 2),
               "mm<ξb×ho=", f(v.xib * st.ho, 2), "mm");
        r.line(47 + n, steel[k], t(v.fc), "×1000×", f(st.x, 2), "/", t(v.fy), "=", f(st.as, 0),
               "mm" + sup2);
    }
    r.line(46, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");

    // Crack widths.
    r.line(51, "      3、裂缝计算：");
    r.line(52, "         弯距标准值：       Mc=", f(v.mc, 0), "/1.2=", f(st1.mk, 0),
           "kN.m        Mb=", f(v.mb, 0), "/1.2=", f(st2.mk, 0), "kN.m       Ma=", f(v.ma, 0),
           "/1.2=", f(st3.mk, 0), "kN.m");
    r.line(53, "         实配钢筋为：负一层" + bar, barDiameter1.text(), "@", barSpacing1.text(),
           "钢筋面积As1=", f(st1.asp, 0), "mm" + sup2);
    r.line(54, "                     负二层" + bar, barDiameter2.text(), "@", barSpacing2.text(),
           "钢筋面积As2=", f(st2.asp, 0), "mm" + sup2);
    r.line(55, "                     负三层" + bar, barDiameter3.text(), "@", barSpacing3.text(),
           "钢筋面积As3=", f(st3.asp, 0), "mm" + sup2);
    r.line(56, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
    r.line(57, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000");
    r.line(58, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    const char* const floorName[] = {"一", "二", "三"};
    for (std::size_t k = 0; k < 3; ++k) {
        const Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        const std::string no = std::to_string(n + 1);
        const std::string storey = std::string("                     负") + floorName[k] + "层：";
        r.line(59 + n, storey, " Ate", no, "=0.5×1000×", t(st.d), "=", t(500 * st.d), "mm" + sup2);
        r.line(62 + n, storey, " ρte", no, "=As", no, "/Ate", no, "=", t(st.asp), "/",
               t(500 * st.d), "=", f(st.crack.rhoteRaw, 4));
        r.line(67 + n, storey, " σsk", no, "=", f(st.mk, 0), "×10" + sup6Stress + "/(0.87×",
               t(st.ho), "×", f(st.asp, 0), ")=", f(st.crack.sigmask, 0), "N/mm" + sup2);
        r.line(71 + n, storey, "   ψ", no, "=1.1-0.65×", t(v.ftk), "/", f(st.crack.rhote, 2), "/",
               f(st.crack.sigmask, 0), "/", "=", f(st.crack.psi, 4));
        r.line(75 + n, storey, "ωmax", no, "=2.1×", f(st.crack.psi, 4), "×", f(st.crack.sigmask, 0),
               "×(1.9×50+0.08×", k == 2 ? singleText(st.deq) : t(st.deq), "/", f(st.crack.rhote, 2),
               ")/200000=", f(st.crack.omega, 2), "mm");
    }
    r.line(65, v.rhoteNote ? "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01"
                           : "        ");
    r.line(66, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
    r.line(70, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
    r.line(74, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");

    // Air-defence check.
    if (v.air) {
        r.line(78, "      4、人防计算：");
        r.line(79, "         本工程负", airStorey.text(),
               "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=", t(v.qe),
               "kN/m" + sup2);
        r.line(80, "         材料调整：混凝土fcr=1.5×", t(v.fc), "=", t(v.fcr),
               "N/mm" + sup2 + "，钢筋抗拉强度为", t(v.factor), "×", t(v.fy), "=", t(v.fyr),
               "N/mm" + sup2);
        r.line(81, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        const double top = v.airStorey == 3 ? v.mb : v.mc;
        const double bottom = v.airStorey == 3 ? v.ma : v.mb;
        if (v.airStorey == 2 || v.airStorey == 3) {
            r.line(82, "         人防弯距Mr=qe×L" + sup2 + "/12=", t(v.qe), "×", t(0.001 * v.span),
                   sup2 + "/12=", t(v.mr), "kN.m");
            r.line(83, "         标准弯距组合：顶端弯距Mr1=", f(top / 1.2, 2), "+", t(v.mr), "=",
                   f(v.mr1, 2), "kN.m");
            r.line(84, "                       底端弯距Mr2=", f(bottom / 1.2, 2), "+", t(v.mr), "=",
                   f(v.mr2, 2), "kN.m");
        } else if (v.airStorey == 1) {
            r.line(82, "         人防弯距Mr=qe×L" + sup2 + "/8=", t(v.qe), "×", t(0.001 * v.span),
                   sup2 + "/8=", f(v.mr, 2), "kN.m");
            r.line(83, "         标准弯距组合：顶端弯距Mr1=0");
            r.line(84, "                       底端弯距Mr2=", f(v.mc / 1.2, 2), "+", f(v.mr, 2),
                   "=", f(v.mr2, 2), "kN.m");
        }
        r.line(85, "         受压区高度x=ho-(ho" + sup2 + "-2*M/α1/fcr/b)" + halfPower);
        r.line(86, "                  x1=", t(v.airHo), "-( ", t(v.airHo), sup2 + "- 2×",
               f(v.mr1, 2), "×10" + sup6 + "/1.0/", t(v.fcr), "/1000)" + halfPower + "=",
               f(v.x1, 2), "mm<ξb×ho=", f(v.xib * v.airHo, 2), "mm");
        r.line(87, "                  x2=", t(v.airHo), "-( ", t(v.airHo), sup2 + "- 2×",
               f(v.mr2, 2), "×10" + sup6 + "/1.0/", t(v.fcr), "/1000)" + halfPower + "=",
               f(v.x2, 2), "mm<ξb×ho=", f(v.xib * v.airHo, 2), "mm");
        r.line(88, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(89, "                 Asr1=1×", t(v.fcr), "×1000×", f(v.x1, 2), "/", t(v.fyr), "=",
               f(v.asr1, 0), "mm" + sup2);
        r.line(90, "                 Asr2=1×", t(v.fcr), "×1000×", f(v.x2, 2), "/", t(v.fyr), "=",
               f(v.asr2, 0), "mm" + sup2);
        r.line(91, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }
    return r.text();
}

} // namespace daimo
