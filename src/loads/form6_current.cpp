// The characteristic wind load by the current codes: μz of table 8.2.1, βz of 8.4.3 with its
// background (8.4.5, 8.4.6, appendix G) and resonance (8.4.4) terms, the period of appendix F,
// and the floor of GB 55001-2021 4.6.5 on the factor of the main structure.
#include "app/errors.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "loads/form6_calc.h"

#include <algorithm>

namespace daimo {

Form6CurrentResults form6CalculateCurrent(const Form6Inputs& in, Notices& said) {
    namespace wind = gb50009_2012;
    if (!(in.H > 0) || !(in.B > 0))
        cannotProceed("结构总高度H和总宽度B应大于0", "结构尺寸输入有误");
    int cls = -1;
    for (int i = 0; i < 4; ++i)
        if (in.terrain == std::string(1, static_cast<char>('A' + i))) cls = i;
    if (cls < 0) cannotProceed("地面粗糙度应为A、B、C、D之一", "地面粗糙度输入有误");
    if (!(in.zeta1 > 0)) cannotProceed("阻尼比ζ1应大于0", "阻尼比输入有误");

    if (in.z > in.H) said.say("计算高度>总高度！！！请正确输入计算高度,", "计算高度输入有误");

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
    out.Bc = std::min(in.B, 2 * in.H);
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
    out.betaz = std::max(out.betazRaw, form6MinVibrationFactor);
    out.wk = wind::windLoad(out.betaz, in.mus, out.muz, out.w0);
    for (double shown : {out.muz, out.betaz, out.wk}) requireShowable(shown);
    return out;
}

std::string form6ReportCurrent(const Form6Inputs& in, const Form6CurrentResults& out) {
    namespace wind = gb50009_2012;
    const std::string kn = "kN/m" + sup2;
    const std::string W0 = formatNumber(out.w0, 2), H = numText(in.H), B = numText(in.B);
    ReportBuilder r(76);
    r.line(1, "                风  荷  载  计  算  书");
    r.line(2, "  按现行规范：GB 50009-2012、GB 55001-2021");
    r.line(3, "  wk = βz × μs × μz × wo  《建筑结构荷载规范》GB 50009-2012(8.1.1-1)");
    r.line(4, "       wo=", W0, kn,
           in.w0 < wind::minBasicPressure ? "（8.1.2：基本风压不小于0.30kN/m" + sup2 + "）" : "",
           "；");
    r.line(5, "       μs=", withLeadingZero(numText(in.mus)), "；");
    r.line(6, "       查表8.2.1（按高度线性插值），地面粗糙度类别为", in.terrain, "，离地高度为",
           numText(in.z), "m处风压高度变化系数");
    r.line(7, "       μz=", formatNumber(out.muz, 3));
    if (!out.vibration) {
        r.line(8, "       H≤30m或H/B≤1.5，按8.4.1可不考虑顺风向风振，βz=1");
    } else {
        r.line(8, "       H>30m且H/B=", formatNumber(out.HB, 2),
               ">1.5，按8.4.1应考虑顺风向风振，按8.4.3计算风振系数：");
        if (in.frameStructure)
            r.line(9,
                   "       钢筋混凝土框架、框剪结构，按附录F式F.2.2-1：T1=0.25+0.53×10" +
                       supMinus3 + "×H" + sup2 + "/B^(1/3)=0.25+0.53×10" + supMinus3 + "×",
                   H, sup2 + "/", B, "^(1/3)=", formatNumber(out.T1, 3), "s");
        else
            r.line(9,
                   "       钢筋混凝土剪力墙结构，按附录F式F.2.2-2：T1=0.03+0.03×H/B^(1/3)="
                   "0.03+0.03×",
                   H, "/", B, "^(1/3)=", formatNumber(out.T1, 3), "s");
        r.line(10, "       f1=1/T1=", formatNumber(out.f1, 3),
               "Hz，kw=", withLeadingZero(numText(out.kw)),
               "，x1=30f1/√(kw wo)=", formatNumber(out.x1, 3), "（式8.4.4-2，x1不小于5）");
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
        r.line(16, "       βz=1+2gI10Bz√(1+R" + sup2 + ")=1+2×2.5×",
               withLeadingZero(numText(out.i10)), "×", formatNumber(out.Bz, 3), "×√(1+",
               formatNumber(out.R, 3), sup2 + ")=", formatNumber(out.betazRaw, 3), "（式8.4.3）");
    }
    if (out.betazRaw < form6MinVibrationFactor)
        r.line(17, "       GB 55001-2021 4.6.5：主要受力结构的风荷载放大系数不应小于1.2，取βz=1.2");
    r.line(18, "  ∴ wk =", formatNumber(out.betaz, 3), "×", withLeadingZero(numText(in.mus)), "×",
           formatNumber(out.muz, 3), "×", W0, "=", formatNumber(out.wk, 2), kn);
    return r.text();
}

} // namespace daimo
