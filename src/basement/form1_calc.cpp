// The single-storey basement side wall: earth, water and surcharge on a span fixed at the base
// slab and propped by the roof slab; strength at the base, crack width, the air-defence check.
#include "basement/form1_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/common/flexure_strip.h"
#include "design/gb50009_2001/combination.h"
#include "design/gb50009_2012/combination.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb50038/basement_wall.h"
#include "design/gb50038/dynamic.h"
#include "design/gb55001_2021/combination.h"
#include "design/gb55008_2021/wall_reinforcement.h"
#include "design/handbook/fixed_end_moments.h"
#include "design/handbook/wall_moments.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

#include <algorithm>

namespace daimo {

namespace {

// What the two editions combine differently: the design moment, the crack-width moment, the
// steel's dynamic factor as kept, and the wartime moment. Everything else is one calculation.
struct Form1Rules {
    double (*designMoment)(const Form1Results& r, double mu);
    double (*crackMoment)(const Form1Results& r, double psiQ);
    double (*steelFactor)(double factor);
    double (*wartimeMoment)(const Form1Results& r);
};

// GB 50009-2001 3.2.3-2: everything ×1.35, the crack width under the characteristic moment,
// the wartime moment Mk + Mr (50038-94 table 4.3.14).
const Form1Rules rules2002{
    [](const Form1Results& r, double mu) {
        return mu * gb50009_2001::gammaGPermanent * (r.m1 + r.m2 + r.m3 + r.m4);
    },
    [](const Form1Results& r, double) { return r.mk; },
    [](double factor) { return single(factor); },
    [](const Form1Results& r) { return gb50038::combinedMoment(r.mk, r.mr); },
};

// GB 55001-2021 3.1.13 on the earth and water (permanent) and the surcharge (variable),
// GB 50009-2012 3.2.10 for the quasi-permanent moment of 7.1.2, GB 50038-2005 4.10.2-1 in
// wartime: the earth and water only, the surcharge not combined.
const Form1Rules rulesCurrent{
    [](const Form1Results& r, double mu) {
        return mu * gb55001_2021::basicCombination(r.mG, r.mQ);
    },
    [](const Form1Results& r, double psiQ) {
        return gb50009_2012::quasiPermanentCombination(r.mG, r.mQ, psiQ);
    },
    [](double factor) { return factor; },
    [](const Form1Results& r) { return gb50038::wartimeEffect(r.mG, r.mr); },
};

} // namespace

Form1Results form1Calculate(const Form1Inputs& in, Notices& said) {
    namespace hb = handbook;
    const WallCode& code = wallCode(in.edition);
    const Form1Rules& rules = code.current ? rulesCurrent : rules2002;
    Form1Results r;
    if (code.current) checkSurchargePsiQ(in.psiQ);
    r.h1 = (in.h2Depth - in.h1Level) * 1000;
    r.h2 = (in.h3Depth - in.h2Depth) * 1000;
    r.h3 = (in.h4Depth - in.h3Depth) * 1000;

    if (in.mu > 1) said.say("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");

    r.lo = in.above ? r.h3 : r.h2 + r.h3;
    r.ho = in.d - 50;

    auto gradeNumber = toNumber(in.gradeText);
    if (!gradeNumber) cannotProceed("混凝土强度等级应为一个数，如30", "混凝土强度等级输入有误");
    auto concrete = gb50010_2002::concreteTable(*gradeNumber);
    if (!concrete) cannotProceed("混凝土强度等级应为C15～C80之一", "混凝土强度等级输入有误");
    r.fc = concrete->fc;
    r.ftk = concrete->ftk;
    r.alpha1 = concrete->alpha1;
    r.beta1 = concrete->beta1;

    if (r.h1 < 0 || r.h2 < 0 || r.h3 < 0) {
        said.say("计算结果错误！！！请正确输入标高,", "标高输入数据有误");
        r.stopped = true;
        return r;
    }

    // Pressures, kN/m².
    const double g = in.g, gb = in.gb, k = in.k;
    r.q1 = k * in.q;
    if (in.above) {
        r.q2 = 0.001 * r.h1 * g * k;
        r.q3 = 0.001 * (r.h2 + r.h3) * gb * k;
        r.q4 = 0.001 * (r.h2 + r.h3) * 10;
        r.q3Top = 0.001 * r.h2 * gb * k;
        r.q4Top = 0.001 * r.h2 * 10;
    } else {
        r.q2 = 0.001 * (r.h1 + r.h2) * g * k;
        r.q3 = 0.001 * r.h3 * gb * k;
        r.q4 = 0.001 * r.h3 * 10;
    }

    // Moments at the fixed base, kN·m per metre. Water above the roof: the earth above the water
    // level presses uniformly on the whole wall, the earth below it and the water already at the
    // roof (trapezoids). Water below the roof: triangles over the span.
    r.L = 0.001 * r.lo;
    r.m1 = hb::uniformPropped(1, r.q1, r.L);
    if (in.above) {
        r.m2 = hb::uniformPropped(1, r.q2, r.L);
        r.m3 = hb::footMomentTrapezoid(r.q3Top, r.q3, r.L, hb::Top::Hinged);
        r.m4 = hb::footMomentTrapezoid(r.q4Top, r.q4, r.L, hb::Top::Hinged);
    } else {
        r.m2 = hb::trianglePropped(1, r.q2, r.L);
        r.m3 = hb::trianglePropped(1, r.q3, r.L);
        r.m4 = hb::trianglePropped(1, r.q4, r.L);
    }
    // The earth and water are permanent actions, the surcharge a variable one.
    r.mG = r.m2 + r.m3 + r.m4;
    r.mQ = r.m1;
    r.mk = r.m1 + r.m2 + r.m3 + r.m4;
    if (code.current) { // ft and β1 of the current tables
        const auto now = gb50010_2010::concreteTable(*gradeNumber);
        if (!now) cannotProceed("混凝土强度等级应为C15～C80之一", "混凝土强度等级输入有误");
        r.ft = now->ft;
        r.beta1 = now->beta1;
    }

    // Strength at the base.
    r.m = rules.designMoment(r, in.mu);
    r.es = code.modulusOfFy(in.fy);
    r.xib = code.limitCompressionRatio(r.beta1, in.fy, in.n, r.es);
    r.xibHo = r.xib * r.ho;
    if (auto flex =
            gb50010_2002::rectFlexure(r.m, r.ho, r.fc, r.alpha1, common::stripWidth, in.fy)) {
        r.x = flex->x;
    } else {
        said.say("请加大墙厚", "侧墙厚度不够");
        r.thin = true;
    }
    r.overReinforced = r.x > r.xibHo;
    // A negative required area (a moment against the wall's bars) means none is required.
    r.as = std::max(0.0,
                    required(common::stripSteel(r.x, r.fc, r.alpha1, in.fy), "钢筋强度fy不能为0"));

    // Provided bars, the minimum steel of the current codes and the crack width.
    r.deq = valOf(in.barDiameterText);
    r.asp = gb50010_2002::barAreaPerMetre(r.deq, valOf(in.barSpacingText));
    r.ratio = gb50010_2002::reinforcementRatio(r.asp, r.ho);
    if (code.current) {
        r.rhoMin = gb55008_2021::flexuralMinimumRatio(r.ft, in.fy);
        r.asMin = r.rhoMin / 100 * common::stripWidth * in.d;
        r.minimumOk = r.asp >= r.asMin;
        r.mq = rules.crackMoment(r, in.psiQ);
    }
    r.nu = code.bondOfFy(in.fy);
    const double mc = rules.crackMoment(r, in.psiQ);
    r.crack = code.crackWidth({mc * 1000000.0, r.asp, in.d, r.ho, in.c, r.deq, r.nu, r.ftk, r.es});
    r.omega = single(r.crack.omega);
    r.crackOk = static_cast<float>(r.omega) <= static_cast<float>(code.crackLimit);

    // Air-defence strength with the equivalent static load (grade-6 basement).
    if (in.air) {
        r.qe = valOf(in.airLoadText);
        const auto gammaC = gb50038::concreteGammaD(*gradeNumber);
        if (!gammaC) cannotProceed("混凝土强度等级应为C15～C80之一", "混凝土强度等级输入有误");
        r.gammaC = *gammaC;
        r.fcr = gb50038::dynamicStrength(r.gammaC, r.fc);
        const auto factor = gb50038::steelAdjustment(in.fy);
        if (!factor) cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        r.factor = rules.steelFactor(*factor);
        r.fyr = gb50038::dynamicStrength(r.factor, in.fy);
        r.mr = hb::uniformPropped(1, r.qe, r.L);
        r.mt = rules.wartimeMoment(r);
        // The wartime support moment is redistributed by the factor typed, as the static one.
        const double q = 1000000 * (in.mu * r.mt) * 2 / 1 / r.fcr / 1000;
        const auto xr = gb50010_2002::compressionDepth(r.ho, q, gb50010_2002::RootRule::Checked);
        if (!xr) cannotProceed("人防弯矩过大，请加大墙厚");
        r.xr = *xr;
        r.asr = std::max(
            0.0, required(common::stripSteel(r.xr, r.fcr, 1, r.fyr), "人防钢筋强度fyr不能为0"));
        r.airMin = airMinimum(*gradeNumber, in.d, r.asp);
    }
    return r;
}

} // namespace daimo
