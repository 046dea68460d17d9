#include "members/form20.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{0, 255, 0};
constexpr Rgb reportOrange{255, 224, 192};
constexpr Rgb noteRed{255, 0, 0};
constexpr int reportSlots = 76;

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

Form20::Form20() : Page("Form20") {
    for (TextBox* r : {&depthX, &momentM1, &steelAs, &ratio}) {
        r->setBackColor(resultGreen);
        r->size(80);
    }
    for (TextBox* box : {&width, &height, &tensionCover, &compressionCover, &grade, &steelFy,
                         &moment, &barCount, &barDiameter})
        box->size(56);
    report.setBackColor(reportOrange);
    note.setForeColor(noteRed);
    note.size(190, 150);

    setLayout(column({
        row({
            framed(outer, {row({
                              drawing,
                              column({
                                  framed(conditions,
                                         {
                                             row({"b=", width, "mm,h=", height,
                                                  "mm,受拉区αs=", tensionCover, "mm，"}),
                                             row({"受压区αs`=", compressionCover, "mm，"}),
                                             row({"混凝土强度等级C", grade, "钢筋fy=", steelFy,
                                                  "N/mm" + sup2}),
                                             row({"设计弯距M=", moment, "kN.m，"}),
                                             row({"受压区配筋：", barCount, "φ", barDiameter}),
                                         }),
                                  row({
                                      framed(results,
                                             {
                                                 row({"受压区高度x=", depthX, "mm"}),
                                                 row({"受压钢筋分担弯矩M1=", momentM1, "kN.m"}),
                                                 row({"受弯钢筋面积As=", steelAs, "mm"}),
                                                 row({"配筋率ρ=", ratio, "%"}),
                                             }),
                                      column({stretch(), calc, stretch()}),
                                  }),
                              }),
                          })}),
            stretch(),
        }),
        row({note}),
        report,
    }));
}

