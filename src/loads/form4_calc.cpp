#include "loads/form4_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb55001_2021/combination.h"
#include "pages/wall_code.h"

#include <algorithm>
#include <optional>

namespace daimo {
namespace {

namespace gb = gb50010_2002;
constexpr double cover = form4Cover;
constexpr double pi = 3.1415926; // as the bar areas of this page take it

// Whole numbers of this page: nearest, halves to even, held as 16-bit integers.
double whole(double x) {
    const double r = roundHalfEven(x);
    if (r < -32768 || r > 32767) cannotProceed("计算结果超出整数范围（-32768～32767）", "数值溢出");
    return r;
}

// A value used further as its text with n decimals shows it.
double asShown(double x, int n) {
    std::string s = formatNumber(x, n);
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return toNumber(s).value();
}

double barArea(double d, double s) {
    return whole(checkedDiv(1000 * (d * d * pi / 4), s, "钢筋间距不能为0"));
}

// GB 50010-2002 8.1.2 (Mk) or GB 50010-2010 7.1.2 (Mq, cs) on a 1000 mm strip with the page's
// cover; the page's own messages for a strip without bars or without moment.
common::CrackResult crackWidth(const WallCode& code, double mk, double as, double h, double ho,
                               double ftk, double d, double nu, double es) {
    if (as == 0) cannotProceed("钢筋面积为0，无法计算裂缝宽度");
    if (mk == 0) cannotProceed("弯矩标准值为0，无法计算裂缝宽度");
    return code.crackWidth({mk * 1000000.0, as, h, ho, cover, d, nu, ftk, es});
}

struct Bars {
    double fy, es, nu;
};

// 2002: the steels of the 2002 tables. Current: the steels of the page's lists, fy, Es and ν of
// GB 50010-2010 tables 4.2.3-1, 4.2.5 and 7.1.2-2.
std::optional<Bars> barsOf(const std::string& grade, Edition edition) {
    if (edition == Edition::Current) {
        const auto* const end = std::end(form4CurrentSteels);
        if (std::find(std::begin(form4CurrentSteels), end, grade) == end) return std::nullopt;
        const auto b = gb50010_2010::steelTable(grade);
        if (!b) return std::nullopt;
        return Bars{b->fy, b->es, b->nu};
    }
    const auto b = gb::steelTable(grade);
    if (!b) return std::nullopt;
    return Bars{b->fy, b->es, b->nu};
}

} // namespace

Form4Results form4Calculate(const Form4Inputs& in) {
    Form4Results out;
    // Two inputs stop the run before anything is written.
    if (in.lx < in.ly) {
        out.stop = Form4Stop::SpansSwapped;
        return out;
    }
    if (in.n < 15 || in.n > 80) {
        out.stop = Form4Stop::GradeOutOfRange;
        return out;
    }
    const auto concrete = gb::concreteTable(in.n);
    if (!concrete) cannotProceed("混凝土强度等级应为C15～C80中5的倍数", "混凝土强度等级输入有误");
    const WallCode& code = wallCode(in.edition);
    const auto slabBars = barsOf(in.slabSteel, in.edition);
    const auto wallBars = barsOf(in.wallSteel, in.edition);
    if (!slabBars || !wallBars)
        cannotProceed(code.current ? "钢筋等级应为HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500、"
                                     "HRBF500之一"
                                   : "钢筋等级应为HPB235、HRB335、HRB400之一",
                      "钢筋等级输入有误");
    out.fc = concrete->fc, out.alpha1 = concrete->alpha1, out.ftk = concrete->ftk;
    const double fc = out.fc, alpha1 = out.alpha1;
    const double fy1 = slabBars->fy;
    out.es1 = slabBars->es, out.fy2 = wallBars->fy, out.es2 = wallBars->es;
    out.slabNu = slabBars->nu, out.wallNu = wallBars->nu;

    out.depth = valOf(in.depth);
    out.hs = valOf(in.slabThickness), out.hw = valOf(in.wallThickness);
    out.L = valOf(in.wallHeight);
    out.hoSlab = out.hs - cover - 10, out.hoWall = out.hw - cover - 10;
    if (!(in.lx > 0)) cannotProceed("底板跨度应大于0", "跨度输入有误");
    if (!(out.hoSlab > 0)) cannotProceed("底板厚度应大于25mm", "底板厚度输入有误");
    if (!(out.hoWall > 0)) cannotProceed("侧墙厚度应大于25mm", "侧墙厚度输入有误");

    // Slab load and plate moments, kN·m per metre.
    out.q = out.depth / 100 + form4Concrete * out.hs / 1000;
    const auto plate = handbook::plateCoefficients(in.ly / in.lx);
    if (!plate)
        cannotProceed("短边与长边之比小于0.5，静力手册表中查不到弯矩系数", "跨度比超出表格范围");
    out.plate = *plate;
    const auto [kxt, kxd, kyt, kyd] = plate->k;
    const double l = out.l = in.ly / 1000;
    out.Mxt = whole(handbook::plateMoment(kxt, out.q, l));
    out.Mxd = whole(handbook::plateMoment(kxd, out.q, l));
    out.Myt = whole(handbook::plateMoment(kyt, out.q, l));
    out.Myd = whole(handbook::plateMoment(kyd, out.q, l));
    out.Mx = whole(handbook::poissonMoment(out.Mxd, out.Myd));
    out.My = whole(handbook::poissonMoment(out.Myd, out.Mxd));

    // Provided bars, compression zones and ultimate moments of the slab.
    out.dyt = valOf(in.ySupportD);
    out.As = {
        barArea(valOf(in.xSupportD), valOf(in.xSupportS)),
        barArea(valOf(in.xSpanD), valOf(in.xSpanS)),
        barArea(out.dyt, valOf(in.ySupportS)),
        barArea(valOf(in.ySpanD), valOf(in.ySpanS)),
    };
    for (std::size_t i = 0; i < 4; ++i) {
        out.X[i] = asShown(fy1 * out.As[i] / (1000 * fc * alpha1), 2);
        out.Mu[i] = asShown((out.hoSlab - out.X[i] / 2) * out.X[i] * 0.001 * fc * alpha1, 0);
    }

    // Crack width of the slab under its largest moment.
    // The water and the self-weight are permanent actions: the quasi-permanent moment Mq of the
    // current edition is the characteristic moment.
    out.slab = crackWidth(code, out.Myt, out.As[2], out.hs, out.hoSlab, out.ftk, out.dyt,
                          out.slabNu, out.es1);

    // Side wall under the triangular water pressure.
    out.qw = out.L / 100;
    out.m = whole(handbook::triangularFixedMoment(out.qw, out.L / 1000));
    out.dw = valOf(in.wallD);
    out.Asw = barArea(out.dw, valOf(in.wallS));
    out.Xw = whole(out.fy2 * out.Asw / (1000 * fc * alpha1));
    out.Muw = whole((out.hoWall - out.Xw / 2) * out.Xw * 0.001 * fc * alpha1);
    out.wall =
        crackWidth(code, out.m, out.Asw, out.hw, out.hoWall, out.ftk, out.dw, out.wallNu, out.es2);

    // 2002: GB 50009-2001 3.2.3-2, γG 1.35. Current: GB 55001-2021 3.1.13, γG 1.3 on the water
    // (the water held in a tank is a permanent action, GB 50069-2002 4.1.1) and the self-weight.
    const double gamma = out.gamma = code.current ? gb55001_2021::gammaG : form4Strength;
    out.need = {whole(gamma * out.Mxt), whole(gamma * out.Mx), whole(gamma * out.Myt),
                whole(gamma * out.My)};
    // The wall's strength is checked against its design moment as the slab's; its crack width
    // above stays under the service moment m.
    out.needWall = whole(gamma * out.m);

    if (in.n < 20 || in.n > 80)
        out.failure = Form4Failure::Grade;
    else if (out.Mu[0] < out.need[0])
        out.failure = Form4Failure::XSupport;
    else if (out.Mu[1] < out.need[1])
        out.failure = Form4Failure::XSpan;
    else if (out.Mu[2] < out.need[2])
        out.failure = Form4Failure::YSupport;
    else if (out.Mu[3] < out.need[3])
        out.failure = Form4Failure::YSpan;
    else if (out.Muw < out.needWall)
        out.failure = Form4Failure::Wall;
    return out;
}

} // namespace daimo
