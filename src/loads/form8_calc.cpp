#include "loads/form8_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50007_2002/bearing.h"
#include "design/gb50007_2002/underlying.h"

namespace daimo {
namespace {

constexpr const char* tooSmall = "请加大基础尺寸";
constexpr const char* tooSmallTitle = "基础尺寸不够";

} // namespace

Form8Results form8Calculate(const Form8Inputs& in, Notices& said) {
    namespace gb = gb50007_2002;
    if (!(in.b > 0) || !(in.L > 0)) cannotProceed("基础尺寸b和L应大于0", "基础尺寸输入有误");

    // Base pressures and the overburden at the base and at the underlying layer.
    Form8Results out;
    out.h = in.h1 + in.h2;
    out.F = in.Fk + in.Gk;
    out.M = in.Mk + 0.001 * in.h2 * in.Vk;
    out.pk = gb::basePressure(out.F, in.b, in.L);
    out.e = 1000 * checkedDiv(out.M, out.F, "Fk+Gk为0，无法计算偏心距");
    out.D = checkedDiv(in.Es1, in.Es2, "软卧层压缩模量Es2不能为0");
    out.E = in.z / in.b;
    out.W = gb::sectionModulus(in.b, in.L);
    out.pkmax = gb::maxPressure(out.pk, out.M, out.W);
    out.pc = gb::overburden(out.h, in.gamma);
    out.pcz = gb::overburden(out.h + in.z, in.gamma);

    // Pressure spread through θ onto the underlying layer.
    out.theta = gb::spreadAngle(out.E, out.D);
    const auto pz =
        gb::underlyingPressure(out.pk, out.pc, in.b, in.L, in.z, gb::spreadTangent(out.theta));
    if (!pz) cannotProceed("扩散后的面积为0，无法计算软卧层顶面附加压力");
    out.pz = *pz;
    out.pzcz = out.pz + out.pcz;

    requireShowable(out.pk);
    requireShowable(out.pzcz);
    if (!gb::centralCheck(out.pk, in.f1)) said.say(tooSmall, tooSmallTitle);

    // Small eccentricity keeps the trapezoid; beyond b/6 the base lifts off.
    out.small = gb::smallEccentricity(out.e, in.b);
    if (!out.small) {
        if (in.b / 2 - out.e <= 0) {
            said.say("偏心距太大", tooSmallTitle);
            out.liftsOff = true;
        } else {
            out.a = single(in.b / 2 - out.e);
            out.pkmax = gb::maxPressureLifted(out.F, in.L, out.a);
        }
    }
    requireShowable(out.pkmax);

    if (!gb::eccentricCheck(out.pkmax, in.f1)) said.say(tooSmall, tooSmallTitle);
    if (!gb::underlyingCheck(out.pzcz, in.f2)) said.say(tooSmall, tooSmallTitle);
    return out;
}

} // namespace daimo
