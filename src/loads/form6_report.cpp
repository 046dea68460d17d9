// The calculation report of the characteristic wind load.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "loads/form6_calc.h"

namespace daimo {

std::string form6Report(const Form6Inputs& in, const Form6Results& out) {
    namespace wind = gb50009_2001;
    // The terms of appendix E as the report writes them: "0.25+0.53×0.001×", "0.03+0.03×".
    const std::string frame = formatNumber(wind::framePeriodBase, 2) + "+" +
                              formatNumber(wind::framePeriodFactor, 2) + "×" +
                              formatNumber(wind::framePeriodScale, 3) + "×";
    const std::string wall =
        formatNumber(wind::wallPeriodBase, 2) + "+" + formatNumber(wind::wallPeriodFactor, 2) + "×";
    ReportBuilder r(76);
    r.line(1, "                风  荷  载  计  算  书");
    r.line(2, "  wk = wo × βz × μz × μs  《建筑结构荷载规范》GB50009-2001(7.1.1-1)");
    r.line(3, "       wo=", formatNumber(in.w0, 2), "kN/m" + sup2 + "；");
    r.line(4, "       μs=", numText(in.mus), "；");
    r.line(5, "       查表7.2.1，地面粗糙类别为", in.terrain, "，离地高度为", numText(in.z),
           "处风压高度变化系数");
    r.line(6, "       μz=", numText(out.muz));
    if (!out.vibration) {
        r.line(7, "       按《规范》7.4.1条，本建筑可以不用考虑风振影响");
        r.line(8, "       βz=1");
        r.line(9, "∴  wk=", formatNumber(in.w0, 2), "×1×", numText(out.muz), "× ", numText(in.mus),
               "=", formatNumber(out.wk, 2), "kN/m" + sup2);
    } else {
        r.line(7, "       本建筑未能满足《规范》7.4.1条，应该考虑顺风风振影响");
        r.line(8, "       近似的基本自振周期按附录E计算：");
        if (in.frameStructure) {
            r.line(9, "       本结构为框架、框--剪结构，按 E.2.1.3");
            r.line(10, "       T1=" + frame + "H" + sup2 + "/B^(1/3)=" + frame, numText(in.H),
                   sup2 + "/", numText(in.B), "^(1/3)");
        } else {
            r.line(9, "       本结构为剪力墙结构，按 E.2.1.4");
            r.line(10, "       T1=" + wall + "H/B^(1/3)=" + wall, numText(in.H), "/", numText(in.B),
                   "^(1/3)");
        }
        r.line(11, "         =", formatNumber(out.T1, 2), "s");
        // Classes other than B enter w0 multiplied by their factor (note to table 7.4.3).
        const bool scaled = out.cls != wind::Roughness::B;
        const std::string factor = scaled ? formatNumber(out.k, 2) + "×" : "";
        r.line(12, "       查表7.4.3，当woT1" + sup2 + "=" + factor, formatNumber(in.w0, 2), "×",
               formatNumber(out.T1, 2), sup2 + "=", formatNumber(out.x, 2), "时，按线性插入为");
        r.line(13, "       ξ=", formatNumber(out.xi, 2), "（表7.4.3注：", in.terrain,
               scaled ? "类地区wo乘以" + formatNumber(out.k, 2) + "后代入）"
                      : "类地区wo直接代入）");
        r.line(14, "       查表7.4.4-3，当H/B=", formatNumber(out.HB, 2),
               "时脉动影响系数ν=", formatNumber(out.nu, 2));
        r.line(15, "       查表F.1.2当相对高度z/H=", numText(in.z), "/", numText(in.H), "=",
               formatNumber(out.u, 2), "时，高层建筑的振型系数ψz按线性插入为");
        r.line(16, "       ψz=", formatNumber(out.psiz, 2));
        r.line(17, "    ∴ 顺风风振系数βz=1+ξνψz/μz   (7.4.2)");
        r.line(18, "                      =1+", formatNumber(out.xi, 2), "×",
               formatNumber(out.nu, 2), "×", formatNumber(out.psiz, 2), "/",
               formatNumber(out.muz, 2));
        r.line(19, "                      =", formatNumber(out.betaz, 2));
        r.line(20, "  ∴ wk =", formatNumber(in.w0, 2), "×", formatNumber(out.betaz, 2), "×",
               formatNumber(out.muz, 2), "×", numText(in.mus), "=", formatNumber(out.wk, 2),
               "kN/m" + sup2);
    }
    return r.text();
}

} // namespace daimo
