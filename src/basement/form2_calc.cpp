// The two-storey basement side wall: hinged at the roof slab C, continuous over the floor B and
// fixed at the base slab A; one cycle of moment distribution at B, strength and crack width of
// both storeys, the air-defence check of one of them.
#include "basement/form2_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/common/flexure_strip.h"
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

// One load case of the current codes: the permanent pressures (earth and water) times gG plus
// the surcharge q1 times gQ, then the fixed-end moments and the distribution at B.
Form2Moments currentCase(const Form2Results& r, double gG, double gQ) {
    namespace hb = handbook;
    Form2Moments m;
    m.qC = gG * (r.qC - r.q1) + gQ * r.q1;
    m.qB = gG * (r.qB - r.q1) + gQ * r.q1;
    m.qA = gG * (r.qA - r.q1) + gQ * r.q1;
    m.mbc = hb::trapezoidPropped(1, m.qC, m.qB, r.L1);
    m.mba = hb::uniformFixed(1, m.qB, r.L2) + hb::triangleFixedLow(1, m.qA - m.qB, r.L2);
    m.mab = hb::uniformFixed(1, m.qB, r.L2) + hb::triangleFixedHigh(1, m.qA - m.qB, r.L2);
    const double unbalance = m.mba - m.mbc;
    m.distBC = r.muBC * unbalance;
    m.distBA = r.muBA * unbalance;
    m.carryA = r.muBA * unbalance / 2;
    m.MB = m.mbc + m.distBC;
    m.MA = m.mab + m.carryA;
    return m;
}

// GB 50009-2001 3.2.3-2: the characteristic pressures with every fixed-end moment ×1.35, one
// cycle of distribution at B carried over to A.
Form2Moments moments2002(const Form2Results& r) {
    namespace hb = handbook;
    using gb50009_2001::gammaGPermanent;
    Form2Moments m;
    m.qC = r.qC, m.qB = r.qB, m.qA = r.qA;
    // C-B hinged at C; B-A: the uniform qB plus the triangle qA - qB rising to A, /30 at B and
    // /20 at A.
    m.mbc = hb::trapezoidPropped(gammaGPermanent, r.qC, r.qB, r.L1);
    m.mba = hb::uniformFixed(gammaGPermanent, r.qB, r.L2) +
            hb::triangleFixedLow(gammaGPermanent, r.qA - r.qB, r.L2);
    m.mab = hb::uniformFixed(gammaGPermanent, r.qB, r.L2) +
            hb::triangleFixedHigh(gammaGPermanent, r.qA - r.qB, r.L2);
    const double unbalance = m.mba - m.mbc;
    m.distBC = r.muBC * unbalance;
    m.distBA = r.muBA * unbalance;
    m.carryA = r.muBA * unbalance / 2;
    m.MB = m.mbc + m.distBC;
    m.MA = m.mab + m.carryA;
    return m;
}

// The steel of a storey's section, As = α1·fc·b·x/fy of the strip.
double storeySteel(double x, double alpha1, double fc, double fy) {
    return std::max(0.0, required(common::stripSteel(x, fc, alpha1, fy), "钢筋强度fy不能为0"));
}

} // namespace

