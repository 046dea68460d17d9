#include "loads/form6_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "design/gb55001_2021/wind.h"

#include <algorithm>

namespace daimo {
namespace {

constexpr const char* beyondTables = "超出规范表格范围";

// The class index 0…3 of the roughness letter, both editions' tables being by class. B^(1/3),
// B and H are divisors in both, and without a class there is no μz.
int roughnessClass(const Form6Inputs& in) {
    if (!(in.H > 0) || !(in.B > 0))
        cannotProceed("结构总高度H和总宽度B应大于0", "结构尺寸输入有误");
    for (int i = 0; i < 4; ++i)
        if (in.terrain == std::string(1, static_cast<char>('A' + i))) return i;
    cannotProceed("地面粗糙度应为A、B、C、D之一", "地面粗糙度输入有误");
}

void warnAboveTheBuilding(const Form6Inputs& in, Notices& said) {
    if (in.z > in.H) said.say("计算高度>总高度！！！请正确输入计算高度,", "计算高度输入有误");
}

} // namespace

Form6Results form6Calculate(const Form6Inputs& in, Notices& said) {
    namespace wind = gb50009_2001;
    const int cls = roughnessClass(in);
    warnAboveTheBuilding(in, said);

    Form6Results out;
    out.cls = static_cast<wind::Roughness>(cls);
    out.muz = wind::heightFactor(in.z, out.cls);

    // Fundamental period by appendix E.
    out.T1 = in.frameStructure ? wind::framePeriod(in.H, in.B) : wind::shearWallPeriod(in.H, in.B);
    // ξ is read with w0 of the terrain class, not corrected after.
    out.k = wind::roughnessFactor(out.cls);
    out.x = wind::amplificationArgument(in.w0, out.T1, out.cls);
    out.HB = in.H / in.B;
    out.u = in.z / in.H;
    out.vibration = wind::alongWindVibration(in.H, out.HB);

    // Beyond the tables βz would silently become 1 where the vibration matters most.
    const std::optional<double> xiFound = wind::pulsationAmplification(out.x);
    if (!xiFound && out.vibration)
        cannotProceed("woT1" + sup2 + "大于30，超出表7.4.3的范围（woT1" + sup2 +
                          "≤30），查不到脉动增大系数ξ",
                      beyondTables);
    const std::optional<double> nuFound = wind::pulsationInfluence(out.HB, in.H, out.cls);
    if (!nuFound && out.vibration) {
        if (out.HB > 3)
            cannotProceed("H/B大于3，超出表7.4.4-3的范围（H/B≤3），查不到脉动影响系数ν",
                          beyondTables);
        cannotProceed("H大于350m，超出表7.4.4-3的范围（H≤350m），查不到脉动影响系数ν",
                      beyondTables);
    }
    out.xi = xiFound.value_or(0.0);
    out.nu = nuFound.value_or(0.0);
    out.psiz = wind::modeShape(out.u).value_or(0.0);

    out.betaz = out.vibration ? wind::vibrationFactor(out.xi, out.nu, out.psiz, out.muz) : 1;
    out.wk = wind::windLoad(out.betaz, in.mus, out.muz, in.w0);
    return out;
}

// The current edition: GB 50009-2012 with the floor of GB 55001-2021 4.6.5 on the factor.
Form6CurrentResults form6CalculateCurrent(const Form6Inputs& in, Notices& said) {
    namespace wind = gb50009_2012;
    const int cls = roughnessClass(in);
    if (!(in.zeta1 > 0)) cannotProceed("阻尼比ζ1应大于0", "阻尼比输入有误");
    warnAboveTheBuilding(in, said);

    Form6CurrentResults out;
    out.cls = static_cast<wind::Roughness>(cls);
    out.w0 = wind::basicPressure(in.w0);
    out.muz = wind::heightFactor(in.z, out.cls);
    out.HB = in.H / in.B;
    out.vibration = wind::alongWindVibration(in.H, out.HB);
    out.T1 = in.frameStructure ? wind::framePeriod(in.H, in.B) : wind::shearWallPeriod(in.H, in.B);
    out.f1 = checkedDiv(1, out.T1, "基本自振周期T1为0，无法计算");
    out.kw = wind::roughnessCorrection(out.cls);
    out.x1 = required(wind::resonanceX(out.f1, out.kw, out.w0), "kw×wo为0，无法计算x1");
    out.R = required(wind::resonanceFactor(out.x1, in.zeta1), "阻尼比ζ1应大于0");
    out.Hc = wind::boundedHeight(in.H, out.cls);
    out.Bc = wind::boundedWidth(in.B, in.H);
    out.rhoz = required(wind::verticalCorrelation(out.Hc), "结构总高度H应大于0");
    out.rhox = required(wind::horizontalCorrelation(out.Bc), "结构总宽度B应大于0");
    out.kA = wind::buildingBackground(out.cls);
    out.u = in.z / in.H;
    out.i10 = wind::turbulenceIntensity(out.cls);
    if (out.vibration) {
        const auto phi = wind::modeShape(out.u);
        if (!phi)
            cannotProceed("计算点高度z应在0与总高度H之间，查不到表G.0.3的振型系数φ1(z)",
                          "计算高度输入有误");
        out.phi1 = *phi;
        out.Bz =
            required(wind::backgroundFactor(out.kA, out.Hc, out.rhox, out.rhoz, out.phi1, out.muz),
                     "μz为0，无法计算背景分量因子");
        out.betazRaw = wind::vibrationFactor(out.i10, out.Bz, out.R);
    }
    out.betaz = gb55001_2021::mainStructureWindFactor(out.betazRaw);
    out.wk = wind::windLoad(out.betaz, in.mus, out.muz, out.w0);
    for (double shown : {out.muz, out.betaz, out.wk}) requireShowable(shown);
    return out;
}

} // namespace daimo
