// The calculation report of the two-storey basement side wall, both editions: the conditions,
// pressures, distribution and the crack lines are written once; the combinations, the clause
// labels, the minimum steel and the wartime check follow the edition the calculation took.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "basement/form2_calc.h"
#include "design/common/strip.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

namespace daimo {

namespace {

const std::string kNm2 = "kN/m" + sup2, mm2 = "mm" + sup2, nmm2 = "N/mm" + sup2;

std::string minimumLine(const char* storey, double d, double asMin, double asp, double rhoMin) {
    return std::string("                     ") + storey + "：As,min=" + formatNumber(rhoMin, 3) +
           "%×1000×" + numText(d) + "=" + formatNumber(asMin, 0) + mm2 +
           "，实配As=" + formatNumber(asp, 0) + mm2 +
           (asp >= asMin ? "，满足最小配筋率要求" : "，不满足最小配筋率要求");
}

// The 2002 wartime check: Mk + Mr (50038-94 table 4.3.14), lines 63 to 74.
void airDefence2002(ReportBuilder& r, const Form2Inputs& in, const Form2Results& v) {
    const double qe = v.qe, ho = v.ho, mr = v.mr, mr2 = v.mr2, x = v.x;
    const std::string factor = withLeadingZero(singleText(in.mu)) + "×";
    std::string hoText = "0";
    if (v.storey == 2) {
        hoText = singleText(v.ho2);
        r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(qe), "×",
               formatNumber(v.L2, 2), sup2 + "/12=", formatNumber(mr, 2), "kN.m");
        r.line(68, "         标准弯距组合：顶端弯距Mr1=", formatNumber(v.mk1, 2), "+",
               formatNumber(mr, 2), "=", formatNumber(v.mr1, 2), "kN.m");
        r.line(69, "                       底端弯距Mr2=", formatNumber(v.mk2, 2), "+", numText(mr),
               "=", formatNumber(mr2, 2), "kN.m");
    } else if (v.storey == 1) {
        hoText = numText(v.ho1);
        r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(qe), "×",
               formatNumber(v.L1, 2), sup2 + "/8=", formatNumber(mr, 2), "kN.m");
        r.line(68, "         标准弯距组合：顶端弯距Mr1=0");
        r.line(69, "                       底端弯距Mr2=", formatNumber(v.mk1, 2), "+",
               formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
    }
    r.line(63, "      5、人防计算：");
    r.line(64, "         本工程负", in.airStoreyText,
           "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=", numText(qe),
           kNm2);
    r.line(65, "         材料调整：混凝土fcr=", numText(v.gammaD), "×", numText(v.fc), "=",
           numText(v.fcr), nmm2 + "，钢筋抗拉强度为", numText(v.factor), "×", numText(in.fy), "=",
           numText(v.fyr), nmm2);
    r.line(66, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    r.line(70, "         受压区高度x=ho-√(ho" + sup2 + "-2×" + factor + "M/α1/fcr/b)");
    r.line(71, "                    =", hoText, "-√( ", hoText, sup2 + "- 2×" + factor,
           formatNumber(mr2, 2), "×1000000/", numText(v.alpha1), "/", numText(v.fcr),
           "/1000)=", formatNumber(x, 2), "mm<ξb×ho=", formatNumber(v.xib * ho, 2), "mm");
    r.line(72, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
    r.line(73, "                     =", numText(v.alpha1), "×", numText(v.fcr), "×1000×",
           formatNumber(x, 2), "/", numText(v.fyr), "=", formatNumber(v.asr, 0), mm2);
    r.line(74, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    if (v.storey == 1 || v.storey == 2)
        r.line(75, airMinimumLine(v.airMin, v.storey == 2 ? in.d2 : in.d1,
                                  v.storey == 2 ? v.asp2 : v.asp1));
}

// The current wartime check: GB 50038-2005 4.10.2-1 on the permanent moments, lines 70 to 82.
void airDefenceCurrent(ReportBuilder& r, const Form2Inputs& in, const Form2Results& v) {
    const double qe = v.qe, ho = v.ho, mr = v.mr, mr2 = v.mr2;
    const std::string factor = withLeadingZero(singleText(in.mu)) + "×";
    const std::string wG = numText(gb50038::gammaG), wQ = numText(gb50038::gammaQ);
    std::string hoText = "0";
    r.line(70, "      5、人防计算：");
    r.line(71, "         本工程负", in.airStoreyText,
           "层为6级人防地下室。外墙等效静荷载标准值qe=", numText(qe), kNm2 + "(GB 50038-2005)");
    r.line(72, "         材料调整(GB 50038-2005表4.2.3)：混凝土fcd=", numText(v.gammaD), "×",
           numText(v.fc), "=", numText(v.fcr), nmm2 + "，钢筋fyd=", numText(v.factor), "×",
           numText(in.fy), "=", numText(v.fyr), nmm2);
    r.line(73, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    r.line(74, "         战时荷载组合：M=γG×MG+γQ×Mr，γG=" + wG + "，γQ=" + wQ +
                   "，MG为土压力及水压力的弯距，地面堆载不参与组合 (GB 50038-2005式4.10.2-1)");
    if (v.storey == 2) {
        hoText = singleText(v.ho2);
        r.line(75, "         人防弯距Mr=qe×L" + sup2 + "/12=", numText(qe), "×",
               formatNumber(v.L2, 2), sup2 + "/12=", formatNumber(mr, 2), "kN.m");
        r.line(76, "         顶端弯距Mr1=" + wG + "×", formatNumber(v.permanent.MB, 2),
               "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(v.mr1, 2), "kN.m");
        r.line(77, "         底端弯距Mr2=" + wG + "×", formatNumber(v.permanent.MA, 2),
               "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
    } else if (v.storey == 1) {
        hoText = numText(v.ho1);
        r.line(75, "         人防弯距Mr=qe×L" + sup2 + "/8=", numText(qe), "×",
               formatNumber(v.L1, 2), sup2 + "/8=", formatNumber(mr, 2), "kN.m");
        r.line(76, "         顶端弯距Mr1=0");
        r.line(77, "         底端弯距Mr2=" + wG + "×", formatNumber(v.permanent.MB, 2),
               "+" + wQ + "×", formatNumber(mr, 2), "=", formatNumber(mr2, 2), "kN.m");
    }
    r.line(78, "         受压区高度x=ho-√(ho" + sup2 + "-2×" + factor + "M/α1/fcd/b)");
    r.line(79, "                    =", hoText, "-√( ", hoText, sup2 + "- 2×" + factor,
           formatNumber(mr2, 2), "×1000000/", numText(v.alpha1), "/", numText(v.fcr),
           "/1000)=", formatNumber(v.x, 2),
           v.airOver ? "mm>ξb×ho=" : "mm≤ξb×ho=", formatNumber(v.xib * ho, 2), "mm",
           v.airOver ? "，超筋，请加大墙厚" : "");
    r.line(80, "         受拉钢筋 Asr=α1×fcd×b×x/fyd");
    r.line(81, "                     =", numText(v.alpha1), "×", numText(v.fcr), "×1000×",
           formatNumber(v.x, 2), "/", numText(v.fyr), "=", formatNumber(v.asr, 0), mm2);
    const double provided = v.storey == 2 ? v.asp2 : v.asp1;
    const bool section = v.storey == 1 || v.storey == 2;
    if (section) r.line(82, airMinimumLine(v.airMin, v.storey == 2 ? in.d2 : in.d1, provided));
    r.line(section ? 83 : 82,
           v.asr > provided ? "         人防计算配筋面积大于该层实配钢筋面积，请加大配筋。"
           : !v.airMin.ok ? "         该层实配钢筋面积小于人防最小配筋面积，请加大配筋。"
                          : "         人防计算配筋面积不大于该层实配钢筋面积，满足要求。");
}

} // namespace

std::string form2Report(const Form2Inputs& in, const Form2Results& v) {
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    const double g = in.g, gb = in.gb, ko = in.ko, p = in.p, d1 = in.d1, d2 = in.d2;
    const double fy = in.fy, mu = in.mu;
    const double h1 = v.h1, h2 = v.h2, h3 = v.h3, h4 = v.h4, L1 = v.L1, L2 = v.L2;
    const double ho1 = v.ho1, ho2 = v.ho2, fc = v.fc, alpha1 = v.alpha1, xib = v.xib;
    const common::CrackResult& cr1 = v.cr1;
    const common::CrackResult& cr2 = v.cr2;
    const bool first = v.first;
    // The current report adds the design pressures (two lines from 17), the minimum steel (three
    // lines before the crack width) and the quasi-permanent pressures (one line): t and w lines.
    const int t = now ? 1 : 0, w = now ? 5 : 0;
    const std::string esText = numText(v.es);
    const std::string unit = now ? "m" : "mm"; // the 2002 report calls the metres mm
    // The check of an air-defence storey adds the minimum steel of GB 50038-2005 4.11.7.
    const bool airSection = in.air && (v.storey == 1 || v.storey == 2);
    ReportBuilder r((now ? 82 : 74) + (airSection ? 1 : 0));

    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, now ? currentEditionLine(in.air) : "  ");
    r.line(3, "条件：1、土质参数：容重γ=", numText(g), "kN/m" + sup3 + "，浮容重γ` = ", numText(gb),
           "kN/m" + sup3 + "，静止土压力系数Ko=", formatNumber(ko, 2));
    if (first)
        r.append(3, "，设防水位标高H3=-", in.depthH3Text, unit, "；(在负一层)");
    else
        r.append(3, "，设防水位标高H4=-", in.depthH4Text, unit, "；(在负二层)");
    r.line(4, "      2、地下室参数：覆土层厚h1=", formatNumber(h1, 2), unit,
           "，地下一层层高L1=", formatNumber(L1, 2), unit, "，地下二层层高L2=", formatNumber(L2, 2),
           unit, "；");
    r.line(5, "                     地面堆载p=", numText(p),
           kNm2 + "，侧壁厚度：地下一层d1=", numText(d1), "mm；地下二层d2=", numText(d2), "mm；");
    r.line(6, "                     临水面保护层为", numText(in.c), "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", numText(in.n), "，fc=", numText(fc),
           " " + nmm2);
    if (now) r.append(7, "，ft=", numText(v.ft), nmm2);
    r.append(7, "，钢筋抗拉强度为fy=", numText(fy), nmm2);
    if (now) r.append(7, "，Es=", esText, nmm2);
    r.append(7, "；");
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", formatNumber(ko, 2), "×", numText(p), "=",
           formatNumber(v.q1, 2), kNm2);
    if (first) {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2), "=", formatNumber(v.q2, 2), kNm2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h3 + h4), "=", formatNumber(v.q3, 2), kNm2);
        r.line(13, "         水压力             q4=γw×(h3 + h4)=10×", numText(h3 + h4), "=",
               formatNumber(v.q4, 2), kNm2);
    } else {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=", formatNumber(ko, 2), "×",
               numText(g), "×", numText(h1 + h2 + h3), "=", formatNumber(v.q2, 2), kNm2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×h4=", formatNumber(ko, 2), "×",
               numText(gb), "×", numText(h4), "=", formatNumber(v.q3, 2), kNm2);
        r.line(13, "         水压力             q4=γw×h4=10×", numText(h4), "=",
               formatNumber(v.q4, 2), kNm2);
    }
    // The current report names the characteristic pressures and adds the design ones.
    const std::string indent = now ? "                 " : "         ";
    r.line(14, now ? "         标准值：" : "         ", "qC=q1+Ko×γ×h1=", formatNumber(v.qC, 2),
           kNm2);
    r.line(15, indent,
           first ? "qB=q1+q2+ko×γ`×h3+γw×h3=" : "qB=q1+Ko×γ×(h1+h2)=", formatNumber(v.qB, 2), kNm2);
    r.line(16, indent, "qA=q1+q2+q3+q4=", formatNumber(v.qA, 2), kNm2);
    std::string mbcText, mbaText, mabText;
    if (now) {
        const std::string gG = numText(gb55001_2021::gammaG), gQ = numText(gb55001_2021::gammaQ);
        r.line(17, "         设计值：土压力及水压力按永久作用γG=" + gG +
                       "，地面堆载按可变作用γQ=" + gQ + "  [GB 55001-2021第3.1.13条]");
        r.line(18, "                 q'=" + gG + "×(q-q1)+" + gQ + "×q1：qC'=",
               formatNumber(v.design.qC, 2), "，qB'=", formatNumber(v.design.qB, 2),
               "，qA'=", formatNumber(v.design.qA, 2), kNm2);
        mbcText = "(7×qC'+8×qB')×L1" + sup2 + "/120=";
        mbaText = "qB'×L2" + sup2 + "/12+(qA'-qB')×L2" + sup2 + "/30=";
        mabText = "qB'×L2" + sup2 + "/12+(qA'-qB')×L2" + sup2 + "/20=";
    } else {
        const std::string gamma = numText(gb50009_2001::gammaGPermanent);
        mbcText = gamma + "×(7×qC+8×qB)×L1" + sup2 + "/120=";
        mbaText = gamma + "×qB×L2" + sup2 + "/12+" + gamma + "×(qA-qB)×L2" + sup2 + "/30=";
        mabText = gamma + "×qB×L2" + sup2 + "/12+" + gamma + "×(qA-qB)×L2" + sup2 + "/20=";
    }

