// The calculation report of the pad footing.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50007_2002/bearing.h"
#include "design/gb50007_2002/underlying.h"
#include "design/gb50007_2011/foundation.h"
#include "loads/form8_calc.h"

namespace daimo {

std::string form8Report(const Form8Inputs& in, const Form8Results& out, Edition edition) {
    namespace gb = gb50007_2002;
    const std::string bm = numText(0.001 * in.b), Lm = numText(0.001 * in.L),
                      zm = numText(0.001 * in.z);
    const std::string thetaText = formatNumber(out.theta, 2);
    const std::string kern = numText(gb::kernDivisor);
    const std::string sixth = numText(roundHalfEven(in.b / gb::kernDivisor));
    ReportBuilder r(76);
    r.line(1, "               基 础 计 算 书");
    if (edition == Edition::Current)
        r.line(2, std::string("按现行规范：") + gb50007_2011::title + gb50007_2011::code +
                      "（下称《规范》），地基承载力按作用的标准组合验算（《规范》3.0.5条）");
    else
        r.line(2, "  ");
    r.line(3, "已知条件：内力标准值：Fk=", numText(in.Fk), "；Mk=", numText(in.Mk),
           "kN.m；Vk=", numText(in.Vk), "kN；基础埋深h=", numText(out.h), "mm；");
    r.line(4, "          基础尺寸b=", numText(in.b), "mm；L=", numText(in.L),
           "mm；h2=", numText(in.h2), "mm；");
    r.line(5, "          容重、修正后的持力层及软卧层的承载力特征值和压缩模量为：");
    r.line(6, "           γ=", singleText(in.gamma), "kN/m" + sup3 + "，f1=", numText(in.f1),
           "kPa；f2=", numText(in.f2), "kPa；Es1=", numText(in.Es1), "MPa；Es2=", numText(in.Es2),
           "MPa");
    r.line(8, "计算：");
    r.line(9, "   1、验算持力层基底承载力：");
    r.line(10, "      F=Fk+Gk=", numText(in.Fk), "+", numText(in.Gk), "=", numText(out.F), "kN");
    r.line(11, "      M=Mk+Vk×h2=", numText(in.Mk), "+", numText(in.Vk), "×", numText(in.h2 / 1000),
           "=", numText(out.M), "kN.m");
    r.line(12, "      按《规范》式(5.2.2-1)：pk=(Fk+Gk)/A=", numText(out.F), "/(", bm, "×", Lm,
           ")=", formatNumber(out.pk, 2), "kPa");
    if (gb::centralCheck(out.pk, in.f1))
        r.line(13, "                                ≤f1=", numText(in.f1), "kPa，满足要求。");
    else
        r.line(13, "                                >f1=", numText(in.f1),
               "kPa，不满足要求，请加大基础尺寸。");
    r.line(14, "      偏心距e=M/F=", numText(out.M), "×1000/", numText(out.F), "=",
           formatNumber(out.e, 0), "mm");
    if (out.small) {
        r.line(15, "                                ≤b/" + kern + "=", sixth, "mm");
        r.line(16, "      基础底面抵抗矩W=b" + sup2 + "×L/6=", bm, sup2 + "×", Lm,
               "/6=", formatNumber(out.W, 2), "m" + sup3);
        r.line(17, "      按《规范》式(5.2.2-2)：pkmax=(Fk+Gk)/A+M/W=", formatNumber(out.pk, 2),
               "+", numText(out.M), "/", formatNumber(out.W, 2), "=", formatNumber(out.pkmax, 2),
               "kPa");
    } else {
        r.line(16, "                                >b/" + kern + "=", sixth, "mm");
        r.line(17, "      按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×",
               formatNumber(out.F, 2), "/(3×", Lm, "×", formatNumber(0.001 * out.a, 3),
               ")=", formatNumber(out.pkmax, 2), " kPa");
    }
    if (gb::eccentricCheck(out.pkmax, in.f1))
        r.line(18, "                                ≤" + numText(gb::eccentricFactor) + "×f1=",
               numText(gb::eccentricFactor * in.f1), "kPa，满足要求。");
    else
        r.line(18, "                                >" + numText(gb::eccentricFactor) + "×f1=",
               numText(gb::eccentricFactor * in.f1), "kPa，不满足要求，请加大基础尺寸。");
    r.line(19, "   2、验算软卧层基底承载力：");
    r.line(20, "      查表5.2.7用内插法得θ=", thetaText, "°");
    r.line(21, "      pc=h×γ=", numText(0.001 * out.h), "×", singleText(in.gamma), "=",
           numText(out.pc), "kPa");
    r.line(22, "      按《规范》式(5.2.7-3)：pz=L×b(pk-pc)/[(b+2×z×tanθ)×(L+2×z×tanθ)]");
    r.line(23, "        =", Lm, "×", bm, "×(", formatNumber(out.pk, 2), "-", numText(out.pc),
           ")/[(", bm, "+2×", zm, "×tan", thetaText, "°)×(", Lm, "+2×", zm, "×tan", thetaText,
           "°)]");
    r.line(24, "        =", formatNumber(out.pz, 2), "kPa");
    r.line(25, "      pcz=(h+z)×γ=", numText(0.001 * (out.h + in.z)), "×", singleText(in.gamma),
           "=", numText(out.pcz), "kPa");
    r.line(26, "      按《规范》式(5.2.7-1)：pz+pcz=", formatNumber(out.pz, 2), "+",
           numText(out.pcz), "=", formatNumber(out.pzcz, 2), "kPa");
    if (gb::underlyingCheck(out.pzcz, in.f2))
        r.line(27, "                                ≤f2=", numText(in.f2), "kPa，满足要求。");
    else
        r.line(27, "                                >f2=", numText(in.f2),
               "kPa，不满足要求，请加大基础尺寸。");
    return r.text();
}

} // namespace daimo