void Form20::calculate() {
    // 1. Fields.
    const double b = valOf(width.text());
    const double h = valOf(height.text());
    const double as = valOf(tensionCover.text());
    const double asc = valOf(compressionCover.text()); // αs′
    const double C = valOf(grade.text());
    const double fy = valOf(steelFy.text());
    const double M = valOf(moment.text()); // kN.m
    const double n = valOf(barCount.text());
    const double d = single(valOf(barDiameter.text()));
    const double h0 = h - as;

    // A grade outside C20..C80 ends with its own message below; inside that range the table
    // must have it, and the section and steel must leave no divisor zero.
    const bool gradeInRange = !(C < 20 || C > 80);
    double fc = 0, ft = 0, alpha1 = 0, beta1 = 0;
    if (gradeInRange) {
        const auto concrete = gb50010_2002::concreteTable(C);
        if (!concrete)
            cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
        fc = concrete->fc, ft = concrete->ft, alpha1 = concrete->alpha1, beta1 = concrete->beta1;
        if (b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
        if (fy == 0) cannotProceed("钢筋强度fy不能为0", "钢筋强度输入有误");
        if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
        if (h0 == asc) cannotProceed("受压钢筋到受拉钢筋的距离ho-αs`不能为0", "截面输入有误");
    }

    // 2.-5. Plausibility, compression bars and the moment they leave for the concrete.
    if (b < 100 || h < 100) message("输入有误", "请正确输入");
    const double as1 = 3.14159 * n * d * d / 4;
    const double m1 = 1000000 * M - fy * as1 * (h0 - asc); // N.mm
    momentM1.setText(f(m1 / 1000000, 2));

    // 6.-8. Balanced depth (7.1.4), compression zone and the tension steel.
    double xib = 0, xibH0 = 0, x = 0, as22 = 0, as2 = 0, rho = 0;
    bool rootReal = false, caseA = false, caseB = false;
    if (gradeInRange) {
        xib = gb50010_2002::limitCompressionRatio(beta1, fy, C, 200000, gb50010_2002::Strain::Capped);
        xibH0 = single(xib * h0);
        const double q = 2 * m1 / (alpha1 * fc * b);
        rootReal = h0 * h0 > q; // a zero discriminant is a section that cannot carry M
        if (rootReal) x = h0 - std::sqrt(h0 * h0 - q);
    }
    const double xBeforeRaise = x;
    if (rootReal && x < 2 * as && x <= xibH0) {
        caseA = true;
        x = 2 * as;
        as2 = 1000000 * M / (fy * (h0 - asc));
    } else if (rootReal && 2 * as <= x && x <= xibH0) {
        caseB = true;
        as22 = alpha1 * fc * b * x / fy;
        as2 = as1 + as22;
    }
    if (caseA || caseB) rho = single(100 * as2 / (b * h0));
    depthX.setText(f(x, 0));
    steelAs.setText(f(as2, 0));
    ratio.setText(f(rho, 2));

    // 10. Report.
    ReportBuilder r(reportSlots);
    r.line(1, "                    计 算 书");
    r.line(3, "条件：混凝土强度等级为C", t(C), "，fc=", t(fc), "N/mm" + sup2 + "，ft=", t(ft),
           "N/mm" + sup2 + "，");
    r.line(4, "      纵筋强度设计值fy=", t(fy), "N/mm" + sup2 + "，");
    r.line(5, "      梁截面：b=", t(b), "mm，h=", t(h), "mm，受压区αs=", t(as),
           "mm，受拉区αs`=", t(asc), "mm，ho=", t(h0), "mm，");
    r.line(6, "      设计弯矩M=", t(M), "kN.m，受压区已经配筋", t(n), "φ", singleText(d),
           "，按双筋截面计算。    ");
    r.line(7, "计算：");
    r.line(8, "   1、验算适用条件：");
    r.line(9, "      受压钢筋面积As1=", f(as1, 0), "mm" + sup2);
    r.line(10, "      承担部分弯矩M1=M-fy×As1×(ho-αs`)=", t(1000000 * M), "-", t(fy), "×",
           f(as1, 0), "×(", t(h0), "-", t(asc), ")");
    r.line(11, "                    =", t(m1), "N.mm");
    if (C > 50)
        r.line(12, "      ξb=0.8÷{1+", t(fy), "÷[20000×(0.0033-<", t(C),
               "-50>×0.00001)]}《砼》规公式7.1.4");
    else
        r.line(12, "      ξb=0.8÷[1+", t(fy), "÷(20000×0.0033)]《砼》规公式7.1.4");
    r.line(13, "         =", f(xib, 4), "     ");
    r.line(14, "      ξ=ξb×ho=", f(xibH0, 0), "mm，2αs=2×", t(as), "=", t(2 * as), "mm");
    r.line(15, "       x=ho-√(ho" + sup2 + "-2×M2/α1/fc/b)   《砼》规公式7.2.1-1");
    r.line(16, "        = ", t(h0), "-√(", t(h0), sup2 + "-2×", t(m1), "/", t(alpha1), "/", t(fc),
           "/", t(b), ")  ");
    r.line(17, "        =", f(xBeforeRaise, 0), "mm");
    if (caseA) {
        r.line(18, "      x < 2αs，为保证受压钢筋达到抗压强度设计值，取x=2αs=", t(2 * as), "mm");
        r.line(19, "   2、计算受拉钢筋面积As2：");
        r.line(20, "      As2=M/[fy×(ho-αs2)]= ", t(M), "×1000000/[", t(fy), "×(", t(h0), "-",
               t(asc), ")] ");
        r.line(21, "         =", f(as2, 0), "mm" + sup2);
        r.line(26, "      配筋率ρ=", f(rho, 2), "%");
    } else if (caseB) {
        r.line(18, "      2αs≤x <ξ 满足要求！");
        r.line(19, "   2、计算受拉钢筋面积As2：");
        r.line(20, "      受拉钢筋分为两部分As21与As22；");
        r.line(21, "      受拉钢筋与受压钢筋强度相同，∴As21= As1=", f(as1, 0), "mm" + sup2);
        r.line(22, "      As22=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
        r.line(23, "          =", t(alpha1), "×", t(fc), "× ", t(b), "×", f(x, 0), "/", t(fy));
        r.line(24, "          =", f(as22, 0), "mm" + sup2);
        r.line(25, "      As2=As21+As22=", f(as1, 0), "+", f(as22, 0), "=", f(as2, 0), "mm" + sup2);
        r.line(26, "      配筋率ρ=", f(rho, 2), "%");
    }
    report.setText(r.text());

    // 11. Checks after the report: the first that holds empties it.
    auto fail = [this](const char* text, const char* title) {
        message(text, title);
        report.setText("");
    };
    if (!gradeInRange)
        fail("请正确输入混凝土强度等级！", "你存心出错吗？！");
    else if (d > 40)
        fail("请正确输入钢筋直径！", "有这么大的钢筋吗？！");
    else if (!rootReal)
        fail("截面不够", "请重新输入");
    else if (x > xibH0)
        fail("x > ξ，超筋", "请重新输入");
    else if (rho > 2.5)
        fail("配筋率超2.5，", "请重新输入");
}

DAIMO_REGISTER_PAGE(Form20)

} // namespace daimo
