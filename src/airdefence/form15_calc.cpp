#include "airdefence/form15_calc.h"

#include "airdefence/materials_input.h"
#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50038/dynamic.h"
#include "design/handbook/wall_moments.h"

#include <optional>

namespace daimo {
namespace {

// The grade message may be followed by one of the code's minimums.
Notices checksOf(const Form15Inputs& in) {
    Notices said;
    if (in.grade > 80 || in.grade < 20) said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
    const char* minimum = nullptr;
    if (in.grade < 25)
        minimum = "人防混凝土强度等级不能小于25！";
    else if (in.d < 200)
        minimum = "人防隔墙厚度不能小于200！";
    else if (in.c < 20)
        minimum = "保护层厚度不能小于20！";
    if (minimum) said.say(minimum, "看看规范！");
    return said;
}

} // namespace

Form15Results form15Calculate(const Form15Inputs& in) {
    namespace code = gb50010_2002;
    namespace wall = gb50010_2002::wall;
    Form15Results out;
    out.checks = checksOf(in);
    if (in.grade > 80 || in.grade < 20) return out; // no material values: only the messages

    // 1. Materials and their dynamic strengths.
    const code::ConcreteProps concrete = airdefence::concreteRow(in.grade);
    const code::SteelProps steel = airdefence::steelRow(in.steel);
    out.computed = true;
    out.fc = concrete.fc, out.alpha1 = concrete.alpha1, out.beta1 = concrete.beta1;
    out.gammaC = gb50038::concreteGammaD(in.grade).value();
    out.gammaS = gb50038::steelGammaD(in.steel).value();
    out.fy = steel.fy;
    out.Es = single(steel.es);
    out.fcr = gb50038::dynamicStrength(out.gammaC, out.fc);
    out.fyr = single(gb50038::dynamicStrength(out.gammaS, out.fy));
    out.a = in.c + form15::barOffset;
    out.ho = single(in.d - out.a);
    const double b = code::stripWidth;

    // 2. Strip fixed at both floors under the uniform load.
    out.M = handbook::footMomentUniform(in.q, in.L / 1000, handbook::Top::Fixed);

    // 3.-5. Compression zone of the symmetric section and the eccentricity state.
    out.chi = wall::symmetricCompressionZone(in.N, out.alpha1, out.fcr, b);
    out.xi = checkedDiv(out.chi, out.ho, "截面有效高度ho不能为0（墙厚d等于保护层厚c+5）");
    out.xib = code::limitCompressionRatio(out.beta1, out.fy, in.grade, out.Es);
    // At the boundary ξ = ξb the section is still a large-eccentricity one (ξ ≤ ξb).
    out.large = out.xi <= out.xib;

    // 6. Amplified eccentricity.
    out.xi1 = required(wall::zeta1(out.fcr, b * in.d, in.N), "轴力N不能为0");
    out.Lo = form15::lengthFactor * in.L;
    out.slenderness = checkedDiv(out.Lo, in.d, "墙厚d不能为0");
    out.xi2 = wall::zeta2(out.slenderness);
    out.ea = wall::additionalEccentricity(in.d);
    out.eo = required(wall::initialEccentricity(out.M, in.N), "轴力N不能为0");
    out.ei = out.eo + out.ea;
    const double divisor = required(wall::etaDivisor(out.ei, out.ho), "截面有效高度ho不能为0");
    out.etaRaw = required(wall::eta(out.slenderness, out.xi1.value, out.xi2.value, divisor),
                          "偏心距增大系数η无法计算（初始偏心距ei为0）");
    out.i = wall::radiusOfGyration(in.d);
    out.LoOverI = out.Lo / out.i;
    out.stocky = wall::etaIsOne(out.LoOverI);
    out.eta = out.stocky ? 1 : out.etaRaw;
    out.e = wall::eccentricityToTension(out.eta, out.ei, in.d, out.a);

    // 7.-8. Steel on each face.
    const char* noLever = "ho-a为0，无法计算钢筋面积（请加大墙厚）";
    out.wide = out.chi >= 2 * out.a;
    if (out.large && out.wide) {
        out.As = required(wall::largeEccentricSteel(in.N, out.e, out.alpha1, out.fcr, b, out.chi,
                                                    out.ho, out.fyr, out.a),
                          noLever);
    } else if (out.large) {
        out.esp = wall::eccentricityToCompression(out.eta, out.ei, in.d, out.a);
        out.As =
            required(wall::compressionBarSteel(in.N, out.esp, out.fyr, out.ho, out.a), noLever);
    } else {
        const double term = required(wall::smallEccentricTerm(in.N, out.e, out.alpha1, out.fcr, b,
                                                              out.ho, out.beta1, out.xib, out.a),
                                     noLever);
        out.xiP =
            required(wall::smallEccentricXi(in.N, out.xib, out.alpha1, out.fcr, b, out.ho, term),
                     "相对受压区高度ξ无法计算（分母为0）");
        out.As = required(wall::smallEccentricSteel(in.N, out.e, out.xiP, out.alpha1, out.fcr, b,
                                                    out.ho, out.fyr, out.a),
                          noLever);
    }
    // ρ of the gross section b·h, %.
    out.rho = single(out.asShown() / (10 * in.d));
    return out;
}

} // namespace daimo