Form2Results form2Calculate(const Form2Inputs& in, Notices& said) {
    namespace hb = handbook;
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    Form2Results r;
    if (now) checkSurchargePsiQ(in.psiQ);
    r.h1 = in.h2Depth - in.h1Level;
    r.h2 = in.h3Depth - in.h2Depth;
    r.h3 = in.h4Depth - in.h3Depth;
    r.h4 = in.h5Depth - in.h4Depth;
    const double h1 = r.h1, h2 = r.h2, h3 = r.h3, h4 = r.h4;
    r.ho1 = in.d1 - in.c;
    r.ho2 = single(in.d2 - in.c);

    // Water in the first storey: C-B spans the water level; in the second: B-A does.
    r.first = in.waterStorey == form2::firstStorey;
    if (!r.first && in.waterStorey != form2::secondStorey)
        cannotProceed("设防水位请选择\"在地下一层\"或\"在地下二层\"", "设防水位输入有误");
    r.L1 = r.first ? h2 + h3 : h2;
    r.L2 = r.first ? h4 : h3 + h4;

    // A redistribution factor above 1 is reported, the calculation goes on with it.
    if (in.mu > 1) said.say("弯矩调幅系数输入不对,,结果不对", "请输入0~1之间的数字");

    // Concrete, C20 to C80.
    auto concrete = gb50010_2002::concreteTable(in.n);
    if (!concrete || in.n < 20)
        cannotProceed("混凝土强度等级应为C20～C80之一", "混凝土强度等级输入有误");
    r.fc = concrete->fc;
    r.ftk = concrete->ftk;
    r.alpha1 = concrete->alpha1;
    r.beta1 = concrete->beta1;

    // Pressures at C, B and A, kN/m².
    const double g = in.g, gb = in.gb, ko = in.ko;
    r.q1 = in.p * ko;
    r.qC = r.q1 + h1 * g * ko;
    if (r.first) {
        r.q2 = (h1 + h2) * g * ko;
        r.q3 = (h3 + h4) * gb * ko;
        r.q4 = (h3 + h4) * 10;
        r.qB = r.q1 + r.q2 + h3 * gb * ko + h3 * 10;
    } else {
        r.q2 = (h1 + h2 + h3) * g * ko;
        r.q3 = h4 * gb * ko;
        r.q4 = h4 * 10;
        r.qB = r.q1 + (h1 + h2) * g * ko;
    }
    r.qA = r.q1 + r.q2 + r.q3 + r.q4;
    if (now) { // ft and β1 of the current tables
        const auto current = gb50010_2010::concreteTable(in.n);
        if (!current || in.n < 20)
            cannotProceed("混凝土强度等级应为C20～C80之一", "混凝土强度等级输入有误");
        r.ft = current->ft;
        r.beta1 = current->beta1;
    }

    // Line stiffnesses and the distribution at B: the end at C is hinged, 3i against 4i of the
    // span fixed at A.
    r.i1 = required(hb::lineStiffness(in.d1, r.L1), "地下一层层高L1不能为0");
    r.i2 = required(hb::lineStiffness(in.d2, r.L2), "地下二层层高L2不能为0");
    const double sBC = hb::farHinged * r.i1, sBA = hb::farFixed * r.i2;
    r.muBC = required(hb::distributionFactor(sBC, sBA), "两层侧墙的线刚度之和为0，请检查墙厚");
    r.muBA = single(hb::distributionFactor(sBA, sBC).value()); // the sum checked just above

    // The design case; the current codes distribute the quasi-permanent and the permanent
    // pressures the same way (GB 55001-2021 3.1.13, GB 50009-2012 3.2.10).
    if (now) {
        r.design =
            currentCase(r, gb55001_2021::gammaG, gb55001_2021::gammaQ * gb55001_2021::gammaL);
        r.quasi = currentCase(r, 1, in.psiQ);
        r.permanent = currentCase(r, 1, 0);
    } else {
        r.design = moments2002(r);
    }
    r.mbc = r.design.mbc, r.mba = r.design.mba, r.mab = r.design.mab;
    r.distBC = r.design.distBC, r.distBA = r.design.distBA, r.carryA = r.design.carryA;
    r.MB = r.design.MB, r.MA = r.design.MA;

    // Redistributed moments and the steel of each storey (α1 of the grade, 7.1.3).
    r.mb = in.mu * r.MB;
    r.ma = in.mu * r.MA;
    r.es = code.modulusOfFy(in.fy);
    r.xib = code.limitCompressionRatio(r.beta1, in.fy, in.n, r.es);
    auto flex1 = gb50010_2002::rectFlexure(r.mb, r.ho1, r.fc, r.alpha1, common::stripWidth, in.fy);
    if (!flex1) cannotProceed("负一层侧墙厚度不够，请加大墙厚d1", "侧墙厚度不够");
    auto flex2 = gb50010_2002::rectFlexure(r.ma, r.ho2, r.fc, r.alpha1, common::stripWidth, in.fy);
    if (!flex2) cannotProceed("负二层侧墙厚度不够，请加大墙厚d2", "侧墙厚度不够");
    r.x1 = flex1->x;
    r.x2 = flex2->x;
    r.over1 = r.x1 > r.xib * r.ho1;
    r.over2 = r.x2 > r.xib * r.ho2;
    // A negative required area (a moment against the wall's bars) means none is required.
    r.as1 = storeySteel(r.x1, r.alpha1, r.fc, in.fy);
    r.as2 = storeySteel(r.x2, r.alpha1, r.fc, in.fy);

    // The crack-width moments (characteristic 2002, quasi-permanent current) and the bars.
    r.mk1 =
        now ? r.quasi.MB : gb50009_2001::characteristicEffect(r.MB, gb50009_2001::gammaGPermanent);
    r.mk2 =
        now ? r.quasi.MA : gb50009_2001::characteristicEffect(r.MA, gb50009_2001::gammaGPermanent);
    r.deq1 = valOf(in.barDiameter1Text);
    r.deq2 = valOf(in.barDiameter2Text);
    r.asp1 = gb50010_2002::barAreaPerMetre(r.deq1, valOf(in.barSpacing1Text));
    r.asp2 = single(gb50010_2002::barAreaPerMetre(r.deq2, valOf(in.barSpacing2Text)));
    r.ratio1 = gb50010_2002::reinforcementRatio(r.asp1, r.ho1);
    r.ratio2 = gb50010_2002::reinforcementRatio(r.asp2, r.ho2);
    if (now) {
        r.rhoMin = gb55008_2021::flexuralMinimumRatio(r.ft, in.fy);
        r.asMin1 = r.rhoMin / 100 * common::stripWidth * in.d1;
        r.asMin2 = r.rhoMin / 100 * common::stripWidth * in.d2;
    }

    // Crack widths with the cover of the field; verdicts as shown.
    r.nu = code.bondOfFy(in.fy);
    r.cr1 =
        code.crackWidth({r.mk1 * 1000000.0, r.asp1, in.d1, r.ho1, in.c, r.deq1, r.nu, r.ftk, r.es});
    r.cr2 =
        code.crackWidth({r.mk2 * 1000000.0, r.asp2, in.d2, r.ho2, in.c, r.deq2, r.nu, r.ftk, r.es});
    r.ok1 = widthWithinLimit(r.cr1.omega);
    r.ok2 = widthWithinLimit(r.cr2.omega);
    r.omega1 = r.cr1.omega;
    r.omega2 = r.cr2.omega;

    // Air-defence materials; the steel factor is defined for fy 300 and 360 only.
    r.gammaD = gb50038::concreteGammaD(in.n).value(); // C20 to C80, checked above
    r.fcr = gb50038::dynamicStrength(r.gammaD, r.fc);
    r.factor = gb50038::steelAdjustment(in.fy).value_or(0);
    r.fyr = gb50038::dynamicStrength(r.factor, in.fy);

    // Air-defence check of the storey in the air-defence field (grade-6 basement). 2002: Mk + Mr
    // (50038-94 table 4.3.14); current: 1.2 on the earth and water, the surcharge not combined,
    // 1.0 on the equivalent static load (GB 50038-2005 4.10.2-1).
    if (in.air) {
        if (r.factor == 0) cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        r.qe = valOf(in.airLoadText);
        r.storey = valOf(in.airStoreyText);
        auto wartime = [&](double mk, double permanent) {
            return now ? gb50038::wartimeEffect(permanent, r.mr)
                       : gb50038::combinedMoment(mk, r.mr);
        };
        // Another storey number leaves the moments, the section and the steel at 0.
        if (r.storey == 2) {
            r.ho = r.ho2;
            r.mr = hb::uniformFixed(1, r.qe, r.L2);
            r.mr1 = wartime(r.mk1, r.permanent.MB);
            r.mr2 = wartime(r.mk2, r.permanent.MA);
        } else if (r.storey == 1) {
            r.ho = r.ho1;
            r.mr = hb::uniformPropped(1, r.qe, r.L1);
            r.mr2 = wartime(r.mk1, r.permanent.MB);
        }
        // The wartime support moment is redistributed by the factor typed, as the static one.
        const double q = 1000000 * (in.mu * r.mr2) * 2 / r.alpha1 / r.fcr / 1000;
        if (auto x = gb50010_2002::compressionDepth(r.ho, q, gb50010_2002::RootRule::NonNegative)) {
            r.x = *x;
        } else {
            said.say("请加大墙厚", "侧墙厚度不够");
            r.airThin = true;
        }
        r.airOver = r.x > r.xib * r.ho;
        r.asr = std::max(0.0, single(r.x * 1000 * r.fcr / r.fyr));
        const bool section = r.storey == 1 || r.storey == 2;
        r.airRatio = section ? checkedDiv(0.1 * r.asr, r.ho, "人防计算截面有效高度ho不能为0") : 0;
        if (section)
            r.airMin =
                r.storey == 2 ? airMinimum(in.n, in.d2, r.asp2) : airMinimum(in.n, in.d1, r.asp1);
    }

    // Elevations last: the report is withdrawn, the result fields stay.
    if (h1 < 0 || h2 < 0 || h3 < 0 || h4 < 0) {
        said.say("标高输入不对,", "请按图示输入");
        r.badLevels = true;
    }
    return r;
}

} // namespace daimo
