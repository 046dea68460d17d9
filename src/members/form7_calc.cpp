#include "members/form7_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/eccentric.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"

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
    const double beta1 = out.beta1;

    // Compression zone of the symmetric section and its limit.
    if (b == 0) cannotProceed("柱宽b不能为0", "输入有误");
    if (h == 0) cannotProceed("柱高h不能为0", "输入有误");
    if (n == 0) cannotProceed("轴力N不能为0", "输入有误");
    if (h0 == 0) cannotProceed("有效高度ho为0，请检查柱高与保护层厚度", "输入有误");
    const auto chi = code::symmetricCompressionDepth(n, fc, b);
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
        const auto as = code::largeEccentricSteel(n, out.e, fc, b, out.chi, h0, out.as0, in.fy);
        if (!as) cannotProceed("fy×(ho-αs)为0，无法计算纵筋面积");
        out.as = *as;
    } else {
        // a′ is the steel centroid of the large case.
        const double a = out.as0;
        out.e = code::eccentricity(out.eta, out.ei, h, a);
        const code::SmallXi xi = code::smallEccentricXi(n, out.e, fc, b, h0, beta1, out.xib, a);
        if (xi.failure == code::SmallXiFailure::ZeroLever)
            cannotProceed("ho-αs为0，无法计算小偏心受压", "输入有误");
        if (xi.failure == code::SmallXiFailure::NoQuotient)
            cannotProceed("小偏心受压ξ的分母为0，无法计算");
        out.xi = xi.xi;
        const auto as = code::smallEccentricSteel(n, out.e, out.xi, fc, b, h0, a, in.fy);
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

} // namespace daimo