    // Moments and their distribution at B.
    r.line(18 + t, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19 + t, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20 + t, "         Mcb=0；        ");
    r.line(21 + t, "         Mbc=" + mbcText, formatNumber(v.mbc, 2), " kN.m ");
    r.line(22 + t, "         Mba=" + mbaText, formatNumber(v.mba, 2), " kN.m ");
    r.line(23 + t, "         Mab=" + mabText, formatNumber(v.mab, 2), " kN.m ");
    r.line(24 + t, "         弯距分配：");
    r.line(25 + t, "                       C点：              B点：                     A点：");
    r.line(26 + t, "         截面：              1000×", numText(d1), "                 1000×",
           numText(d2));
    // I/L with the storey heights in m: in 10³ mm³.
    r.line(27 + t, "         线刚度i=I/L：       ", formatNumber(v.i1, 2),
           "×10" + sup3 + "             ", formatNumber(v.i2, 2), "×10" + sup3);
    r.line(28 + t, "         分配系数μ：                 ", formatNumber(v.muBC, 2), "；",
           formatNumber(v.muBA, 2), "；                  0");
    r.line(29 + t, "         固端弯距：                 -", formatNumber(v.mbc, 2), "；+",
           formatNumber(v.mba, 2), "；               -", formatNumber(v.mab, 2));
    r.line(30 + t, "         开始分配：                  -", formatNumber(v.distBC, 2), "；-",
           formatNumber(v.distBA, 2), "                   0");
    r.line(31 + t, "                                         0；0                      -",
           formatNumber(v.carryA, 2));
    r.line(32 + t, "         支座弯距：              ∑=-", formatNumber(v.MB, 2),
           "；∑=", formatNumber(v.mba - v.distBA, 2), "            ∑=-", formatNumber(v.MA, 2));

