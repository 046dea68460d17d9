#include "members/form18_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/tee.h"
#include "design/gb50010_2002/torsion.h"
#include "design/gb50010_2010/bars.h"
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/flexure.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb50010_2010/seismic.h"
#include "design/gb50010_2010/shear.h"
#include "design/gb50010_2010/torsion.h"
#include "design/geometry/section.h"

#include <optional>

namespace daimo {
namespace {

using namespace gb50010_2002;

// The seismic grade of the list text, in either edition's enumeration; none for a text that
// names no grade.
template <class Grade> std::optional<Grade> seismicGradeOf(const std::string& text) {
    if (text == "一") return Grade::One;
    if (text == "二") return Grade::Two;
    if (text == "三") return Grade::Three;
    if (text == "四") return Grade::Four;
    return std::nullopt;
}

// The section coefficient of 7.5.1 and 7.6.1: 0.25, 0.2, or interpolated in single precision.
double sectionCoefficient(Slender range, double ratio) {
    switch (range) {
    case Slender::Low:
        return limitLow;
    case Slender::High:
        return limitHigh;
    case Slender::Between:
        break;
    }
    return single(interpolatedLimit(ratio));
}

// The inputs every formula of either edition divides by.
void requireDivisors(const Form18Inputs& in, double h0, double wt) {
    if (in.b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
    if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
    if (in.fy == 0) cannotProceed("纵筋强度fy不能为0", "钢筋强度输入有误");
    if (in.fyv == 0) cannotProceed("箍筋强度fyv不能为0", "钢筋强度输入有误");
    if (in.withTorsion && wt == 0) cannotProceed("截面受扭塑性抵抗矩Wt为0", "截面输入有误");
}

// The flexure clauses of a rectangle and a T in compression, by edition (7.2.1, 7.2.2 of 2002;
// 6.2.10, 6.2.11 of 2010): moments in N·mm.
struct FlexureClauses {
    std::optional<double> (*compressionDepth)(double m, double alpha1, double fc, double b,
                                              double h0);
    double (*tensionSteel)(double alpha1, double fc, double b, double x, double fy);
    double (*flangeMoment)(double alpha1, double fc, double w, double hf, double h0);
    double (*teeSteel)(double alpha1, double fc, double b, double x, double bf, double hf,
                       double fy);
};

constexpr FlexureClauses flexure2002{gb50010_2002::compressionDepth, gb50010_2002::tensionSteel,
                                     gb50010_2002::flangeMoment, gb50010_2002::teeSteel};
constexpr FlexureClauses flexure2010{gb50010_2010::compressionDepth, gb50010_2010::tensionSteel,
                                     gb50010_2010::flangeMoment, gb50010_2010::teeSteel};

// Bending: the T's type by its whole flange, the second type by its overhangs (bf′ − b), the
// depth and the steel. A depth without a real root is a section too small, said, x left 0;
// returns whether x is a root.
bool bend(const FlexureClauses& code, const Form18Inputs& in, Form18Results& out, Notices& said) {
    const double b = in.b, bf = in.bf, fy = in.fy, hf = out.hf, h0 = out.h0;
    const double fc = out.fc, alpha1 = out.alpha1;
    bool rootReal = false;
    auto solve = [&](double m, double width) {
        if (const auto x = code.compressionDepth(m, alpha1, fc, width, h0)) {
            out.x = *x;
            rootReal = true;
        } else {
            said.say("截面不够", "请重新输入");
        }
    };
    const double mNmm = in.m * 1000000;
    if (!in.isTee) {
        solve(mNmm, b);
        out.steel = code.tensionSteel(alpha1, fc, b, out.x, fy);
        return rootReal;
    }
    out.mfWhole = code.flangeMoment(alpha1, fc, bf, hf, h0);
    out.mf = code.flangeMoment(alpha1, fc, bf - b, hf, h0);
    if (out.mfWhole < mNmm) {
        out.webZone = true;
        solve(mNmm - out.mf, b);
        out.steel = code.teeSteel(alpha1, fc, b, out.x, bf, hf, fy);
    } else {
        out.flangeZone = true;
        if (bf == 0) cannotProceed("翼缘宽度bf不能为0（按bf宽矩形梁计算）");
        solve(mNmm, bf);
        out.steel = code.tensionSteel(alpha1, fc, bf, out.x, fy);
    }
    return rootReal;
}

// The seismic minimums on the full height (11.3.6, 11.3.9; a transfer beam by its own ratios),
// the ratios of the edition's table given.
void detailingAreas(const Form18Inputs& in, double rhoSv, double rhoS, double rhoM, double rhoT,
                    Form18Results& out) {
    const double b = in.b, h = in.h;
    if (in.isTransfer) {
        out.asSupport = out.asMidspan = rhoT * b * h;
        out.asvMin = in.s * b * out.rhoSvt;
    } else {
        out.asSupport = 0.01 * rhoS * b * h;
        out.asMidspan = 0.01 * rhoM * b * h;
        out.asvMin = in.s * b * rhoSv;
    }
    requireShowable(out.asSupport);
    requireShowable(out.asMidspan);
    requireShowable(out.asvMin);
}

// The governing stirrup area: the largest of the three (a tie is that value).
void governingStirrups(const Form18Inputs& in, Form18Results& out) {
    out.finalAsv = out.asv0;
    if (out.asvE >= out.finalAsv) out.finalAsv = out.asvE;
    if (out.asvMin >= out.finalAsv) out.finalAsv = out.asvMin;
    // A section too small for its shear has no stirrup design to give.
    out.hasFinal = out.shearPasses && out.seismicShearPasses;
    requireShowable(in.isTransfer ? out.asvMin : out.asvE);
}

} // namespace

Form18Results form18Calculate(const Form18Inputs& in, Notices& said) {
    Form18Results out;
    const double b = in.b, h = in.h, as = in.as, C = in.grade, fy = in.fy, V = in.v;
    const double fyv = in.fyv, s = in.s, bf = in.bf;
    const bool isTee = in.isTee;
    out.n = in.n;

    // Concrete C20..C80; the inputs every formula below divides by.
    const auto concrete = concreteTable(C);
    if (!concrete || C < 20)
        cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const double fc = concrete->fc, ft = concrete->ft, alpha1 = concrete->alpha1;
    const double betac = concrete->betac;
    out.fc = fc, out.ft = ft, out.alpha1 = alpha1, out.beta1 = concrete->beta1, out.betac = betac;
    const double h0 = out.h0 = h - as;
    const double hw = out.hw = isTee ? valOf(in.webHeightText) : h0;
    const double hf = out.hf = h - hw;
    out.wtw = webWt(b, h);
    out.bfTorsion = torsionFlangeWidth(bf, b, hf);
    out.wtf = flangeWt(hf, out.bfTorsion, b);
    out.wt = isTee ? out.wtw + out.wtf : out.wtw;
    const double wt = out.wt;
    requireDivisors(in, h0, wt);

    // Plausibility and the shear section limits (7.5.1).
    if (b < 100 || h < 100 || as > 100) said.say("输入有误", "请正确输入");
    const double hwb = hw / b;
    out.shearRange = slenderness(hwb);
    out.c = out.shearRange == Slender::Between ? single(interpolatedLimit(hwb)) : 0;
    const double shearC = out.shearRange == Slender::Low    ? limitLow
                          : out.shearRange == Slender::High ? limitHigh
                                                            : out.c;
    out.shearLimit = sectionLimit(shearC, betac, fc, b, h0);
    if (hw >= h) said.say("输入有误", "请正确输入");

    // Detailing minimums on the full height (11.3.6, 11.3.9).
    const auto seismic = seismicGradeOf<SeismicGrade>(in.seismicText);
    out.seismic = seismic.has_value();
    if (seismic) out.sc = beamDetailing(*seismic, ft, fy, fyv);
    out.k = single(out.sc.k);
    out.rhoSvt = single(transferStirrupRatio(out.k, ft, fyv));
    detailingAreas(in, out.sc.rhoSv, out.sc.rhoS, out.sc.rhoM, out.sc.rhoT, out);

    // Balanced depth of the compression zone (7.1.4).
    out.xib = limitCompressionRatio(out.beta1, fy, C, form18Es);
    out.xibH0 = single(out.xib * h0);

    // Flexure (7.2.1, 7.2.2).
    const bool rootReal = bend(flexure2002, in, out, said);
    if (out.x > out.xibH0) {
        said.say("截面不够", "请重新输入");
        out.checkLine = "不满足要求！请重新输入";
    } else if (rootReal && !out.flangeZone) {
        out.checkLine = isTee ? " x <ξ 满足要求！" : "          x <ξ 满足要求！";
    }
    // A seismic beam's compression depth (11.3.1), on top of ξb·h0.
    if (seismic) {
        if (const auto ratio = seismicDepthRatio(*seismic)) {
            out.depthRatio = *ratio;
            out.depthLimit = *ratio * h0;
            out.depthPasses = !(out.x > out.depthLimit);
            const std::string limit =
                std::string(out.depthPasses ? "x≤" : "x>") + formatNumber(*ratio, 2) + "ho";
            const std::string indent = isTee ? " " : "          ";
            if (!out.depthPasses) {
                said.say("截面不够", "违反规范11.3.1");
                if (!(out.x > out.xibH0))
                    out.checkLine = indent + limit + " 不满足《砼》规11.3.1！请重新输入";
            } else if (!out.checkLine.empty() && !(out.x > out.xibH0)) {
                out.checkLine = indent + "x <ξ，" + limit + " 满足要求！";
            }
        }
    }
    requireShowable(out.x);
    requireShowable(out.steel);

    // Shear section and stirrups without seismic action (7.5.1, 7.5.4).
    out.shearPasses = !(V > out.shearLimit);
    if (out.shearPasses)
        out.asv0 = stirrupArea(V, ft, b, h0, fyv, s);
    else
        said.say("截面不够", "违反规范7.5.1");
    if (!(out.asv0 < 0)) requireShowable(out.asv0);

    // The seismic shear section (11.3.3) before the seismic stirrups (11.3.4-1); a section that
    // fails keeps AsvE at 0, as 7.5.1 does with Asv0.
    if (seismic) {
        out.seismicShearLimit = seismicSectionLimit(betac, fc, b, h0);
        out.seismicShearPasses = !(V > out.seismicShearLimit);
        if (!out.seismicShearPasses) said.say("截面不够", "违反规范11.3.3");
    }
    if (out.seismicShearPasses) out.asvE = seismicStirrupArea(V, ft, b, h0, fyv, s);

    governingStirrups(in, out);

    // Combined shear and torsion (7.6.1, 7.6.2, 7.6.11).
    if (in.withTorsion) {
        out.tNmm = in.t * 1000000;
        const double h0b = h0 / b;
        out.torsionRange = slenderness(h0b);
        out.ct = sectionCoefficient(out.torsionRange, h0b);
        out.S = torsionSectionExcess(V, out.tNmm, b, h0, wt, out.ct, betac, fc);
        if (out.S > 0) said.say("截面不够", "违反规范7.6.1");
        out.nLimit = axialCap(fc, b, h0);
        out.limited = 1000 * out.n > out.nLimit;
        if (out.limited) out.n = single(out.nLimit / 1000);
        out.tau = torsionStress(V, out.tNmm, b, h0, wt);
        out.L = single(torsionDetailingLimit(ft, out.n, b, h0));
        out.detailingOnly = out.tau < out.L;
        out.tNeglected = torsionNeglected(ft, wt);
        out.vNeglected = shearNeglected(ft, b, h0);
    }
    return out;
}

// The beam of the Form18 page by GB 50010-2010 (2015 edition) and GB 55008-2021.
namespace cur = gb50010_2010;

Form18Results form18CalculateCurrent(const Form18Inputs& in, Notices& said) {
    Form18Results out;
    const double b = in.b, h = in.h, as = in.as, C = in.grade, fy = in.fy, V = in.v;
    const double s = in.s, bf = in.bf;
    const bool isTee = in.isTee;
    out.n = in.n;

    const auto concrete = cur::concreteTable(C);
    if (!concrete || C < 20)
        cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const double fc = concrete->fc, ft = concrete->ft, alpha1 = concrete->alpha1;
    const double betac = concrete->betac;
    out.fc = fc, out.ft = ft, out.alpha1 = alpha1, out.beta1 = concrete->beta1, out.betac = betac;
    const double h0 = out.h0 = h - as;
    // hw of 6.3.1: h0 of a rectangle, h0 − hf′ of a T (hf′ = h less the web height given).
    const double hf = out.hf = isTee ? h - valOf(in.webHeightText) : 0;
    const double hw = out.hw = h0 - hf;
    out.wtw = cur::webWt(b, h);
    out.bfTorsion = cur::torsionFlangeWidth(bf, b, hf);
    out.wtf = cur::flangeWt(hf, out.bfTorsion, b);
    out.wt = isTee ? out.wtw + out.wtf : out.wtw;
    const double wt = out.wt;
    requireDivisors(in, h0, wt);
    const double fyv = out.fyvTaken = cur::stirrupStrength(in.fyv);
    out.es = cur::modulusOf(fy);

    if (b < 100 || h < 100 || as > 100) said.say("输入有误", "请正确输入");
    const double hwb = hw / b;
    out.c = cur::sectionCoefficient(hwb);
    out.shearLimit = cur::sectionLimit(out.c, betac, fc, b, h0);
    if (isTee && !(hf > 0 && hf < h0)) said.say("输入有误", "请正确输入");

    // Seismic detailing minimums on the full height (11.3.6, 11.3.9; JGJ 3-2010 10.2.7).
    const auto seismic = seismicGradeOf<cur::SeismicGrade>(in.seismicText);
    out.seismic = seismic.has_value();
    cur::BeamDetailing sc{};
    if (seismic) sc = cur::beamDetailing(*seismic, ft, fy, fyv);
    out.sc = {sc.rhoSv, sc.rhoS, sc.rhoM, sc.rhoT, sc.k};
    out.k = sc.k;
    out.rhoSvt = cur::transferStirrupRatio(out.k, ft, fyv);
    detailingAreas(in, sc.rhoSv, sc.rhoS, sc.rhoM, sc.rhoT, out);

    // Balanced depth (6.2.7-1) and bending (6.2.10, 6.2.11).
    out.xib = cur::limitCompressionRatio(out.beta1, fy, C, out.es);
    out.xibH0 = out.xib * h0;
    const bool rootReal = bend(flexure2010, in, out, said);
    if (rootReal && out.x > out.xibH0) said.say("截面不够", "请重新输入");
    if (seismic) {
        if (const auto ratio = cur::seismicDepthRatio(*seismic)) {
            out.depthRatio = *ratio;
            out.depthLimit = *ratio * h0;
            out.depthPasses = !(out.x > out.depthLimit);
            if (rootReal && !out.depthPasses) said.say("截面不够", "违反规范11.3.1");
        }
    }
    requireShowable(out.x);
    requireShowable(out.steel);
    // 8.5.1 and GB 55008-2021 4.4.6 on b·h, a compression flange not counted.
    out.rhoMin = cur::flexuralMinimumRatio(ft, fy);
    out.asMin = 0.01 * out.rhoMin * b * h;

    // Shear section (6.3.1) and stirrups (6.3.4-2, αcv = 0.7), the 9.2.9 minimum beside them.
    out.vc = cur::concreteShear(cur::alphaCvUniform, ft, b, h0);
    out.rhoSvMin = cur::stirrupMinimumRatio(ft, fyv);
    out.shearPasses = !(V > out.shearLimit);
    if (out.shearPasses)
        out.asv0 = cur::stirrupArea(V, cur::alphaCvUniform, ft, b, h0, fyv, s);
    else
        said.say("截面不够", "违反规范6.3.1");
    if (!(out.asv0 < 0)) requireShowable(out.asv0);

    // Seismic section (11.3.3) and stirrups (11.3.4).
    if (seismic) {
        out.seismicShearLimit = cur::seismicSectionLimit(betac, fc, b, h0);
        out.seismicShearPasses = !(V > out.seismicShearLimit);
        if (!out.seismicShearPasses) said.say("截面不够", "违反规范11.3.3");
    }
    if (out.seismicShearPasses)
        out.asvE = cur::seismicStirrupArea(V, cur::alphaCvUniform, ft, b, h0, fyv, s);

    governingStirrups(in, out);

    // Combined shear and torsion (6.4.1, 6.4.2, 6.4.12).
    if (in.withTorsion) {
        out.tNmm = in.t * 1000000;
        out.ct = out.c;
        out.S = cur::torsionSectionExcess(V, out.tNmm, b, h0, wt, out.ct, betac, fc);
        if (out.S > 0) said.say("截面不够", "违反规范6.4.1");
        // A of 6.4.2: the section area, a rectangle's as a T of no overhang (hf′ = 0).
        out.axialArea = geometry::teeArea(b, h, isTee ? bf : b, hf);
        out.nLimit = cur::axialCap(fc, out.axialArea);
        out.limited = 1000 * out.n > out.nLimit;
        if (out.limited) out.n = out.nLimit / 1000;
        out.tau = cur::torsionStress(V, out.tNmm, b, h0, wt);
        out.L = cur::torsionDetailingLimit(ft, 1000 * out.n, b, h0);
        out.detailingOnly = out.tau <= out.L;
        out.tNeglected = cur::torsionNeglected(ft, wt);
        out.vNeglected = cur::shearNeglected(ft, b, h0);
        requireShowable(out.S);
        requireShowable(out.tau);
    }
    return out;
}

const Form18Code& form18Code(Edition edition) {
    static const Form18Code code2002{form18Calculate, form18Report};
    static const Form18Code current{form18CalculateCurrent, form18ReportCurrent};
    return edition == Edition::Current ? current : code2002;
}

} // namespace daimo
