#include "airdefence/form13_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/punching.h"

#include <algorithm>

namespace daimo {

namespace code = gb50010_2002;

Form13Results form13Calculate(const Form13Inputs& in, Notices& said) {
    Form13Results out;
    const auto concrete = code::concreteTable(in.grade);
    if (concrete) {
        // C15 has a row but no βc: local bearing cannot be checked for it.
        if (concrete->betac == 0)
            cannotProceed("C15混凝土没有βc值，无法验算局部抗压", "混凝土强度等级输入有误");
        out.hasConcrete = true;
        out.fc = concrete->fc, out.ft = concrete->ft, out.betac = concrete->betac;
    } else {
        said.say("请正确输入混凝土强度等级", "输入有误！");
    }
    out.load = in.force * 1000;

    // Local bearing.
    out.ab = code::localBearingBase(in.a, in.b);
    out.al = in.a * in.b;
    const code::BearingRatio betal = code::localBearingRatio(out.ab, out.al);
    if (betal.fault == code::BearingRatioFault::Quotient) cannotProceed("局部受压面积AL不能为0");
    if (betal.fault == code::BearingRatioFault::Root)
        cannotProceed("局部受压计算底面积无效（βL无法开方）");
    out.betal = betal.betal;
    out.nu = roundTowardZero(code::localBearingCapacity(out.betac, out.betal, out.fc, out.al));
    out.bearingOk = out.load < out.nu;
    if (!out.bearingOk) said.say("局部抗压不够！", "加大截面");

    // Punching shear; h is taken as ho + 25.
    out.ratio = checkedDiv(in.a, in.b, "宽度b不能为0");
    out.betas = code::punchingShapeRatio(out.ratio);
    if (out.ratio > code::betaSMax) said.say("βs不宜大于4！", "警告！");
    out.eta1 = code::punchingEta1(out.betas);
    out.h = in.ho + 25;
    out.betah = code::punchingDepthFactor(out.h);
    out.um = code::punchingPerimeter(in.a, in.b, in.ho);
    out.eta2 = code::punchingEta2(code::alphaSInterior, in.ho, out.um);
    out.eta = std::min(out.eta1, out.eta2);
    out.vu = single(code::punchingCapacity(out.betah, out.ft, out.eta, out.um, in.ho));
    out.punchingOk = out.vu > single(out.load);
    if (!out.punchingOk) said.say("抗冲不够！", "加大截面");

    // The longer side must be a.
    out.sidesSwapped = in.a < in.b;
    if (out.sidesSwapped) said.say("a>b 是假定条件，必须满足。", "输入有误！");
    return out;
}

} // namespace daimo