    // Strength of both storeys.
    r.line(33 + t, "      3、强度计算：");
    r.line(34 + t, "         支座调幅后mb=", formatNumber(mu, 2), "×", formatNumber(v.MB, 2), "=",
           formatNumber(v.mb, 2), " kN.m；ma=", formatNumber(mu, 2), "×", formatNumber(v.MA, 2),
           "=", formatNumber(v.ma, 2), " kN.m");
    r.line(35 + t,
           now ? "         GB 50010-2010 式6.2.7-1：   ξb=" : "         根据规范公式7.1.4：   ξb=",
           withLeadingZero(numText(v.beta1)), "÷{1+", numText(fy), "÷[", esText, "×",
           ultimateStrainText(in.n), "]}=", formatNumber(xib, 4));
    r.line(36 + t, now ? "         GB 50010-2010 式6.2.10-1：" : "         根据规范公式7.2.1-1：",
           "受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fc/b)");
    // The 2002 report writes "<" whatever the numbers and M to the kN·m; the current one
    // compares (6.2.10-3).
    const std::string blockText = alpha1 == 1 ? "1.0" : numText(alpha1);
    auto xLine = [&](const char* name, const std::string& ho, double m, double x, double xibHo,
                     bool over) {
        return std::string("         ") + name + "=" + ho + "-√( " + ho + sup2 + "- 2×" +
               formatNumber(m, now ? 2 : 0) + "×1000000/" + blockText + "/" + numText(fc) +
               "/1000)=" + formatNumber(x, 2) +
               (!now   ? "mm<ξb×ho="
                : over ? "mm>ξb×ho="
                       : "mm≤ξb×ho=") +
               formatNumber(xibHo, 2) + "mm" + (now && over ? "，超筋，请加大墙厚" : "");
    };
    r.line(37 + t, xLine("x1", numText(ho1), v.mb, v.x1, xib * ho1, v.over1));
    r.line(38 + t,
           xLine("x2", now ? numText(ho2) : singleText(ho2), v.ma, v.x2, xib * ho2, v.over2));
    r.line(39 + t, now ? "         GB 50010-2010 式6.2.10-2：" : "         根据规范公式7.2.1-2：",
           "纵向受拉钢筋 As=α1×fc×b×x/fy");
    r.line(40 + t, "         As1=", numText(alpha1), now ? "×" : " ×", numText(fc), "×1000×",
           formatNumber(v.x1, 2), "/", numText(fy), "=", formatNumber(v.as1, 0), mm2);
    r.line(41 + t, "         As2=", numText(alpha1), "×", numText(fc), "×1000×",
           formatNumber(v.x2, 2), "/", numText(fy), "=", formatNumber(v.as2, 0), mm2);
    if (now) {
        namespace min = gb55008_2021;
        r.line(43, "         最小配筋率ρmin=max(", formatNumber(min::minimumRatioFloor, 2), "，",
               numText(min::minimumRatioFactor), "×", numText(v.ft), "/", numText(fy),
               ")=", formatNumber(v.rhoMin, 3), "%     GB 55008-2021第4.4.6条");
        r.line(44, minimumLine("负一层", d1, v.asMin1, v.asp1, v.rhoMin));
        r.line(45, minimumLine("负二层", d2, v.asMin2, v.asp2, v.rhoMin));
    }

