// The calculation report of the three-storey basement side wall, both editions: conditions,
// pressures, the distribution table and the crack lines are written once; the combinations, the
// clause labels, the minimum steel and the wartime combination follow the edition.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "basement/form3_calc.h"
#include "design/common/strip.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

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

namespace {

const std::string kNm2 = "kN/m" + sup2, mm2 = "mm" + sup2, nmm2 = "N/mm" + sup2;

// The wartime check of one storey from line `a` on (2002: 78, current: 86, one line more).
void airDefence(ReportBuilder& r, const Form3Inputs& in, const Form3Results& v, bool now, int a) {
    constexpr double gammaG = gb50009_2001::gammaGPermanent;
    const std::string wG = numText(gb50038::gammaG), wQ = numText(gb50038::gammaQ);
    const char* fcName = now ? "fcd" : "fcr";
    const int b = now ? a + 5 : a + 4; // the moments, after the combination line of the current
    r.line(a, now ? "      5、人防计算：" : "      4、人防计算：");
    if (now)
        r.line(a + 1, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。外墙等效静荷载标准值qe=", numText(v.qe),
               kNm2 + "(GB 50038-2005)");
    else
        r.line(a + 1, "         本工程负", in.airStoreyText,
               "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
               numText(v.qe), kNm2);
    r.line(a + 2,
           now ? "         材料调整(GB 50038-2005表4.2.3)：混凝土fcd="
               : "         材料调整：混凝土fcr=",
           numText(v.gammaD) + "×", numText(v.fc), "=", numText(v.fcr),
           nmm2 + (now ? "，钢筋fyd=" : "，钢筋抗拉强度为"), numText(v.factor), "×", numText(in.fy),
           "=", numText(v.fyr), nmm2);
    r.line(a + 3, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    if (now)
        r.line(a + 4,
               "         战时荷载组合：M=γG×MG+γQ×Mr，γG=" + wG + "，γQ=" + wQ +
                   "，MG为土压力及水压力的弯距，地面堆载不参与组合 (GB 50038-2005式4.10.2-1)");
    // The static moment of each support as combined: Mk = M/1.35 (2002), 1.2×MG (current).
    auto staticPart = [&](double design, double permanent) {
        return now ? wG + "×" + formatNumber(permanent, 2)
                   : formatNumber(gb50009_2001::characteristicEffect(design, gammaG), 2);
    };
    const std::string plus = now ? "+" + wQ + "×" : "+";
    const std::string top1 = now ? "         顶端弯距Mr1=" : "         标准弯距组合：顶端弯距Mr1=";
    const std::string bottom2 =
        now ? "         底端弯距Mr2=" : "                       底端弯距Mr2=";
    const Form3Moments& g = v.permanent;
    if (v.airStorey == 2 || v.airStorey == 3) {
        const bool third = v.airStorey == 3;
        // 2002 writes Mr here to all its digits.
        const std::string mr = now ? formatNumber(v.mr, 2) : numText(v.mr);
        r.line(b, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(v.qe), "×",
               numText(0.001 * v.span), sup2 + "/12=", mr, "kN.m");
        r.line(b + 1, top1, staticPart(third ? v.mb : v.mc, third ? g.mb : g.mc), plus, mr, "=",
               formatNumber(v.mr1, 2), "kN.m");
        r.line(b + 2, bottom2, staticPart(third ? v.ma : v.mb, third ? g.ma : g.mb), plus, mr, "=",
               formatNumber(v.mr2, 2), "kN.m");
    } else if (v.airStorey == 1) {
        r.line(b, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(v.qe), "×",
               numText(0.001 * v.span), sup2 + "/8=", formatNumber(v.mr, 2), "kN.m");
        r.line(b + 1, top1, "0");
        r.line(b + 2, bottom2, staticPart(v.mc, g.mc), plus, formatNumber(v.mr, 2), "=",
               formatNumber(v.mr2, 2), "kN.m");
    }
    const std::string factor = withLeadingZero(singleText(in.mu)) + "×";
    r.line(b + 3, "         受压区高度x=ho-(ho" + sup2 + "-2×" + factor + "M/α1/", fcName,
           "/b)" + halfPower);
    // The 2002 report writes "<" whatever the numbers; the current one compares.
    auto depthLine = [&](const char* name, double m, double x, bool over) {
        return std::string("                  ") + name + "=" + numText(v.airHo) + "-( " +
               numText(v.airHo) + sup2 + "- 2×" + factor + formatNumber(m, 2) + "×10" + sup6 +
               "/1.0/" + numText(v.fcr) + "/1000)" + halfPower + "=" + formatNumber(x, 2) +
               (!now   ? "mm<ξb×ho="
                : over ? "mm>ξb×ho="
                       : "mm≤ξb×ho=") +
               formatNumber(v.xib * v.airHo, 2) + "mm";
    };
    r.line(b + 4, depthLine("x1", v.mr1, v.x1, v.airOver1));
    r.line(b + 5, depthLine("x2", v.mr2, v.x2, v.airOver2));
    r.line(b + 6,
           now ? "         受拉钢筋 Asr=α1×fcd×b×x/fyd" : "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
    r.line(b + 7, "                 Asr1=1×", numText(v.fcr), "×1000×", formatNumber(v.x1, 2), "/",
           numText(v.fyr), "=", formatNumber(v.asr1, 0), mm2);
    r.line(b + 8, "                 Asr2=1×", numText(v.fcr), "×1000×", formatNumber(v.x2, 2), "/",
           numText(v.fyr), "=", formatNumber(v.asr2, 0), mm2);
    if (!now) {
        r.line(b + 9, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
        if (v.airStorey != 0) {
            const Form3Storey& st = v.storeys[static_cast<std::size_t>(v.airStorey - 1)];
            r.line(b + 10, airMinimumLine(v.airMin, st.d, st.asp));
        }
    } else if (v.airStorey != 0) {
        // The bottom of the storey is its own support bars, the top those of the storey above.
        const auto k = static_cast<std::size_t>(v.airStorey - 1);
        const bool enough =
            v.asr2 <= v.storeys[k].asp && (k == 0 || v.asr1 <= v.storeys[k - 1].asp);
        r.line(b + 9, airMinimumLine(v.airMin, v.storeys[k].d, v.storeys[k].asp));
        r.line(b + 10, !enough ? "         人防计算配筋面积大于支座实配钢筋面积，请加大配筋。"
                       : !v.airMin.ok
                           ? "         该层实配钢筋面积小于人防最小配筋面积，请加大配筋。"
                           : "         人防计算配筋面积不大于支座实配钢筋面积，满足要求。");
    }
}

} // namespace

std::string form3Report(const Form3Inputs& in, const Form3Results& v) {
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    const Form3Storey& st1 = v.storeys[0];
    const Form3Storey& st2 = v.storeys[1];
    const Form3Storey& st3 = v.storeys[2];
    const int wc = v.waterCase;
    // The current report adds the design pressures (two lines from 18), the minimum steel (four
    // lines) and the quasi-permanent pressures (one line): t and w lines.
    const int t = now ? 2 : 0, w = now ? 6 : 0;
    const int digits = now ? 2 : 0; // the moments as the reports round them
    const std::string esText = numText(v.es);
    const std::string cover = numText(pages::fixedCover);
    // The check of an air-defence storey adds the minimum steel of GB 50038-2005 4.11.7.
    ReportBuilder r((now ? 100 : 91) + (in.air && v.airStorey != 0 ? 1 : 0));

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, now ? currentEditionLine(in.air) : "  ");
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
    r.line(6, "                     临水面保护层为" + cover + "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", in.gradeText, "，fc=", numText(v.fc),
           " " + nmm2);
    if (now)
        r.append(7, "，ft=", numText(v.ft), nmm2 + "，α1=", numText(v.alpha1),
                 "，β1=", withLeadingZero(numText(v.beta1)));
    r.append(7, "，钢筋抗拉强度为fy=", numText(in.fy), nmm2);
    if (now) r.append(7, "，Es=", esText, nmm2);
    r.append(7, "；");

    // Loads.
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
    // The current report names the characteristic pressures and adds the design ones.
    const std::string indent = now ? "                 " : "         ";
    r.line(14, now ? "         标准值：" : "         ", "qD=q1+Ko×γ×Lo=", formatNumber(v.qD, 2),
           kNm2);
    r.line(15, indent, wc == 1 ? "qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=" : "qC=q1+Ko×γ×(Lo+L1)=",
           formatNumber(v.qC, 2), kNm2);
    r.line(16, indent,
           wc == 1   ? "qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)="
           : wc == 2 ? "qB=q1+q2+(Ko×γ` +10)×(H2-L3)="
                     : "qB=q1+Ko×γ×(Lo+L1+L2)=",
           formatNumber(v.qB, 2), kNm2);
    r.line(17, indent, "qA=q1+q2+q3+q4=", formatNumber(v.qA, 2), kNm2);
    std::string q = "q", gamma; // the pressures and the factor the fixed-end moments name
    if (now) {
        const Form3Moments& dm = v.design;
        const std::string gG = numText(gb55001_2021::gammaG), gQ = numText(gb55001_2021::gammaQ);
        r.line(18, "         设计值：土压力及水压力按永久作用γG=" + gG +
                       "，地面堆载按可变作用γQ=" + gQ + "  [GB 55001-2021第3.1.13条]");
        r.line(19,
               "                 q'=" + gG + "×(q-q1)+" + gQ + "×q1：qD'=", formatNumber(dm.qD, 2),
               "，qC'=", formatNumber(dm.qC, 2), "，qB'=", formatNumber(dm.qB, 2),
               "，qA'=", formatNumber(dm.qA, 2), kNm2);
    } else {
        gamma = numText(gb50009_2001::gammaGPermanent) + "×";
    }
    const std::string p = now ? "'" : ""; // q′ of the design pressures
    auto qn = [&](const char* point) { return "q" + std::string(point) + p; };

    // Fixed-end moments and the distribution table.
    r.line(18 + t, !now && wc == 3 ? "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅" +
                                         formatNumber(in.mu, 2) + "计算，"
                                   : "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19 + t, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20 + t, "         Mdc=0；        ");
    r.line(21 + t,
           "         Mcd=" + gamma + "(7×" + qn("D") + "+8×" + qn("C") + ")×L1" + sup2 + "/120=",
           formatNumber(v.mcd, 2), " kN.m ");
    auto span = [&](const char* name, const char* upper, const char* lower, const char* l,
                    const char* k) {
        return "         " + std::string(name) + "=" + gamma + qn(upper) + "×" + l + sup2 + "/12+" +
               gamma + "(" + qn(lower) + "-" + qn(upper) + ")×" + l + sup2 + "/" + k + "=";
    };
    r.line(22 + t, span("Mcb", "C", "B", "L2", "30"), formatNumber(v.mcb, 2), " kN.m ");
    r.line(23 + t, span("Mbc", "C", "B", "L2", "20"), formatNumber(v.mbc, 2), " kN.m ");
    r.line(24 + t, span("Mba", "B", "A", "L3", "30"), formatNumber(v.mba, 2), " kN.m ");
    r.line(25 + t, span("Mab", "B", "A", "L3", "20"), formatNumber(v.mab, 2), " kN.m ");
    form3DistributionLines(r, 26 + t, v);
    r.line(39 + t, "         简化为                        Mc=", formatNumber(v.mc, digits),
           "kN.m           Mb=", formatNumber(v.mb, digits),
           "kN.m             Ma=", formatNumber(v.ma, digits), "kN.m");
    if (now)
        r.line(42, "         支座调幅", formatNumber(in.mu, 2),
               "后                Mc=", formatNumber(st1.m, 2),
               "kN.m           Mb=", formatNumber(st2.m, 2),
               "kN.m             Ma=", formatNumber(st3.m, 2), "kN.m");
    else
        r.line(40, "         支座调幅后                    Mc=", formatNumber(st1.m, 0),
               "kN.m           Mb=", formatNumber(st2.m, 0),
               "kN.m             Ma=", formatNumber(st3.m, 0), "kN.m");

    // Strength of each storey.
    r.line(41 + t,
           now ? "      3、强度计算：GB 50010-2010 式6.2.7-1：   ξb="
               : "         根据规范公式7.1.4：   ξb=",
           now              ? withLeadingZero(numText(v.beta1))
           : v.beta1 == 0.8 ? formatNumber(v.beta1, 1)
                            : formatNumber(v.beta1, 2),
           "÷{1+", numText(in.fy), "÷[", esText, "×", ultimateStrainText(v.grade),
           "]}=", formatNumber(v.xib, 4));
    r.line(42 + t, now ? "         GB 50010-2010 式6.2.10-1：" : "         根据规范公式7.2.1-1：",
           "受压区高度x=ho-(ho" + sup2 + "-2*M/α1/fc/b)" + halfPower);
    const char* const zone[] = {"xc=", "xb=", "xa="};
    const char* const steel[] = {"Asc=", "Asb=", "Asa="};
    const std::string pad = "                            ";
    // The 2002 report writes α1 = 1 as 1.0 and "<" whatever the numbers; the current one compares.
    const std::string alpha = now || v.alpha1 != 1 ? numText(v.alpha1) : "1.0";
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const int n = static_cast<int>(k);
        const bool over = now && st.over;
        r.line(43 + t + n, pad + zone[k], numText(st.ho), "-( ", numText(st.ho), sup2 + "- 2×",
               formatNumber(st.m, digits), "×10" + sup6 + "/", alpha, "/", numText(v.fc),
               "/1000)" + halfPower + "=", formatNumber(st.x, 2),
               !now   ? "mm<ξb×ho="
               : over ? "mm>ξb×ho="
                      : "mm≤ξb×ho=",
               formatNumber(v.xib * st.ho, 2), "mm", over ? "，超筋，请加大墙厚" : "");
        r.line(47 + t + n, pad + steel[k], numText(v.alpha1), "×", numText(v.fc), "×1000×",
               formatNumber(st.x, 2), "/", numText(in.fy), "=", formatNumber(st.as, 0), mm2);
    }
    r.line(46 + t, now ? "         GB 50010-2010 式6.2.10-2：" : "         根据规范公式7.2.1-2：",
           "纵向受拉钢筋 As=α1×fc×b×x/fy");
    const char* const floorName[] = {"一", "二", "三"};
    if (now) {
        namespace min = gb55008_2021;
        r.line(52, "         最小配筋率ρmin=max(", formatNumber(min::minimumRatioFloor, 2), "，",
               numText(min::minimumRatioFactor), "×", numText(v.ft), "/", numText(in.fy),
               ")=", formatNumber(v.rhoMin, 3), "%     GB 55008-2021第4.4.6条");
        for (std::size_t k = 0; k < 3; ++k) {
            const Form3Storey& st = v.storeys[k];
            r.line(53 + static_cast<int>(k),
                   std::string("                     负") + floorName[k] +
                       "层：As,min=" + formatNumber(v.rhoMin, 3) + "%×1000×" + numText(st.d) + "=" +
                       formatNumber(st.asMin, 0) + mm2 + "，实配As=" + formatNumber(st.asp, 0) +
                       mm2,
                   st.asp >= st.asMin ? "，满足最小配筋率要求" : "，不满足最小配筋率要求");
        }
    }

    // Crack widths.
    if (now) {
        const Form3Moments& qm = v.quasi;
        r.line(56, "      4、裂缝计算：按荷载准永久组合，GB 50010-2010第7.1.2条");
        r.line(57,
               "         准永久值：q''=(q-q1)+ψq×q1，地面堆载准永久值系数ψq=" +
                   withLeadingZero(numText(in.psiQ)) + "(参照GB 55001-2021表4.2.2)：qD''=",
               formatNumber(qm.qD, 2), "，qC''=", formatNumber(qm.qC, 2),
               "，qB''=", formatNumber(qm.qB, 2), "，qA''=", formatNumber(qm.qA, 2), kNm2);
        r.line(58, "         按同样的弯距分配：Mqc=", formatNumber(st1.mk, 2),
               "kN.m    Mqb=", formatNumber(st2.mk, 2), "kN.m    Mqa=", formatNumber(st3.mk, 2),
               "kN.m");
    } else {
        const std::string g = numText(gb50009_2001::gammaGPermanent);
        r.line(51, "      3、裂缝计算：");
        r.line(52, "         弯距标准值：       Mc=", formatNumber(v.mc, 0), "/" + g + "=",
               formatNumber(st1.mk, 0), "kN.m        Mb=", formatNumber(v.mb, 0), "/" + g + "=",
               formatNumber(st2.mk, 0), "kN.m       Ma=", formatNumber(v.ma, 0), "/" + g + "=",
               formatNumber(st3.mk, 0), "kN.m");
    }
    r.line(53 + w, "         实配钢筋为：负一层" + bar, in.barDiameterText[0], "@",
           in.barSpacingText[0], "钢筋面积As1=", formatNumber(st1.asp, 0), mm2);
    r.line(54 + w, "                     负二层" + bar, in.barDiameterText[1], "@",
           in.barSpacingText[1], "钢筋面积As2=", formatNumber(st2.asp, 0), mm2);
    r.line(55 + w, "                     负三层" + bar, in.barDiameterText[2], "@",
           in.barSpacingText[2], "钢筋面积As3=", formatNumber(st3.asp, 0), mm2);
    r.line(56 + w, bondText(v.nu));
    const std::string alphaText = numText(code.alphaCr);
    r.line(57 + w, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + alphaText + "\u3000",
           now ? "GB 50010-2010表7.1.2-1" : "");
    const std::string ate = withLeadingZero(numText(code.ateFactor));
    r.line(58 + w, "         对矩形截面的受弯构件：Ate=" + ate + "×b×h");
    const std::string arm = formatNumber(code.sigmaArm, 2);
    const std::string psiText = numText(code.psiBase) + "-" + formatNumber(code.psiFactor, 2) + "×";
    const std::string coverFactor = numText(code.coverFactor) + "×";
    const std::string spacingText = "+" + formatNumber(code.spacingFactor, 2) + "×";
    const int rhoteDigits = now ? 4 : 2;
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = v.storeys[k];
        const common::CrackResult& cr = st.crack;
        const int n = static_cast<int>(k);
        const std::string no = std::to_string(n + 1);
        const std::string storey = std::string("                     负") + floorName[k] + "层：";
        r.line(59 + w + n, storey, " Ate", no, "=" + ate + "×", numText(common::stripWidth), "×",
               numText(st.d), "=", numText(cr.ate), mm2);
        r.line(62 + w + n, storey, " ρte", no, "=As", no, "/Ate", no, "=",
               now ? formatNumber(st.asp, 0) : numText(st.asp), "/", numText(cr.ate), "=",
               formatNumber(cr.rhoteRaw, 4));
        r.line(67 + w + n, storey, " ", code.stress, no, "=", formatNumber(st.mk, digits),
               "×10" + sup6Stress + "/(" + arm + "×", numText(st.ho), "×", formatNumber(st.asp, 0),
               ")=", formatNumber(cr.sigmas, 0), nmm2);
        r.line(71 + w + n, storey, "   ψ", no, "=" + psiText, numText(v.ftk), "/",
               formatNumber(cr.rhote, rhoteDigits), "/", formatNumber(cr.sigmas, 0), "=",
               formatNumber(cr.psiRaw, 4), psiBoundText(cr, in.edition));
        // The 2002 page keeps the third storey's bar as a single.
        r.line(75 + w + n, storey, "ωmax", no, "=" + alphaText + "×", formatNumber(cr.psi, 4), "×",
               formatNumber(cr.sigmas, 0), "×(" + coverFactor + cover + spacingText,
               deqText(!now && k == 2 ? singleText(st.deq) : numText(st.deq), v.nu), "/",
               formatNumber(cr.rhote, rhoteDigits), ")/" + esText + "=", formatNumber(st.omega, 2),
               "mm", now ? (st.crackOk ? "，满足要求" : "，不满足要求") : "");
    }
    const std::string floorText = formatNumber(code.rhoteFloor, 2);
    r.line(65 + w, v.rhoteNote ? "         在最大裂缝宽度计算中，当ρte＜" + floorText +
                                     " 时，取ρte ＝ " + floorText
                               : "        ");
    const std::string stress = code.stress, moment = code.moment;
    r.line(66 + w, now ? "         纵向受拉钢筋的应力" : "         纵向受拉钢筋的等效应力",
           stress + "=" + moment + "/(" + arm + "×ho×As)",
           now ? "     GB 50010-2010 式7.1.4-3" : "");
    r.line(70 + w, "         钢筋应变不均匀系数      ψ=" + psiText + "ftk/ρte/" + stress,
           now ? "     GB 50010-2010 式7.1.2-2" : "");
    r.line(74 + w,
           "         最大裂缝宽度         ωmax=αcr×ψ×" + stress + "×(" + coverFactor + code.cover +
               spacingText + "deq/ρte)/Es，deq=d/υ",
           now ? "     GB 50010-2010 式7.1.2-1" : "");
    if (now)
        r.line(84, "         裂缝宽度限值ωlim=", withLeadingZero(numText(code.crackLimit)),
               "mm(环境类别二a、二b，GB 50010-2010表3.4.5)");

    if (in.air) airDefence(r, in, v, now, now ? 86 : 78);
    return r.text();
}

} // namespace daimo
