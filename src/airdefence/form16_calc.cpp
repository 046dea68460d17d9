#include "airdefence/form16_calc.h"

#include "airdefence/materials_input.h"
#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50038/roof_slab.h"

#include <algorithm>
#include <cstddef>

namespace daimo {
namespace {

const std::array<std::string_view, 4> supports{"四边固定", "单边长向简支", "单边短向简支",
                                               "相邻边简支"};

// The section of the strip: ho, α1, the design strengths of concrete and steel.
struct Strength {
    double ho, alpha1, f, fyp;

    // 7.2.1-1 for x; unlike rectFlexure, a zero h0² − q gives no x: the section counts as
    // unable to carry M.
    std::optional<double> depth(double m, double fcUsed) const {
        return gb50010_2002::compressionDepth(
            ho, gb50010_2002::momentTerm(1000000 * m, alpha1, fcUsed, stripWidth),
            gb50010_2002::RootRule::Positive);
    }
    Form16Section design(double m) const {
        Form16Section r;
        const auto x = depth(m, f);
        if (!x) return r;
        r.has = true;
        r.x = *x;
        r.as = alpha1 * f * stripWidth * r.x / fyp;
        r.rho = checkedDiv(r.as / 10, ho, "板的有效高度ho不能为0");
        return r;
    }
};

} // namespace

std::optional<handbook::SlabSupport> slabSupport(std::string_view text) {
    for (std::size_t i = 0; i < supports.size(); ++i)
        if (text == supports[i]) return static_cast<handbook::SlabSupport>(i);
    return std::nullopt;
}

std::optional<SlabCoefficients> slabMomentCoefficients(std::string_view support, double ratio) {
    const auto which = slabSupport(support);
    if (!which) return std::nullopt;
    const auto k = handbook::twoWaySlabCoefficients(*which, ratio);
    if (!k) return std::nullopt;
    return SlabCoefficients{k->kx, k->kxp, k->ky, single(k->kyp)};
}

Form16Results form16Calculate(const Form16Inputs& in, Notices& said) {
    Form16Results out;
    const double C = in.grade;
    out.loads = in.mode == "已知荷载求配筋";
    if (!out.loads && in.mode != "已知弯矩求配筋")
        cannotProceed("计算条件应为已知荷载求配筋或已知弯矩求配筋", "计算条件输入有误");
    if (C > 80 || C < 20) {
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        out.gradeOutOfRange = true;
        return out;
    }
    const gb50010_2002::ConcreteProps concrete = airdefence::concreteRow(C);
    const gb50010_2002::SteelProps steel = airdefence::steelRow(in.steel);
    out.fc = concrete.fc, out.alpha1 = concrete.alpha1, out.gammaC = concrete.gammad;
    out.beta1 = concrete.beta1, out.ft = concrete.ft;
    out.fy = steel.fy, out.es = steel.es;
    out.gammaS = single(steel.gammad);

    // Effective depth, design strengths (adjusted for blast loading) and ξb.
    out.ho = single(in.h - in.c - 5);
    out.fyr = single(gb50038::dynamicStrength(out.gammaS, out.fy));
    out.f = in.air ? gb50038::dynamicStrength(out.gammaC, out.fc) : out.fc;
    out.fyUsed = in.air ? out.fyr : out.fy;
    const Strength st{out.ho, out.alpha1, out.f, out.fyUsed};
    out.xib = gb50010_2002::limitCompressionRatio(concrete.beta1, st.fyp, C, out.es);
    out.xibHo = out.xib * out.ho;

    // Minimum ratio: GB 50038-2005 for the air-defence slab, GB 50010-2002 else.
    out.rhoMin = in.air ? gb50038::minimumBendingRatio(C)
                        : gb50010_2002::flexuralMinimumRatio(concrete.ft, out.fy);
    // 9.5.1 note: the ratio of a flexural member is taken on the whole section b·h.
    out.asMin = out.rhoMin / 100 * stripWidth * in.h;

    // The section check uses the unadjusted fc for both slab kinds; a zero h0² − q fails.
    auto overloaded = [&](double m) { return !st.depth(m, out.fc); };

    if (!out.loads) {
        // Moment mode: one section for the typed moment.
        out.moments[0] = in.m;
        Form16Section& row = out.rows[0];
        row = st.design(in.m);
        row.as = single(row.as);
        row.rho = single(row.rho);
        out.tooDeep = row.has && row.x >= out.xibHo;
        if (overloaded(in.m) || out.tooDeep) {
            said.say("受压区高度超限", "详《砼规》7.2.1-3");
            out.reportEmptied = true;
        }
    } else {
        // Span ratio and the handbook coefficients of its row; a ratio outside 0.5 to 1 has no
        // row, carries no moment and is stopped by the checks below.
        out.ratio = handbook::tabulatedRatio(checkedDiv(in.ly, in.lx, "长边Lx不能为0"));
        if (!slabSupport(in.support))
            cannotProceed("支座条件应为四边固定、单边长向简支、单边短向简支或相邻边简支之一",
                          "支座条件输入有误");
        out.k =
            slabMomentCoefficients(in.support, out.ratio).value_or(SlabCoefficients{0, 0, 0, 0});
        const SlabCoefficients& k = out.k;

        // Design load.
        if (in.air) {
            out.p = gb50038::wartimeEffect(in.g, in.qe);
        } else {
            out.q1 = deadFactor * in.g + liveFactor * in.q;
            out.q2 = permanentDeadFactor * in.g + liveFactor * liveCombination * in.q;
            out.p = out.q1 > out.q2 ? out.q1 : out.q2;
        }

        // Redistributed moments and the span moments for a Poisson ratio of 1/6.
        const double p = out.p, mu = in.mu;
        const double l = out.l = in.ly / 1000;
        out.invMu = single(checkedDiv(1, mu, "弯矩调幅系数不能为0"));
        const double muKyp = single(mu * k.kyp);
        out.mx = out.invMu * k.kx * p * (l * l);
        out.mxp = mu * k.kxp * p * (l * l);
        out.my = out.invMu * k.ky * p * (l * l);
        out.myp = muKyp * p * (l * l);
        out.mxd = out.mx + out.my / 6, out.myd = out.my + out.mx / 6;

        // The four sections.
        out.moments = {out.mxd, out.mxp, out.myd, out.myp};
        for (std::size_t i = 0; i < out.rows.size(); ++i) out.rows[i] = st.design(out.moments[i]);
        out.rows[0].as = single(out.rows[0].as);
        out.rows[0].rho = single(out.rows[0].rho);

        // Checks; the first that applies empties the report.
        bool sectionFails = false;
        for (std::size_t i = 0; i < out.rows.size(); ++i)
            sectionFails = sectionFails || (out.rows[i].has && out.rows[i].x > out.xibHo) ||
                           overloaded(out.moments[i]);
        if (in.lx < in.ly) {
            said.say("长边不能小于短边！", "别看错！");
            out.reportEmptied = true;
        } else if (mu > 1) {
            said.say("弯矩调幅系数不能超过1！", "别玩火！");
            out.reportEmptied = true;
        } else if (out.ratio > 1 || out.ratio < 0.5) {
            said.say("本软件仅仅计算双向板,且长短边比值只能在1~2之间！", "抱歉！");
            out.reportEmptied = true;
        } else if (sectionFails) {
            said.say("受压区高度超限", "详《砼规》7.2.1-3");
            out.reportEmptied = true;
        }
    }

    // The code's minimums for an air-defence roof slab, whatever the checks found.
    if (!in.air) return out;
    if (C < 25) {
        said.say("人防混凝土强度等级不能小于25！", "看看规范！");
        out.reportEmptied = true;
    } else if (in.h < 200) {
        said.say("小心!人防顶板厚度不能小于200！", "提醒！");
    } else if (in.c < 20) {
        said.say("保护层厚度不能小于20！", "看看规范！");
        out.reportEmptied = true;
    }
    return out;
}

} // namespace daimo