    // Crack widths of both storeys.
    const std::string stress = code.stress, moment = code.moment;
    if (now) {
        r.line(46, "      4、裂缝计算：按荷载准永久组合，GB 50010-2010第7.1.2条");
        r.line(47,
               "         准永久值：q''=(q-q1)+ψq×q1，地面堆载准永久值系数ψq=" +
                   withLeadingZero(numText(in.psiQ)) + "(参照GB 55001-2021表4.2.2)：qC''=",
               formatNumber(v.quasi.qC, 2), "，qB''=", formatNumber(v.quasi.qB, 2),
               "，qA''=", formatNumber(v.quasi.qA, 2), kNm2);
        r.line(48, "         按同样的弯距分配：Mq1=", formatNumber(v.mk1, 2),
               "kN.m ； Mq2=", formatNumber(v.mk2, 2), "kN.m");
    } else {
        const std::string gamma = numText(gb50009_2001::gammaGPermanent);
        r.line(42, "      4、裂缝计算：");
        r.line(43, "         弯距标准值：Mk1=", formatNumber(v.MB, 0), "/" + gamma + "=",
               formatNumber(v.mk1, 0), "kN.m ； Mk2=", formatNumber(v.MA, 0), "/" + gamma + "=",
               formatNumber(v.mk2, 0), "kN.m");
    }
    r.line(44 + w, "         实配钢筋为：负一层" + bar, in.barDiameter1Text, "@",
           in.barSpacing1Text, "钢筋面积As1=", formatNumber(v.asp1, 0), mm2);
    r.line(45 + w, "         实配钢筋为：负二层" + bar, in.barDiameter2Text, "@",
           in.barSpacing2Text, "钢筋面积As2=", formatNumber(v.asp2, 0), mm2);
    r.line(46 + w, bondText(v.nu));
    r.line(47 + w,
           "         矩形截面受弯构件，构件受力特征系数  αcr ＝ " + numText(code.alphaCr) +
               "\u3000",
           now ? "GB 50010-2010表7.1.2-1" : "");
    const std::string ate = withLeadingZero(numText(code.ateFactor));
    r.line(48 + w, "         对矩形截面的受弯构件：Ate=" + ate + "×b×h");
    r.line(49 + w, "                     负一层： Ate1=" + ate + "×", numText(common::stripWidth),
           "×", numText(d1), "=", numText(cr1.ate), mm2);
    r.line(50 + w, "                     负二层： Ate2=" + ate + "×", numText(common::stripWidth),
           "×", numText(d2), "=", numText(cr2.ate), mm2);
    r.line(51 + w, "                     负一层： ρte1=As1/Ate1=", formatNumber(v.asp1, 0), "/",
           numText(cr1.ate), "=", formatNumber(cr1.rhoteRaw, 4));
    r.line(52 + w, "                     负二层： ρte2=As2/Ate2=", formatNumber(v.asp2, 0), "/",
           numText(cr2.ate), "=", formatNumber(cr2.rhoteRaw, 4));
    const std::string floorText = formatNumber(code.rhoteFloor, 2);
    if (cr1.floored || cr2.floored)
        r.line(53 + w,
               "         在最大裂缝宽度计算中，当ρte＜" + floorText + " 时，取ρte ＝ " + floorText);
    const std::string arm = formatNumber(code.sigmaArm, 2);
    r.line(54 + w, now ? "         纵向受拉钢筋的应力" : "         纵向受拉钢筋的等效应力",
           stress + "=" + moment + "/(" + arm + "×ho×As)",
           now ? "     GB 50010-2010 式7.1.4-3" : "");
    r.line(55 + w, "                     负一层： ", stress, "1=", formatNumber(v.mk1, now ? 2 : 0),
           "×1000000/(" + arm + "×", numText(ho1), "×", formatNumber(v.asp1, 0),
           ")=", formatNumber(cr1.sigmas, 0), nmm2);
    r.line(56 + w, "                     负二层： ", stress, "2=", formatNumber(v.mk2, now ? 2 : 0),
           "×1000000/(" + arm + "×", singleText(ho2), "×", formatNumber(v.asp2, 0),
           ")=", formatNumber(cr2.sigmas, 0), nmm2);
    const std::string psiText = numText(code.psiBase) + "-" + formatNumber(code.psiFactor, 2) + "×";
    const int rhoteDigits = now ? 4 : 2;
    r.line(57 + w, "         钢筋应变不均匀系数      ψ=" + psiText + "ftk/ρte/" + stress,
           now ? "     GB 50010-2010 式7.1.2-2" : "");
    r.line(58 + w, "                     负一层：   ψ1=" + psiText, numText(v.ftk), "/",
           formatNumber(cr1.rhote, rhoteDigits), "/", formatNumber(cr1.sigmas, 0), "=",
           formatNumber(cr1.psiRaw, 4), psiBoundText(cr1, in.edition));
    r.line(59 + w, "                     负二层：   ψ2=" + psiText, numText(v.ftk), "/",
           formatNumber(cr2.rhote, rhoteDigits), "/", formatNumber(cr2.sigmas, 0), "=",
           formatNumber(cr2.psiRaw, 4), psiBoundText(cr2, in.edition));
    const std::string coverText = numText(code.coverFactor) + "×";
    const std::string spacingText = "+" + formatNumber(code.spacingFactor, 2) + "×";
    r.line(60 + w,
           "         最大裂缝宽度         ωmax=αcr×ψ×" + stress + "×(" + coverText + code.cover +
               spacingText + "deq/ρte)/Es，deq=d/υ",
           now ? "     GB 50010-2010 式7.1.2-1" : "", coverBoundText(cr1, in.edition));
    const std::string alphaText = numText(code.alphaCr);
    r.line(61 + w, "                     负一层：ωmax1=" + alphaText + "×",
           formatNumber(cr1.psi, 4), "×", formatNumber(cr1.sigmas, 0), "×(" + coverText,
           numText(cr1.c), spacingText, deqText(numText(v.deq1), v.nu), "/",
           formatNumber(cr1.rhote, rhoteDigits), ")/" + esText + "=", formatNumber(cr1.omega, 2),
           "mm");
    r.line(62 + w, "                     负二层：ωmax2=" + alphaText + "×",
           formatNumber(cr2.psi, 4), "×", formatNumber(cr2.sigmas, 0), "×(" + coverText,
           numText(cr2.c), spacingText, deqText(numText(v.deq2), v.nu), "/",
           formatNumber(cr2.rhote, rhoteDigits), ")/" + esText + "=", formatNumber(cr2.omega, 2),
           "mm");
    if (now)
        r.line(68, "         裂缝宽度限值ωlim=", withLeadingZero(numText(code.crackLimit)),
               "mm(环境类别二a、二b，GB 50010-2010表3.4.5)：负一层",
               v.ok1 ? "满足要求" : "不满足要求", "，负二层", v.ok2 ? "满足要求" : "不满足要求");

    if (in.air) {
        if (now)
            airDefenceCurrent(r, in, v);
        else
            airDefence2002(r, in, v);
    }
    return r.text();
}

} // namespace daimo
