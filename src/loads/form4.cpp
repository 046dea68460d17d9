#include "loads/form4.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"

#include <algorithm>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb yellow{255, 255, 0};
constexpr double cover = 15;      // mm
constexpr double pi = 3.1415926;  // as the bar areas of this page take it
constexpr double strength = 1.35; // load factor of the strength checks
constexpr const char* gradeText = "请正确输入混凝土强度等级！";
constexpr const char* gradeTitle = "你存心出错吗？！";

// Static calculation handbook, plate fixed on four edges under a uniform load.
constexpr std::array<tank::PlateRow, 10> plateRows{{
    {0.50, {0.0570, 0.0038, 0.0829, 0.0400}},
    {0.55, {0.0571, 0.0056, 0.0814, 0.0385}},
    {0.60, {0.0571, 0.0076, 0.0793, 0.0367}},
    {0.65, {0.0571, 0.0095, 0.0766, 0.0345}},
    {0.70, {0.0569, 0.0113, 0.0735, 0.0321}},
    {0.75, {0.0565, 0.0130, 0.0701, 0.0296}},
    {0.80, {0.0559, 0.0144, 0.0664, 0.0271}},
    {0.85, {0.0551, 0.0156, 0.0626, 0.0246}},
    {0.90, {0.0541, 0.0165, 0.0588, 0.0221}},
    {1.00, {0.0513, 0.0176, 0.0513, 0.0176}},
}};
// Lower bounds of the bands that round t to the rows above.
constexpr std::array<double, 10> bandFrom{0.5,  0.53, 0.58, 0.63, 0.68,
                                          0.73, 0.78, 0.83, 0.88, 0.93};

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

struct Crack {
    double ate, rhoteRaw, rhote, sigmask, psi, omega;
};

// Crack width of a 1000 mm strip: σsk a whole number, ψ bounded to 0.2..1, c = 15, deq = d.
Crack crackWidth(double mk, double as, double h, double ho, double ftk, double d, double es) {
    Crack c{};
    c.ate = 500 * h;
    c.rhoteRaw = as / c.ate;
    c.rhote = c.rhoteRaw < 0.01 ? 0.01 : c.rhoteRaw;
    c.sigmask = whole(checkedDiv(1000000 * mk / 0.87 / ho, as, "钢筋面积为0，无法计算裂缝宽度"));
    const double psi =
        1.1 - checkedDiv(0.65 * ftk / c.rhote, c.sigmask, "弯矩标准值为0，无法计算裂缝宽度");
    c.psi = std::clamp(psi, 0.2, 1.0);
    c.omega = (1.9 * cover + 0.08 * d / c.rhote) * c.sigmask * c.psi * 2.1 / es;
    return c;
}

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

namespace tank {

std::optional<PlateRow> plateCoefficients(double t) {
    if (!(t >= bandFrom.front() && t <= 1)) return std::nullopt;
    std::size_t i = bandFrom.size() - 1;
    while (t < bandFrom[i]) --i;
    return plateRows[i];
}

} // namespace tank

Form4::Form4() : Page("Form4") {
    for (TextBox* box : {&xSupportD, &xSupportS, &xSpanD, &xSpanS, &ySupportD, &ySupportS, &ySpanD,
                         &ySpanS, &spanX, &spanY, &wallThickness, &waterDepth, &slabThickness,
                         &wallD, &wallS, &wallHeight}) {
        box->setBackColor(colors::black);
        box->setForeColor(yellow);
        box->size(48);
    }
    for (TextBox* r : {&slabCrack, &wallCrack}) {
        r->setBackColor(resultGreen);
        r->size(72);
    }
    grade.size(48);
    wallSteel.size(90);
    slabSteel.size(90);

    setLayout(column(
        {framed(pageFrame, {row({
                               column({
                                   drawing,
                                   row({"底板X向支座 Asxt：φ", xSupportD, "@", xSupportS}),
                                   row({"底板X向跨中 Asxd：φ", xSpanD, "@", xSpanS}),
                                   row({"底板Y向支座 Asyt：φ", ySupportD, "@", ySupportS}),
                                   row({"底板Y向跨中 Asyd：φ", ySpanD, "@", ySpanS}),
                                   row({"侧墙 As：φ", wallD, "@", wallS}),
                                   row({"Lx=", spanX, "Ly=", spanY, "t=", wallThickness}),
                                   row({"Hw=", waterDepth, "h=", slabThickness, "L=", wallHeight}),
                               }),
                               column({
                                   framed(conditions,
                                          {
                                              row({"混凝土强度等级为C", grade}),
                                              row({"钢筋等级为:侧墙用", wallSteel}),
                                              row({"底板用", slabSteel}),
                                          }),
                                   row({calc}),
                                   row({"最大裂缝宽度：底板为", slabCrack, "mm"}),
                                   row({"侧墙为", wallCrack, "mm"}),
                                   report,
                               }),
                           })})}));
}

