#include "airdefence/form17_calc.h"

#include "airdefence/materials_input.h"
#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50038/dynamic.h"
#include "design/handbook/wall_moments.h"
#include "pages/crack_texts.h"

#include <algorithm>

namespace daimo {
namespace {

// The first input check that applies, after the report.
std::optional<Form17Check> checkOf(const Form17Inputs& in) {
    const auto check = [](const char* text, const char* title, bool empties = true) {
        return Form17Check{Message{text, title}, empties};
    };
    if (in.K > 1) return check("请正确输入静止土压力系数！", "别乱敲键盘！");
    if (in.phi > 40) return check("请正确输入钢筋直径！", "有这么大的钢筋吗？！");
    if (in.g1 < 5 || in.g < 10) return check("请正确输入土容重！", "你见过这么轻的泥土吗？苯蛋！");
    if (in.mu > 1) return check("弯矩调幅系数不能超过1！", "别玩火！", false);
    if (in.fixed && in.water == Water::B && in.Lw < in.L)
        return check("请正确输入水位！", "你搞错了，应该Lw≥L ！");
    if (in.fixed && in.water == Water::B && in.Lw > in.L + in.Lo)
        return check("请正确输入水位！", "水位有可能高出地面吗？ ！");
    if (in.fixed && in.water == Water::A && in.L < in.Lw)
        return check("请正确输入水位！", "你搞错了，应该L≥Lw ！");
    return std::nullopt;
}

} // namespace

std::optional<Water> waterOf(const std::string& text) {
    if (text == "高于底板") return Water::A;
    if (text == "高于顶板") return Water::B;
    if (text == "低于底板") return Water::C;
    return std::nullopt;
}

Form17Results form17Calculate(const Form17Inputs& in, Notices& said) {
    namespace code = gb50010_2002;
    using form17::waterUnitWeight;
    Form17Results out;
    // A hinged roof with the water between the slabs only warns, before anything else.
    if (!in.fixed && in.water == Water::A && in.L < in.Lw)
        said.say("请正确输入水位！", "你搞错了，应该L≥Lw ！");
    if (in.grade > 80 || in.grade < 20) {
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        return out;
    }

    // 1. Materials.
    const code::ConcreteProps concrete = airdefence::concreteRow(in.grade);
    const code::SteelProps steel = airdefence::steelRow(in.steel);
    if (!in.water) cannotProceed("计算水位应为高于顶板、高于底板或低于底板", "计算水位输入有误");
    const Water water = *in.water;
    out.computed = true;
    out.fc = concrete.fc, out.ftk = concrete.ftk, out.alpha1 = concrete.alpha1;
    out.gammaC = gb50038::concreteGammaD(in.grade).value();
    out.fy = steel.fy, out.gammaS = gb50038::steelGammaD(in.steel).value(), out.nu = steel.nu;
    out.Es = single(steel.es);
    out.wet = water != Water::C;

    // 2.-3. Pressures, kN/m².
    const double K = in.K, g = in.g, g1 = in.g1, Lo = in.Lo, L = in.L, Lw = in.Lw;
    out.qd = K * in.q1;
    switch (water) {
    case Water::A:
        out.qt1 = K * g * Lo / 1000;
        out.qt2 = K * g * (Lo + L - Lw) / 1000;
        out.qt3 = out.qt2 + K * g1 * Lw / 1000;
        out.qw = single(waterUnitWeight * Lw / 1000);
        break;
    case Water::B:
        out.qt1 = K * g * (Lo + L - Lw) / 1000;
        out.qt2 = out.qt1 + K * g1 * (Lw - L) / 1000;
        out.qt3 = out.qt1 + K * g1 * Lw / 1000;
        out.qw = single(waterUnitWeight * Lw / 1000);
        // A water level below the roof is no case B: its wall keeps the triangles.
        out.diagram = Lw >= L;
        if (out.diagram) {
            out.qtTop = out.qt2;
            out.qwTop = single(waterUnitWeight * (Lw - L) / 1000);
        }
        break;
    case Water::C:
        out.qt1 = K * g * Lo / 1000;
        out.qt2 = K * g * (Lo + L) / 1000;
        out.diagram = true;
        out.qtTop = out.qt1;
        break;
    }
    out.qt = out.wet ? out.qt3 : out.qt2;

    // 4.-5. Moments at the foot of the wall and their combinations. Water above the roof or
    // below the base slab: the earth and the water as their diagrams are, trapezoids from the
    // roof to the foot; water between the slabs: triangles with their peak at the foot.
    const double Lm = L / 1000;
    const handbook::Top top = in.fixed ? handbook::Top::Fixed : handbook::Top::Hinged;
    out.Md = handbook::footMomentUniform(out.qd, Lm, top);
    if (out.diagram) {
        out.Mt = handbook::footMomentTrapezoid(out.qtTop, out.qt, Lm, top);
        out.Mw = out.wet ? handbook::footMomentTrapezoid(out.qwTop, out.qw, Lm, top) : 0;
    } else {
        out.Mt = handbook::footMomentTriangular(out.qt, Lm, top);
        out.Mw = out.wet ? handbook::footMomentTriangular(out.qw, Lm, top) : 0;
    }
    out.Mr = handbook::footMomentUniform(in.qr, Lm, top);
    out.Mq = out.wet ? gb50038::wartimeEffect(out.Mt + out.Mw, out.Mr)
                     : gb50038::wartimeEffect(out.Mt, out.Mr);
    out.Mk = out.wet ? out.Md + out.Mt + out.Mw : out.Md + out.Mt;

    // 7. Peacetime crack check of the given bars under the redistributed moment (8.1.2).
    out.M = in.mu * out.Mk;
    out.As = code::barAreaPerMetre(in.phi, in.spacing);
    out.ho = single(in.d - in.c - in.phi / 2);
    out.rho = code::reinforcementRatio(out.As, out.ho);
    // The page's own messages for the divisions of 8.1.2 that have no value, before the step.
    const double ate = code::ateFactor * code::stripWidth * in.d;
    const double rhote = std::max(checkedDiv(out.As, ate, "侧墙厚度d不能为0"), code::rhoteFloor);
    const double sigma =
        checkedDiv(out.M * 1000000, code::sigmaArm * out.ho * out.As, "截面有效高度ho不能为0");
    checkedDiv(code::psiFactor * out.ftk, rhote * sigma, "弯矩M为0，钢筋应力σsk为0");
    out.crack = code::crackWidth(
        {out.M * 1000000.0, out.As, in.d, out.ho, in.c, in.phi, out.nu, out.ftk, out.Es});
    out.Ate = out.crack.ate, out.rhoteRaw = out.crack.rhoteRaw, out.rhote = out.crack.rhote;
    out.sigmask = out.crack.sigmas, out.psi = out.crack.psi;
    out.omega = single(out.crack.omega);
    out.crackOk = static_cast<float>(out.omega) <= static_cast<float>(pages::crackLimit);

    // 8. Wartime strength check with the dynamic strengths (7.2.1).
    out.fcr = gb50038::dynamicStrength(out.gammaC, out.fc);
    out.fyr = single(gb50038::dynamicStrength(out.gammaS, out.fy));
    out.beta1 = concrete.beta1;
    out.xib = single(code::limitCompressionRatio(concrete.beta1, out.fy, in.grade, out.Es));
    out.x = out.fyr * out.As / (out.alpha1 * out.fcr * code::stripWidth);
    out.xi = checkedDiv(out.x, out.ho, "截面有效高度ho不能为0");
    out.muMq = single(in.mu * out.Mq);
    out.sectionOk = out.xi <= out.xib;
    if (out.sectionOk) {
        out.Mu = out.alpha1 * out.fcr * code::stripWidth * out.x * (out.ho - out.x / 2) / 1000000;
        out.strong = out.muMq <= out.Mu;
        if (!out.strong) said.say("请加大截面或配筋！", "强度不够！");
    } else {
        said.say("请加大截面或配筋！", "截面不够！");
    }
    out.check = checkOf(in);
    return out;
}

} // namespace daimo
