#include "loads/form6_calc.h"

#include "app/errors.h"
#include "app/signs.h"

namespace daimo {
namespace {

constexpr const char* beyondTables = "超出规范表格范围";

} // namespace

Form6Results form6Calculate(const Form6Inputs& in, Notices& said) {
    namespace wind = gb50009_2001;
    // B^(1/3), B and H are divisors below, and without a class there is no μz, k or ν.
    if (!(in.H > 0) || !(in.B > 0))
        cannotProceed("结构总高度H和总宽度B应大于0", "结构尺寸输入有误");
    int cls = -1;
    for (int i = 0; i < 4; ++i)
        if (in.terrain == std::string(1, static_cast<char>('A' + i))) cls = i;
    if (cls < 0) cannotProceed("地面粗糙度应为A、B、C、D之一", "地面粗糙度输入有误");

    if (in.z > in.H) said.say("计算高度>总高度！！！请正确输入计算高度,", "计算高度输入有误");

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

} // namespace daimo
