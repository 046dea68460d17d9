#include "members/form7_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/eccentric.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/eccentric.h"
#include "design/gb50010_2010/materials.h"

#include <algorithm>
#include <cmath>

namespace daimo {

Form7Results form7Calculate(const Form7Inputs& in) {
    namespace code = gb50010_2002;
    const double m = in.m, n = in.n, v = in.v, lo = in.lo, b = in.b, h = in.h, c = in.grade;
    Form7Results out;
    out.h0 = h - in.cover - form7BarOffset;
    out.as0 = in.cover + form7BarOffset;
    const double h0 = out.h0;

    // Concrete.
    const auto concrete = code::concreteTable(c);
    if (!concrete) cannotProceed("请正确输入强度等级", "输入有误");
    out.fc = concrete->fc, out.fck = concrete->fck, out.ft = concrete->ft;
    const double fc = out.fc;
    out.beta1 = single(concrete->beta1);
    out.alpha1 = concrete->alpha1;
    const double beta1 = out.beta1, alpha1 = out.alpha1;

    // Compression zone of the symmetric section and its limit.
    if (b == 0) cannotProceed("柱宽b不能为0", "输入有误");
    if (h == 0) cannotProceed("柱高h不能为0", "输入有误");
    if (n == 0) cannotProceed("轴力N不能为0", "输入有误");
    if (h0 == 0) cannotProceed("有效高度ho为0，请检查柱高与保护层厚度", "输入有误");
    const auto chi = code::symmetricCompressionDepth(n, alpha1, fc, b);
    if (!chi) cannotProceed("fc×b为0，无法计算受压区高度");
    out.chi = *chi;
    out.xi0 = out.chi / h0;
    out.xib = code::limitCompressionRatio(beta1, in.fy, c, code::barEs);
    // ξ equal to ξb is the boundary of the large-eccentricity case, as in the code.
    out.large = out.xi0 <= out.xib;

    // Eccentricity amplification.
    out.zeta1Raw = code::zeta1(fc, b, h, n);
    out.zeta1 = out.zeta1Raw > 1 ? 1 : out.zeta1Raw;
    out.zeta2Raw = code::zeta2(lo, h);
    out.slenderSmall = lo / h < code::zeta2Slenderness;
    out.zeta2 = out.slenderSmall ? 1 : out.zeta2Raw;
    const double ea = code::accidentalEccentricity(h);
    out.e0 = 1000 * m / n;
    out.ei = out.e0 + ea;
    const auto eta = code::eta(lo, h, h0, out.ei, out.zeta1, out.zeta2);
    if (!eta) cannotProceed("初始偏心距ei为0，无法计算η");
    out.etaRaw = *eta;
    out.gyration = code::radiusOfGyration(b, h);
    out.stocky = lo / out.gyration < code::etaSlenderness;
    out.eta = out.stocky ? 1 : out.etaRaw;

    // Longitudinal steel of one side.
    out.xi = out.xi0;
    if (out.large) {
        out.e = code::eccentricity(out.eta, out.ei, h, out.as0);
        const auto as =
            code::largeEccentricSteel(n, out.e, alpha1, fc, b, out.chi, h0, out.as0, in.fy);
        if (!as) cannotProceed("fy×(ho-αs)为0，无法计算纵筋面积");
        out.as = *as;
    } else {
        // a′ is the steel centroid of the large case.
        const double a = out.as0;
        out.e = code::eccentricity(out.eta, out.ei, h, a);
        const code::SmallXi xi =
            code::smallEccentricXi(n, out.e, alpha1, fc, b, h0, beta1, out.xib, a);
        if (xi.failure == code::SmallXiFailure::ZeroLever)
            cannotProceed("ho-αs为0，无法计算小偏心受压", "输入有误");
        if (xi.failure == code::SmallXiFailure::NoQuotient)
            cannotProceed("小偏心受压ξ的分母为0，无法计算");
        out.xi = xi.xi;
        const auto as = code::smallEccentricSteel(n, out.e, out.xi, alpha1, fc, b, h0, a, in.fy);
        if (!as) cannotProceed("fy×(ho-αs)为0，无法计算纵筋面积");
        out.as = *as;
    }

    // Shear.
    const auto lambda = code::shearSpanRatio(m, v, h0);
    if (!lambda) cannotProceed("剪力V不能为0");
    out.lambdaRaw = *lambda;
    out.lambda = code::boundedShearSpan(out.lambdaRaw);
    out.nShear = code::shearAxialForce(n, fc, b * h);
    const auto asv = code::shearStirrups(v, out.ft, b, h0, out.lambda, out.nShear, in.s, in.fyv);
    if (!asv) cannotProceed("箍筋强度fyv不能为0");
    out.asv = *asv;
    return out;
}

// The eccentrically compressed column by the current codes: the member's own second-order effect
// (6.2.3, 6.2.4), symmetric steel (6.2.17, 6.2.14), the minimum steel (8.5.1, GB 55008-2021
// 4.4.6) and the stirrups (6.3.12, 6.3.13, 6.3.1).
Form7CurrentResults form7CalculateCurrent(const Form7Inputs& in) {
    namespace code = gb50010_2010;
    const double m2 = in.m, n = in.n, v = in.v, lc = in.lo, b = in.b, h = in.h, r = in.m1Ratio;
    Form7CurrentResults out;
    out.h0 = h - in.cover - form7BarOffset;
    out.as0 = in.cover + form7BarOffset;
    const double h0 = out.h0, a = out.as0;

    const auto concrete = code::concreteTable(in.grade);
    if (!concrete) cannotProceed("请正确输入强度等级", "输入有误");
    out.fc = concrete->fc, out.ft = concrete->ft;
    out.alpha1 = concrete->alpha1, out.beta1 = concrete->beta1, out.betac = concrete->betac;
    const double fc = out.fc, alpha1 = out.alpha1;

    if (b == 0) cannotProceed("柱宽b不能为0", "输入有误");
    if (h == 0) cannotProceed("柱高h不能为0", "输入有误");
    if (n == 0) cannotProceed("轴力N不能为0", "输入有误");
    if (h0 == 0) cannotProceed("有效高度ho为0，请检查柱高与保护层厚度", "输入有误");
    // M2 is the end moment of the larger absolute value: its ratio lies within −1 … 1.
    if (!(r >= -1 && r <= 1))
        cannotProceed("杆端弯矩比M1/M2应在-1与1之间（单曲率为正，双曲率为负）", "输入有误");
    if (in.fy == 0) cannotProceed("纵筋强度fy不能为0", "输入有误");

    out.es = code::barModulus(in.fy);
    out.fyc = code::barCompressiveStrength(in.fy);
    const double area = b * h;

    // 6.2.3: whether the member's own deflection adds to the end moment.
    out.gyration = code::radiusOfGyration(h);
    out.slenderness = checkedDiv(lc, out.gyration, "回转半径i为0，无法计算长细比");
    out.slendernessLimit = code::slendernessLimit(r);
    out.axialRatio = required(code::axialRatio(n, fc, area), "fc×A为0，无法计算轴压比");
    out.secondOrder = code::memberSecondOrder(r, out.axialRatio, out.slenderness);

    // 6.2.4, 6.2.5.
    out.ea = code::accidentalEccentricity(h);
    out.cm = code::momentGradientFactor(r);
    out.zetaCRaw = required(code::curvatureFactor(fc, area, n), "轴力N不能为0");
    out.zetaC = std::min(1.0, out.zetaCRaw);
    if (out.secondOrder) {
        out.etaNs = required(code::momentMagnifier(lc, h, h0, m2, n, out.ea, out.zetaC),
                             "M2/N+ea为0，无法计算弯矩增大系数ηns");
        out.cmEtaRaw = out.cm * out.etaNs;
        out.cmEta = code::boundedMagnification(out.cmEtaRaw);
    }
    out.mDesign = checkedFinite(out.cmEta * m2, "弯矩设计值超出范围");

    // 6.2.17: symmetric steel, the branch by the compression depth.
    out.e0 = checkedFinite(1000 * out.mDesign / n, "偏心距超出范围");
    out.ei = out.e0 + out.ea;
    out.e = code::eccentricity(out.ei, h, a);
    out.x = required(code::symmetricCompressionDepth(n, alpha1, fc, b),
                     "α1fc×b为0，无法计算受压区高度");
    out.xib = code::limitCompressionRatio(out.beta1, in.fy, in.grade, out.es);
    // x equal to ξb·h0 is the boundary of the large-eccentricity case.
    out.large = out.x <= out.xib * h0;
    out.xi = out.x / h0;
    if (out.large && out.x < 2 * a) {
        out.shallow = true;
        out.esPrime = code::compressionSteelEccentricity(out.ei, h, a);
        out.asCalc = required(code::shallowZoneSteel(n, out.esPrime, h0, a, in.fy),
                              "fy×(ho-as′)为0，无法计算纵筋面积");
    } else if (out.large) {
        out.asCalc =
            required(code::largeEccentricSteel(n, out.e, alpha1, fc, b, out.x, h0, a, out.fyc),
                     "fy′×(ho-as′)为0，无法计算纵筋面积");
    } else {
        const code::SmallXi xi =
            code::smallEccentricXi(n, out.e, alpha1, fc, b, h0, out.beta1, out.xib, a);
        if (xi.failure == code::SmallXiFailure::ZeroLever)
            cannotProceed("ho-as′为0，无法计算小偏心受压", "输入有误");
        if (xi.failure == code::SmallXiFailure::NoQuotient)
            cannotProceed("小偏心受压ξ的分母为0，无法计算");
        out.xi = xi.xi;
        out.asCalc =
            required(code::smallEccentricSteel(n, out.e, out.xi, alpha1, fc, b, h0, a, out.fyc),
                     "fy′×(ho-as′)为0，无法计算纵筋面积");
    }

    // 8.5.1, GB 55008-2021 4.4.6: one side at least 0.2 %; all bars at least ρmin.
    out.asMinSide = code::minSideRatio * std::fabs(area);
    out.minTotal = code::minTotalRatio(in.fy, in.grade);
    out.asTotalMin = out.minTotal * std::fabs(area);
    out.as = std::max(out.asCalc, out.asMinSide);

    // 6.3.12 with the stirrups' strength bounded by 4.2.3, 6.3.1 for the section.
    const auto lambda = code::shearSpanRatio(m2, v, h0);
    if (!lambda) cannotProceed("剪力V不能为0");
    out.lambdaRaw = *lambda;
    out.lambda = code::boundedShearSpan(out.lambdaRaw);
    out.nShear = code::shearAxialForce(n, fc, area);
    out.fyv = std::min(in.fyv, code::transverseFyCap);
    out.asv = required(code::shearStirrups(v, out.ft, b, h0, out.lambda, out.nShear, in.s, out.fyv),
                       "箍筋强度fyv不能为0");
    out.vLimit = code::shearSectionLimit(out.betac, fc, b, h0);
    for (double shown : {out.as, out.asv, out.e, out.xi, out.etaNs, out.lambdaRaw})
        requireShowable(shown);
    return out;
}

} // namespace daimo
