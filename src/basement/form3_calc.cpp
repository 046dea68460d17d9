// The three-storey basement side wall: hinged at the roof slab D, continuous over the floors C
// and B and fixed at the base slab A; three cycles of moment distribution, strength and crack
// width of each storey, the air-defence check of one of them.
#include "basement/form3_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/common/strip.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb50038/basement_wall.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "design/handbook/fixed_end_moments.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

#include <algorithm>

namespace daimo {
namespace {

// As = α1·fc·b·x/fy of a storey's strip; a negative x (a moment against the wall's bars, from a
// negative surcharge) needs none.
double storeySteel(double alpha1, double fc, double x, double fy) {
    return std::max(0.0, checkedDiv(alpha1 * fc * 1000 * x, fy, "钢筋强度fy不能为0"));
}

// Compression zone of the air-defence section under the support moment redistributed by mu.
double airZone(double ho, double m, double mu, double fcr) {
    const double q = 2 * mu * m * 1000000 / 1 / fcr / 1000;
    const auto x = gb50010_2002::compressionDepth(ho, q, gb50010_2002::RootRule::Checked);
    if (!x) cannotProceed("人防弯矩过大，请加大墙厚");
    return *x;
}

// The fixed-end moments of one load case, γ·q·L²/k with the spans in m: each span below D
// carries its top pressure uniformly and the rest as a triangle rising downwards, /30 at the top
// end, /20 at the bottom; then three cycles of distribution and carry-over, as the report's table
// writes them, with the distribution factors of v.
Form3Moments form3Moments(const Form3Results& v, double gamma, double qD, double qC, double qB,
                          double qA, double s1, double s2, double s3) {
    namespace hb = handbook;
    Form3Moments m;
    m.qD = qD, m.qC = qC, m.qB = qB, m.qA = qA;
    m.mcd = hb::trapezoidPropped(gamma, qD, qC, s1);
    m.mcb = hb::uniformFixed(gamma, qC, s2) + hb::triangleFixedLow(gamma, qB - qC, s2);
    m.mbc = hb::uniformFixed(gamma, qC, s2) + hb::triangleFixedHigh(gamma, qB - qC, s2);
    m.mba = hb::uniformFixed(gamma, qB, s3) + hb::triangleFixedLow(gamma, qA - qB, s3);
    m.mab = hb::uniformFixed(gamma, qB, s3) + hb::triangleFixedHigh(gamma, qA - qB, s3);

    const double muCD = v.muCD, muCB = v.muCB, muBC = v.muBC, muBA = v.muBA;
    const double dC = m.mcb - m.mcd, dB = m.mba - m.mbc;
    auto& dist = m.distributed;
    auto& carry = m.carried;
    dist[0] = {muCD * dC, muCB * dC, muBC * dB, muBA * dB};
    carry[0] = {muBC * dB / 2, muCB * dC / 2, muBA * dB / 2};
    dist[1] = {muCD * carry[0][0], muCB * carry[0][0], muBC * muCB * dC / 2, muBA * muCB * dC / 2};
    carry[1] = {muBC * muCB * dC / 4, muCB * muBC * dB / 4, muBA * muCB * dC / 4};
    dist[2] = {muCD * carry[1][0], muCB * carry[1][0], muBC * carry[1][1], muBA * carry[1][1]};
    carry[2] = {muBC * muCB * muBC * dB / 8, muCB * muBC * muCB * dC / 8,
                muBA * muCB * muBC * dB / 8};
    m.endCD = -m.mcd - dist[0][0] + dist[1][0] - dist[2][0];
    m.endCB =
        m.mcb - dist[0][1] - carry[0][0] + dist[1][1] + carry[1][0] - dist[2][1] - carry[2][0];
    m.endBC =
        -m.mbc - dist[0][2] - carry[0][1] + dist[1][2] + carry[1][1] - dist[2][2] - carry[2][1];
    m.endBA = m.mba - dist[0][3] + dist[1][3] - dist[2][3];
    m.endAB = -m.mab - carry[0][2] + carry[1][2] - carry[2][2];
    m.mc = m.endCB;
    m.mb = m.endBA;
    m.ma = -m.endAB;
    return m;
}

} // namespace

Form3Results form3Calculate(const Form3Inputs& in, Notices& said) {
    namespace hb = handbook;
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    // Earth, water and surcharge with the factor of the combination governed by permanent loads.
    constexpr double gammaG = gb50009_2001::gammaGPermanent;
    Form3Results v;
    if (now) checkSurchargePsiQ(in.psiQ);
    // Lengths in mm; H2 is the depth of water over the base slab.
    const double ko = in.ko, g = in.g, gb = in.gb, lo = in.lo, l1 = in.l1, l2 = in.l2, l3 = in.l3,
                 h1 = in.h1;
    v.h2 = lo + l1 + l2 + l3 - h1;
    const double h2 = v.h2;
    if (in.mu > 1) said.say("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");

    // Concrete, C20 to C60, with α1 and β1 of the grade (7.1.3: below 1 and 0.8 above C50).
    auto gradeNumber = toNumber(in.gradeText);
    if (!gradeNumber) cannotProceed("混凝土强度等级应为一个数，如30", "混凝土强度等级输入有误");
    auto concrete = gb50010_2002::concreteTable(*gradeNumber);
    if (!concrete || *gradeNumber < 20 || *gradeNumber > 60)
        cannotProceed("混凝土强度等级应为C20～C60之一", "混凝土强度等级输入有误");
    v.grade = *gradeNumber;
    v.fc = concrete->fc;
    v.ftk = concrete->ftk;
    v.alpha1 = concrete->alpha1;
    v.beta1 = concrete->beta1;
    if (v.grade == 30 || v.grade == 35)
        v.minimumRatio = "受弯构件最小配筋率为0.25%";
    else if (v.grade >= 40)
        v.minimumRatio = "受弯构件最小配筋率为0.3%";

    // Storey holding the design water level.
    if (h1 >= lo + l1 + l2)
        v.waterCase = 3;
    else if (h1 >= lo + l1)
        v.waterCase = 2;
    else
        v.waterCase = 1;

    // Pressures at D, C, B and A, kN/m².
    v.q1 = ko * in.p;
    v.q2 = 0.001 * ko * g * h1;
    v.q3 = 0.001 * ko * gb * h2;
    v.q4 = 0.001 * 10 * h2;
    v.qD = v.q1 + 0.001 * ko * g * lo;
    v.qA = v.q1 + v.q2 + v.q3 + v.q4;
    const double wet = ko * gb + 10; // buoyant earth and water below the water level
    switch (v.waterCase) {
    case 1:
        v.qC = v.q1 + v.q2 + 0.001 * wet * (lo + l1 - h1);
        v.qB = v.q1 + v.q2 + 0.001 * wet * (lo + l1 + l2 - h1);
        break;
    case 2:
        v.qC = v.q1 + 0.001 * ko * g * (lo + l1);
        v.qB = v.q1 + v.q2 + 0.001 * wet * (h2 - l3);
        break;
    default:
        v.qC = v.q1 + 0.001 * ko * g * (lo + l1);
        v.qB = v.q1 + 0.001 * ko * g * (lo + l1 + l2); // B above the water level
    }

    // Line stiffnesses (L in mm) and distribution factors at C and B.
    Form3Storey& st1 = v.storeys[0];
    Form3Storey& st2 = v.storeys[1];
    Form3Storey& st3 = v.storeys[2];
    st1.d = valOf(in.thicknessText[0]);
    st2.d = valOf(in.thicknessText[1]);
    st3.d = valOf(in.thicknessText[2]);
    v.i1 = required(hb::lineStiffness(st1.d, l1), "地下一层层高L1不能为0");
    v.i2 = required(hb::lineStiffness(st2.d, l2), "地下二层层高L2不能为0");
    v.i3 = required(hb::lineStiffness(st3.d, l3), "地下三层层高L3不能为0");
    const char* noStiffness = "线刚度之和为0，请检查墙厚和层高";
    // The end at D is hinged: 3i against 4i of the span fixed at B.
    const double sCD = hb::farHinged * v.i1, sCB = hb::farFixed * v.i2;
    v.muCD = required(hb::distributionFactor(sCD, sCB), noStiffness);
    v.muCB = required(hb::distributionFactor(sCB, sCD), noStiffness);
    v.muBC = required(hb::distributionFactor(v.i2, v.i3), noStiffness);
    v.muBA = single(hb::distributionFactor(v.i3, v.i2).value()); // the sum checked just above

    const double s1 = 0.001 * l1, s2 = 0.001 * l2, s3 = 0.001 * l3;
    if (now) { // α1, β1 and ft of the current tables (GB 50010-2010 6.2.6, 4.1.4)
        const auto current = gb50010_2010::concreteTable(v.grade);
        if (!current) cannotProceed("混凝土强度等级应为C20～C60之一", "混凝土强度等级输入有误");
        v.ft = current->ft;
        v.alpha1 = current->alpha1;
        v.beta1 = current->beta1;
    }

    // The design case: 2002 the characteristic pressures with every fixed-end moment ×1.35; the
    // current codes 1.3 on earth and water, 1.5 on the surcharge (GB 55001-2021 3.1.13), and the
    // quasi-permanent (GB 50009-2012 3.2.10) and permanent pressures distributed the same way.
    if (now) {
        auto factored = [&](double q, double gG, double gQ) { return gG * (q - v.q1) + gQ * v.q1; };
        auto loadCase = [&](double gG, double gQ) {
            return form3Moments(v, 1, factored(v.qD, gG, gQ), factored(v.qC, gG, gQ),
                                factored(v.qB, gG, gQ), factored(v.qA, gG, gQ), s1, s2, s3);
        };
        v.design = loadCase(gb55001_2021::gammaG, gb55001_2021::gammaQ * gb55001_2021::gammaL);
        v.quasi = loadCase(1, in.psiQ);
        v.permanent = loadCase(1, 0);
    } else {
        v.design = form3Moments(v, gammaG, v.qD, v.qC, v.qB, v.qA, s1, s2, s3);
    }
    const Form3Moments& m = v.design;
    v.mcd = m.mcd, v.mcb = m.mcb, v.mbc = m.mbc, v.mba = m.mba, v.mab = m.mab;
    v.distributed = m.distributed;
    v.carried = m.carried;
    v.endCD = m.endCD, v.endCB = m.endCB, v.endBC = m.endBC, v.endBA = m.endBA;
    v.endAB = m.endAB;

    // Support moments, redistributed, and the steel at each storey's bottom support.
    v.mc = m.mc;
    v.mb = m.mb;
    v.ma = m.ma;
    st1.m = in.mu * v.mc;
    st2.m = in.mu * v.mb;
    st3.m = in.mu * v.ma;
    v.es = code.modulusOfFy(in.fy);
    v.xib = code.limitCompressionRatio(v.beta1, in.fy, v.grade, v.es);
    const char* thin[] = {"负一层侧墙厚度不够，请加大墙厚d1", "负二层侧墙厚度不够，请加大墙厚d2",
                          "负三层侧墙厚度不够，请加大墙厚d3"};
    // 2002 keeps the page's order: the three sections, then the three areas, As = α1·fc·1000·x/fy;
    // the current page checks each storey in turn with α1 of the grade.
    for (int k = 0; k < 3; ++k) {
        Form3Storey& st = v.storeys[static_cast<std::size_t>(k)];
        st.ho = st.d - 50;
        auto flex =
            gb50010_2002::rectFlexure(st.m, st.ho, v.fc, v.alpha1, common::stripWidth, in.fy);
        if (!flex) cannotProceed(thin[k], "侧墙厚度不够");
        st.x = flex->x;
        st.over = st.x > v.xib * st.ho;
        if (now) st.as = storeySteel(v.alpha1, v.fc, st.x, in.fy);
    }
    if (!now) {
        st3.x = single(st3.x);
        for (Form3Storey& st : v.storeys) st.as = storeySteel(v.alpha1, v.fc, st.x, in.fy);
    }

    // Bars provided and the crack widths (cover 50): 2002 under Mk = M/γG, current under Mq.
    v.nu = code.bondOfFy(in.fy);
    if (now) {
        v.rhoMin = gb55008_2021::flexuralMinimumRatio(v.ft, in.fy);
        v.minimumRatio = "受弯构件最小配筋率为" + formatNumber(v.rhoMin, 3) + "%";
        st1.mk = v.quasi.mc;
        st2.mk = v.quasi.mb;
        st3.mk = v.quasi.ma;
    } else {
        st1.mk = gb50009_2001::characteristicEffect(v.mc, gammaG);
        st2.mk = gb50009_2001::characteristicEffect(v.mb, gammaG);
        st3.mk = gb50009_2001::characteristicEffect(v.ma, gammaG);
    }
    auto bars = [&](Form3Storey& st, std::size_t k) {
        st.deq = valOf(in.barDiameterText[k]);
        st.asp = gb50010_2002::barAreaPerMetre(st.deq, valOf(in.barSpacingText[k]));
        st.ratio = gb50010_2002::reinforcementRatio(st.asp, st.ho);
    };
    auto crackOf = [&](Form3Storey& st) {
        st.crack = code.crackWidth(
            {st.mk * 1000000.0, st.asp, st.d, st.ho, pages::fixedCover, st.deq, v.nu, v.ftk, v.es});
        // The 2002 report names the floor whenever ρte is 0.01, the current one when raised.
        if (now ? st.crack.floored : st.crack.rhote == code.rhoteFloor) v.rhoteNote = true;
    };
    auto verdict = [&](Form3Storey& st) {
        st.crackOk = widthWithinLimit(st.crack.omega);
        st.omega = st.crack.omega;
    };
    if (now) { // storey by storey
        for (std::size_t k = 0; k < 3; ++k) {
            Form3Storey& st = v.storeys[k];
            bars(st, k);
            st.asMin = v.rhoMin / 100 * common::stripWidth * st.d;
            crackOf(st);
            verdict(st);
        }
    } else { // each step for the three storeys, the third storey's values as singles
        for (std::size_t k = 0; k < 3; ++k) bars(v.storeys[k], k);
        st3.deq = single(st3.deq);
        for (Form3Storey& st : v.storeys) crackOf(st);
        st3.crack.omega = single(st3.crack.omega);
        for (Form3Storey& st : v.storeys) verdict(st);
    }

    // Air-defence check of one storey (grade-6 basement), top and bottom of its span: 2002
    // Mk + Mr (50038-94 table 4.3.14), current 1.2 on the earth and water moments, no surcharge
    // in wartime, 1.0 on Mr (GB 50038-2005 4.10.2-1).
    if (in.air) {
        v.qe = valOf(in.airLoadText);
        v.gammaD = gb50038::concreteGammaD(v.grade).value(); // C20 to C60, checked above
        v.fcr = gb50038::dynamicStrength(v.gammaD, v.fc);
        const auto factor = gb50038::steelAdjustment(in.fy);
        if (!factor) cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        v.factor = *factor;
        v.fyr = gb50038::dynamicStrength(v.factor, in.fy);
        const double storey = valOf(in.airStoreyText);
        v.airStorey = storey == 1 ? 1 : storey == 2 ? 2 : storey == 3 ? 3 : 0;
        // The static moment at a support: the design moment back to Mk (2002), or the permanent
        // one (current).
        auto wartime = [&](double design, double permanent) {
            return now ? gb50038::wartimeEffect(permanent, v.mr)
                       : gb50038::combinedMoment(gb50009_2001::characteristicEffect(design, gammaG),
                                                 v.mr);
        };
        const Form3Moments& g = v.permanent;
        // Mr of the span in mm: qe·L²/12 between fixed floors, qe·L²/8 under the hinged roof.
        if (v.airStorey == 3) {
            v.span = l3;
            v.mr = v.qe * l3 * l3 * 0.000001 / 12;
            v.mr1 = wartime(v.mb, g.mb);
            v.mr2 = wartime(v.ma, g.ma);
        } else if (v.airStorey == 2) {
            v.span = l2;
            v.mr = v.qe * l2 * l2 * 0.000001 / 12;
            v.mr1 = wartime(v.mc, g.mc);
            v.mr2 = wartime(v.mb, g.mb);
        } else if (v.airStorey == 1) {
            v.span = l1;
            v.mr = v.qe * l1 * l1 * 0.000001 / 8;
            v.mr1 = 0;
            v.mr2 = wartime(v.mc, g.mc);
        }
        // Another storey number has no section: moments, x and steel stay 0.
        if (v.airStorey != 0) {
            v.airHo = v.storeys[static_cast<std::size_t>(v.airStorey - 1)].d - 50;
            v.x1 = airZone(v.airHo, v.mr1, in.mu, v.fcr);
            v.x2 = airZone(v.airHo, v.mr2, in.mu, v.fcr);
            if (!now) v.x2 = single(v.x2);
            v.airOver1 = v.x1 > v.xib * v.airHo;
            v.airOver2 = v.x2 > v.xib * v.airHo;
        }
        // A negative required area (a moment against the wall's bars) means none is required.
        v.asr1 = std::max(0.0, checkedDiv(v.fcr * 1000 * v.x1, v.fyr, "人防钢筋强度fyr不能为0"));
        v.asr2 = std::max(0.0, checkedDiv(v.fcr * 1000 * v.x2, v.fyr, "人防钢筋强度fyr不能为0"));
        auto airRatio = [&](double asr) {
            if (v.airStorey == 0) return 0.0;
            return checkedDiv(0.1 * asr, v.airHo, "人防计算截面有效高度ho不能为0");
        };
        v.ratioTop = airRatio(v.asr1);
        v.ratioBottom = airRatio(v.asr2);
        if (v.airStorey != 0) {
            const Form3Storey& st = v.storeys[static_cast<std::size_t>(v.airStorey - 1)];
            v.airMin = airMinimum(v.grade, st.d, st.asp);
        }
    }
    return v;
}

} // namespace daimo