void Form4::calculate() {
    const double lx = valOf(spanX.text()), ly = valOf(spanY.text());
    const double n = valOf(grade.text());

    // 1. Two inputs stop the run before anything is written.
    if (lx < ly) {
        message("请正确输入长短边！", "程序默认X方向为长边！");
        return;
    }
    if (n < 15 || n > 80) {
        message(gradeText, gradeTitle);
        return;
    }
    const auto concrete = gb50010_2002::concreteTable(n);
    if (!concrete) cannotProceed("混凝土强度等级应为C15～C80中5的倍数", "混凝土强度等级输入有误");
    const auto slabBars = gb50010_2002::steelTable(slabSteel.text());
    const auto wallBars = gb50010_2002::steelTable(wallSteel.text());
    if (!slabBars || !wallBars)
        cannotProceed("钢筋等级应为HPB235、HRB335、HRB400之一", "钢筋等级输入有误");
    const double fc = concrete->fc, alpha1 = concrete->alpha1, ftk = concrete->ftk;
    const double fy1 = slabBars->fy, es1 = slabBars->es, fy2 = wallBars->fy, es2 = wallBars->es;

    const double depth = valOf(waterDepth.text());
    const double hs = valOf(slabThickness.text()), hw = valOf(wallThickness.text());
    const double L = valOf(wallHeight.text());
    const double hoSlab = hs - cover - 10, hoWall = hw - cover - 10;
    if (!(lx > 0)) cannotProceed("底板跨度应大于0", "跨度输入有误");
    if (!(hoSlab > 0)) cannotProceed("底板厚度应大于25mm", "底板厚度输入有误");
    if (!(hoWall > 0)) cannotProceed("侧墙厚度应大于25mm", "侧墙厚度输入有误");

    // 2.-5. Slab load and plate moments, kN·m per metre.
    const double q = depth / 100 + 25 * hs / 1000;
    const auto plate = tank::plateCoefficients(ly / lx);
    if (!plate)
        cannotProceed("短边与长边之比小于0.5，静力手册表中查不到弯矩系数", "跨度比超出表格范围");
    const auto [kxt, kxd, kyt, kyd] = plate->k;
    const double l = ly / 1000;
    const double Mxt = whole(l * l * q * kxt), Mxd = whole(l * l * q * kxd);
    const double Myt = whole(l * l * q * kyt), Myd = whole(l * l * q * kyd);
    const double Mx = whole(Mxd + 0.2 * Myd), My = whole(Myd + 0.2 * Mxd);

    // 6.-8. Provided bars, compression zones and ultimate moments of the slab.
    const double dyt = valOf(ySupportD.text());
    const std::array<double, 4> As{
        barArea(valOf(xSupportD.text()), valOf(xSupportS.text())),
        barArea(valOf(xSpanD.text()), valOf(xSpanS.text())),
        barArea(dyt, valOf(ySupportS.text())),
        barArea(valOf(ySpanD.text()), valOf(ySpanS.text())),
    };
    std::array<double, 4> X{}, Mu{};
    for (std::size_t i = 0; i < 4; ++i) {
        X[i] = asShown(fy1 * As[i] / (1000 * fc * alpha1), 2);
        Mu[i] = asShown((hoSlab - X[i] / 2) * X[i] * 0.001 * fc * alpha1, 0);
    }
    const double Asyt = As[2];

    // 9. Crack width of the slab under its largest moment.
    const Crack slab = crackWidth(Myt, Asyt, hs, hoSlab, ftk, dyt, es1);

    // 10.-11. Side wall: m = q L² / 15 under the triangular water pressure.
    const double qw = L / 100;
    const double m = whole((L / 1000) * (L / 1000) * qw / 15);
    const double dw = valOf(wallD.text());
    const double Asw = barArea(dw, valOf(wallS.text()));
    const double Xw = whole(fy2 * Asw / (1000 * fc * alpha1));
    const double Muw = whole((hoWall - Xw / 2) * Xw * 0.001 * fc * alpha1);
    const Crack wall = crackWidth(m, Asw, hw, hoWall, ftk, dw, es2);

    const double need[4] = {whole(strength * Mxt), whole(strength * Mx), whole(strength * Myt),
                            whole(strength * My)};

    // 12. Report, then the crack widths.
    const std::string qt = t(q), lt = t(l);
    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(3, "条件：水池尺寸及配筋如图所示：");
    r.line(4, "      混凝土强度等级为C", t(n), "，底板钢筋用", slabSteel.text(), "，侧墙钢筋用",
           wallSteel.text(), "。");
    r.line(6, "一、底板计算：");
    r.line(7, " 1、荷载：q=", t(depth / 1000), "×10+", f(hs / 1000, 2), "×25=", qt, " kN/m。");
    r.line(8, " 2、弯矩：X方向支座Mxt；垮中Mxd；Y方向支座Myt；垮中Myd。");
    r.line(9, "    按弹性板计算查静力手册Ly/Lx=", f(plate->r, 2), "，得各弯矩系数分别对应为：");
    r.line(10, "    ", f(kxt, 4), "、", f(kxd, 4), "、", f(kyt, 4), "、", f(kyd, 4));
    r.line(11, "    Mxt=", f(kxt, 4), "×", qt, "×", lt, sup2 + "=", t(Mxt), " kN.m；");
    r.line(12, "    Mxd=", f(kxd, 4), "×", qt, "×", lt, sup2 + "=", t(Mxd), " kN.m；");
    r.line(13, "    Myt=", f(kyt, 4), "×", qt, "×", lt, sup2 + "=", t(Myt), " kN.m；");
    r.line(14, "    Myd=", f(kyd, 4), "×", qt, "×", lt, sup2 + "=", t(Myd), " kN.m；");
    r.line(15, "    垮中弯矩调整到泊桑比=0.2《砼规4.1.8》时的弯矩：");
    r.line(16, "    Mx=", t(Mxd), "+", t(Myd), "×0.2=", t(Mx), "kN.m；");
    r.line(17, "    My=", t(Myd), "+", t(Mxd), "×0.2=", t(My), "kN.m。");
    r.line(18, " 3、强度验算：");
    r.line(19, "    实际配筋：X方向面筋Asxt；垮中Asxd；Y方向面筋Asyt；垮中Asyd分别为：");
    r.line(20, "    ", t(As[0]), "mm" + sup2 + "、", t(As[1]), "mm" + sup2 + "、", t(As[2]),
           "mm" + sup2 + "、", t(As[3]), "mm" + sup2 + "。");
    r.line(21, "    按X=As×fy/(α1×fc×b)得对应的X值分别为：");
    r.line(22, "    Xxt=", f(X[0], 2), "mm、Xxd=", f(X[1], 2), "mm、Xyt=", f(X[2], 2),
           "mm、Xyd=", f(X[3], 2), "mm。");
    r.line(23, "    按Mu=α1×fc×b×X×(ho-X/2)得对应的Mu值分别为：");
    r.line(24, "    Muxt=", f(Mu[0], 0), "kN.m≥1.35×Mxt=", t(need[0]), "(满足要求！)；");
    r.line(25, "    Muxd=", f(Mu[1], 0), "kN.m≥1.35×Mx=", t(need[1]), "(满足要求！)；");
    r.line(26, "    Muyt=", f(Mu[2], 0), "kN.m≥1.35×Myt=", t(need[2]), "(满足要求！)；");
    r.line(27, "    Muyd=", f(Mu[3], 0), "kN.m≥1.35×My=", t(need[3]), "(满足要求！)；");
    r.line(28, " 4、裂缝验算：选取最大弯矩标准值及相应配筋。");
    r.line(29, "    Mk=Myt= ", t(Myt), "kN.m，As=Asyt=", t(Asyt), "mm" + sup2 + "。");
    // The slab's area prints grouped with 0 decimals, the wall's as a general number.
    auto crackLines = [&](int first, const Crack& c, double nu, double h, double mk, double ho,
                          double as, const std::string& asText, double d, double es) {
        r.line(first, "    υ ＝ ", f(nu, 1), "；αcr ＝ 2.1\u3000");
        r.line(first + 1, "    Ate=0.5×b×h=0.5×1000×", t(h), "＝ ", t(c.ate), "mm" + sup2);
        r.line(first + 2, "    ρte=As/Ate=", asText, "/", t(c.ate), "=", f(c.rhoteRaw, 4));
        if (c.rhoteRaw < 0.01)
            r.line(first + 3, "    在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
        else
            r.line(first + 3, "    ρte=", t(c.rhote), "≥0.01 ，取ρte ＝ ", t(c.rhote));
        r.line(first + 4, "    σsk=Mk/(0.87×ho×As)=", t(mk), "×1000000/(0.87×", t(ho), "×", t(as),
               ")=", t(c.sigmask), "N/mm" + sup2);
        r.line(first + 5, "    钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)");
        r.line(first + 6, "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×", t(ftk), "/", f(c.rhote, 2), "/",
               t(c.sigmask), "=", f(c.psi, 4));
        r.line(first + 7, "    ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
        r.line(first + 8, "         =2.1×", f(c.psi, 4), "×", t(c.sigmask), "×(1.9×", t(cover),
               "+0.08×", t(d), "/", f(c.rhote, 2), ")/", t(es));
        r.line(first + 9, "         =", f(c.omega, 3), "mm");
    };
    crackLines(30, slab, slabBars->nu, hs, Myt, hoSlab, Asyt, f(Asyt, 0), dyt, es1);
    r.line(41, "二、侧墙计算：");
    r.line(42, " 1、荷载：q=", t(L / 1000), "×10=", t(qw), " kN/m。");
    r.line(43, " 2、弯矩：m=q×L" + sup2 + "/15=", t(qw), "×", t(L / 1000), sup2 + "/15=", t(m),
           " kN.m；");
    r.line(44, " 3、强度验算：实际配筋：As=", t(Asw), "mm" + sup2);
    r.line(45, "    X=As×fy/(α1×fc×b)=", t(Asw), "×", t(fy2), "/(", t(alpha1), "×", t(fc),
           "×1000)=", t(Xw), " mm");
    r.line(46, "    Mu=α1×fc×b×X×(ho-X/2)=", t(alpha1), "×", t(fc), "×1000×", t(Xw), "×(",
           t(hoWall), "-", t(Xw), "/2 )");
    r.line(47, "      =", t(Muw), " kN.m≥m=", t(m), " kN.m；(满足要求！)");
    r.line(48, " 4、裂缝验算：");
    crackLines(49, wall, wallBars->nu, hw, m, hoWall, Asw, t(Asw), dw, es2);
    report.setText(r.text());
    slabCrack.setText(f(slab.omega, 3));
    wallCrack.setText(f(wall.omega, 3));

    // 13. The first failed check empties the report; the crack widths stay.
    auto fail = [&](const char* text, const char* title) {
        message(text, title);
        report.setText("");
    };
    if (n < 20 || n > 80)
        fail(gradeText, gradeTitle);
    else if (Mu[0] < need[0])
        fail("请加强X方向面筋！", "X方向面筋不够！");
    else if (Mu[1] < need[1])
        fail("请加强X方向底筋！", "X方向底筋不够！");
    else if (Mu[2] < need[2])
        fail("请加强Y方向面筋！", "Y方向面筋不够！");
    else if (Mu[3] < need[3])
        fail("请加强Y方向底筋！", "Y方向底筋不够！");
    else if (Muw < m)
        fail("请加强侧墙钢筋！", "侧墙钢筋不够！");
}

DAIMO_REGISTER_PAGE(Form4)

} // namespace daimo
