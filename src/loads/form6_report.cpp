// The calculation report of the characteristic wind load.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb55001_2021/wind.h"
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

std::string form6ReportCurrent(const Form6Inputs& in, const Form6CurrentResults& out) {
    namespace wind = gb50009_2012;
    const std::string kn = "kN/m" + sup2;
    const std::string W0 = formatNumber(out.w0, 2), H = numText(in.H), B = numText(in.B);
    // The terms of appendix F as the report writes them: "0.25+0.53×10⁻³×", "0.03+0.03×".
    const std::string frame = withLeadingZero(numText(wind::framePeriodBase)) + "+" +
                              withLeadingZero(numText(wind::framePeriodFactor * 1000)) + "×10" +
                              supMinus3 + "×";
    const std::string wall = withLeadingZero(numText(wind::wallPeriodBase)) + "+" +
                             withLeadingZero(numText(wind::wallPeriodFactor)) + "×";
    const std::string floor = numText(gb55001_2021::minMainWindFactor);
    ReportBuilder r(76);
    r.line(1, "                风  荷  载  计  算  书");
    r.line(2, "  按现行规范：GB 50009-2012、GB 55001-2021");
    r.line(3, "  wk = βz × μs × μz × wo  《建筑结构荷载规范》GB 50009-2012(8.1.1-1)");
    r.line(4, "       wo=", W0, kn,
           in.w0 < wind::minBasicPressure
               ? "（8.1.2：基本风压不小于" + formatNumber(wind::minBasicPressure, 2) + kn + "）"
               : "",
           "；");
    r.line(5, "       μs=", withLeadingZero(numText(in.mus)), "；");
    r.line(6, "       查表8.2.1（按高度线性插值），地面粗糙度类别为", in.terrain, "，离地高度为",
           numText(in.z), "m处风压高度变化系数");
    r.line(7, "       μz=", formatNumber(out.muz, 3));
    if (!out.vibration) {
        r.line(8, "       H≤", numText(wind::vibrationHeight), "m或H/B≤",
               numText(wind::vibrationSlenderness), "，按8.4.1可不考虑顺风向风振，βz=1");
    } else {
        r.line(8, "       H>", numText(wind::vibrationHeight), "m且H/B=", formatNumber(out.HB, 2),
               ">", numText(wind::vibrationSlenderness),
               "，按8.4.1应考虑顺风向风振，按8.4.3计算风振系数：");
        if (in.frameStructure)
            r.line(9,
                   "       钢筋混凝土框架、框剪结构，按附录F式F.2.2-1：T1=" + frame + "H" + sup2 +
                       "/B^(1/3)=" + frame,
                   H, sup2 + "/", B, "^(1/3)=", formatNumber(out.T1, 3), "s");
        else
            r.line(9,
                   "       钢筋混凝土剪力墙结构，按附录F式F.2.2-2：T1=" + wall +
                       "H/B^(1/3)=" + wall,
                   H, "/", B, "^(1/3)=", formatNumber(out.T1, 3), "s");
        r.line(10, "       f1=1/T1=", formatNumber(out.f1, 3),
               "Hz，kw=", withLeadingZero(numText(out.kw)),
               "，x1=30f1/√(kw wo)=", formatNumber(out.x1, 3), "（式8.4.4-2，x1不小于",
               numText(wind::resonanceXMin), "）");
        r.line(11, "       R=√[π/(6ζ1)×x1" + sup2 + "/(1+x1" + sup2 + ")^(4/3)]=",
               formatNumber(out.R, 3), "（式8.4.4-1，ζ1=", withLeadingZero(numText(in.zeta1)),
               "）");
        r.line(12, "       ρz=10√(H+60e^(-H/60)-60)/H=", formatNumber(out.rhoz, 3),
               "（式8.4.6-1，H=", numText(out.Hc), "m）");
        r.line(13, "       ρx=10√(B+50e^(-B/50)-50)/B=", formatNumber(out.rhox, 3),
               "（式8.4.6-2，B=", numText(out.Bc), "m）");
        r.line(14, "       查表8.4.5-1（高层建筑）k=", withLeadingZero(numText(out.kA.k)),
               "，a1=", withLeadingZero(numText(out.kA.a1)),
               "；查表G.0.3，z/H=", formatNumber(out.u, 3), "时φ1(z)=", formatNumber(out.phi1, 3));
        r.line(15, "       Bz=kH^a1ρxρzφ1(z)/μz=", formatNumber(out.Bz, 3), "（式8.4.5）");
        r.line(16, "       βz=1+2gI10Bz√(1+R" + sup2 + ")=1+2×", numText(wind::peakFactor), "×",
               withLeadingZero(numText(out.i10)), "×", formatNumber(out.Bz, 3), "×√(1+",
               formatNumber(out.R, 3), sup2 + ")=", formatNumber(out.betazRaw, 3), "（式8.4.3）");
    }
    if (out.betazRaw < gb55001_2021::minMainWindFactor)
        r.line(17, "       GB 55001-2021 4.6.5：主要受力结构的风荷载放大系数不应小于", floor,
               "，取βz=", floor);
    r.line(18, "  ∴ wk =", formatNumber(out.betaz, 3), "×", withLeadingZero(numText(in.mus)), "×",
           formatNumber(out.muz, 3), "×", W0, "=", formatNumber(out.wk, 2), kn);
    return r.text();
}

} // namespace daimo
