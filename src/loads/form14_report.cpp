// The calculation report of the basement anti-floatation.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50007_2002/buoyancy.h"
#include "design/gb50007_2011/foundation.h"
#include "loads/form14_calc.h"

namespace daimo {

std::string form14Report(const Form14Inputs& in, const Form14Results& out, Edition edition) {
    namespace gb = gb50007_2002;
    const std::string concrete = numText(gb::concreteWeight), water = numText(gb::waterWeight);
    const bool current = edition == Edition::Current;
    const double kw = current ? gb50007_2011::antiFloatRatio : gb::antiFloatRatio;
    const std::string ratio = numText(kw);
    const std::string Am = numText(in.A / 1000), Bm = numText(in.B / 1000);
    ReportBuilder r(100);
    r.line(1, "                                      抗浮验算");
    if (current) r.line(2, std::string("按现行规范：") + gb50007_2011::code);
    r.line(3, "一、条件：地面标高H1=", formatNumber(in.H1, 3),
           "m，顶板标高H2=", formatNumber(in.H2, 3), "m，底板标高H3=", formatNumber(in.H3, 3),
           "m，设防水位标高Hw=", formatNumber(in.Hw, 3), "m；");
    r.line(4, "         地下室长度A=", numText(in.A), "mm，宽度B=", numText(in.B),
           "mm，底板悬挑宽度L=", numText(in.L), "mm，覆土厚度do=", formatNumber(out.cover, 3),
           "m,容重γ=", numText(in.gamma), "kN/m" + sup3 + "；");
    r.line(5, "         顶板厚度d1=", numText(in.d1), "mm，底板厚度d2=", numText(in.d2),
           "mm，挡土墙墙厚度d3=", numText(in.d3), "mm，地下室层高h=", numText(in.h), "mm。");
    r.line(6, "         梁、柱扣板厚后体积V=", singleText(in.V), "m" + sup3 + "；");
    if (in.withScreed)
        r.line(7, "         底板建筑垫层厚d4=", numText(in.d4),
               "mm，覆土容重γ`=", numText(in.gammaScreed), "kN/m" + sup3 + "；");
    r.line(8, "二、计算：");
    r.line(9, "    1、水浮力Fw=|h3-hw|×" + water + "=|", formatNumber(in.H3, 3), "-",
           formatNumber(in.Hw, 3), "|×" + water + "=", formatNumber(out.Fw, 2), " kN/m" + sup2);
    r.line(10, "    2、抗浮力：");
    r.line(11, "     (1)、顶板自重：G1=d1×" + concrete + "=", numText(in.d1),
           "×0.001×" + concrete + "=", formatNumber(out.G1, 2), " kN/m" + sup2);
    r.line(12, "     (2)、底板自重：G2=d2×" + concrete + "=", numText(in.d2),
           "×0.001×" + concrete + "=", formatNumber(out.G2, 2), " kN/m" + sup2);
    r.line(13, "     (3)、覆土重量：Go=do×γ=", formatNumber(out.cover, 3), "×", numText(in.gamma),
           "=", formatNumber(out.Go, 2), " kN/m" + sup2);
    r.line(14, "     (4)、悬挑部分土重量折算为面积重量，水位以下取浮重度：G3=L×[(H3-H1)×γ-hs×" +
                   water + "]×2×(A+B)/(A×B)");
    r.line(15, "                   =", formatNumber(in.L / 1000, 3), "×[|", formatNumber(in.H3, 3),
           "-", formatNumber(in.H1, 3), "|×", numText(in.gamma), "-",
           formatNumber(out.soilUnderWater, 3), "×" + water + "]×2×(", Am, "+", Bm, ")/(", Am, "×",
           Bm, ")=", formatNumber(out.G3, 2), " kN/m" + sup2,
           "，水位以下土高hs=", formatNumber(out.soilUnderWater, 3), "m");
    r.line(16, "     (5)、挡土墙重量折算为面积重量：G5=d3×h×2×(A+B)×" + concrete + "/(A×B)");
    r.line(17, "                   =", formatNumber(in.d3 / 1000, 3), "×", numText(in.h / 1000),
           "×2×(", Am, "+", Bm, ")×", concrete, "/(", Am, "×", Bm, ")=", formatNumber(out.G5, 2),
           " kN/m" + sup2);
    r.line(18, "     (6)、梁、柱重量折算为面积重量：G6=V×" + concrete + "/(A×B)=", singleText(in.V),
           "×" + concrete + "/(", Am, "×", Bm, ")=", formatNumber(out.G6, 2), " kN/m" + sup2);
    if (in.withScreed) {
        r.line(19, "     (5)、建筑垫层重量：G4=d4×γ`=", numText(in.d4), "×0.001×",
               numText(in.gammaScreed), "=", formatNumber(out.G4, 2), " kN/m" + sup2);
        r.line(20, "         抗浮力=∑(Go+G1+G2+G3+G4+G5+G6)=∑(", formatNumber(out.Go, 2), "+",
               formatNumber(out.G1, 2), "+", formatNumber(out.G2, 2), "+", formatNumber(out.G3, 2),
               "+", formatNumber(out.G4, 2), "+", formatNumber(out.G5, 2), "+",
               formatNumber(out.G6, 2), ")=", formatNumber(out.W, 2), "kN/m" + sup2);
    } else {
        r.line(19, "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(", formatNumber(out.Go, 2), "+",
               formatNumber(out.G1, 2), "+", formatNumber(out.G2, 2), "+", formatNumber(out.G3, 2),
               "+", formatNumber(out.G5, 2), "+", formatNumber(out.G6, 2),
               ")=", formatNumber(out.W, 2), "kN/m" + sup2);
    }
    if (current)
        r.line(21, std::string("      根据") + gb50007_2011::title + gb50007_2011::code + "第" +
                       gb50007_2011::antiFloatClause +
                       "条：Gk/Nw,k≥Kw，抗浮稳定安全系数Kw=" + ratio + "：");
    else
        r.line(21, "      根据《广东省标准建筑地基基础设计规范》5.2.1条：");
    r.line(22, "         W/F=", formatNumber(out.W, 2), "/", formatNumber(out.Fw, 2), "=",
           formatNumber(out.k, 2));
    if (out.met)
        r.line(23,
               std::string("                 ") + (current ? "≥" : ">") + ratio + "，满足要求。");
    else if (out.k < kw)
        r.line(23, "                 <" + ratio + "，不满足要求。");
    else
        r.line(23, "                 ≤" + ratio + "，不满足要求。");
    return r.text();
}

} // namespace daimo
