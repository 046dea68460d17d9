#include "loads/form14_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50007_2002/buoyancy.h"
#include "design/gb50007_2011/foundation.h"

#include <algorithm>
#include <cmath>

namespace daimo {

Form14Results form14Calculate(const Form14Inputs& in, Edition edition) {
    namespace gb = gb50007_2002;
    constexpr double concrete = gb::concreteWeight;
    if (!(in.A > 0) || !(in.B > 0)) cannotProceed("地下室长度A和宽度B应大于0", "输入有误");

    // Loads per square metre of the bottom slab, kN/m².
    Form14Results out;
    out.cover = std::fabs(in.H2 - in.H1);
    out.Fw = gb::waterPressure(in.H3, in.Hw);
    if (out.Fw == 0)
        cannotProceed("底板标高H3与设防水位Hw相同，水浮力为0，无需抗浮验算", "输入有误");
    const double plan = 0.000001 * in.B * in.A; // m²
    out.G1 = concrete * 0.001 * in.d1;
    out.G2 = concrete * 0.001 * in.d2;
    out.Go = in.gamma * out.cover;
    // The overhang's soil is buoyant below the water: Fw acts under A×B only.
    const double soil = std::fabs(in.H3 - in.H1), head = std::fabs(in.H3 - in.Hw);
    out.soilUnderWater = std::min(head, soil);
    out.G3 = gb::overhangSoilPressure(in.gamma, soil, head) * 0.001 * (in.A + in.B) * 2 * 0.001 *
             in.L / plan;
    out.G5 = concrete * 0.001 * in.h * 0.001 * (in.A + in.B) * 2 * 0.001 * in.d3 / plan;
    out.G6 = single(in.V * concrete / plan);
    out.G4 = 0.001 * in.gammaScreed * in.d4;
    out.W = in.withScreed ? out.G1 + out.G2 + out.G3 + out.G4 + out.G5 + out.G6 + out.Go
                          : out.G1 + out.G2 + out.G3 + out.G5 + out.G6 + out.Go;

    out.k = out.W / out.Fw;
    out.met = edition == Edition::Current ? gb50007_2011::floatationResisted(out.k)
                                          : gb::floatationResisted(out.k);
    out.badElevations = in.H1 < in.H2 || in.H2 <= in.H3;
    return out;
}

} // namespace daimo
