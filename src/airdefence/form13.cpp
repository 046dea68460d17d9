#include "airdefence/form13.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb magenta{255, 0, 255};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb red{255, 0, 0};

std::string n(double x) {
    return numText(x);
}
std::string s(double x) {
    return singleText(x);
}
std::string f(double x, int k) {
    return formatNumber(x, k);
}

void showVerdict(Label& label, bool ok, const char* pass, const char* fail) {
    label.setCaption(ok ? pass : fail);
    label.setForeColor(ok ? blue : red);
    label.setVisible(true);
}

} // namespace

Form13::Form13() : Page("Form13") {
    conditions.setForeColor(magenta);
    results.setForeColor(magenta);
    for (TextBox* box : {&lengthA, &widthB, &depth, &grade, &force}) box->size(56);
    bearingVerdict.setVisible(false);
    punchingVerdict.setVisible(false);

    setLayout(column(
        {framed(pageFrame, {row({
                               drawing,
                               column({
                                   row({
                                       framed(conditions,
                                              {
                                                  row({"a=", lengthA, "mm,b=", widthB, "mm,"}),
                                                  row({"ho=", depth, "mm"}),
                                                  row({"混凝土强度等级C", grade}),
                                                  row({"集中力F=", force, "kN"}),
                                              }),
                                       framed(results, {bearingVerdict, punchingVerdict}),
                                   }),
                                   row({calc}),
                                   report,
                               }),
                           })})}));
}

void Form13::check() {
    // 1. Fields; F is held in single precision. A grade without a row counts as zero strength.
    const double a = valOf(lengthA.text());
    const double b = valOf(widthB.text());
    const double ho = valOf(depth.text());
    const double C = valOf(grade.text());
    const double F = single(valOf(force.text()));
    const auto concrete = gb50010_2002::concreteTable(C);
    double fc = 0, ft = 0, betac = 0;
    if (concrete) {
        // C15 has a row but no βc: local bearing cannot be checked for it.
        if (concrete->betac == 0)
            cannotProceed("C15混凝土没有βc值，无法验算局部抗压", "混凝土强度等级输入有误");
        fc = concrete->fc, ft = concrete->ft, betac = concrete->betac;
    } else {
        message("请正确输入混凝土强度等级", "输入有误！");
    }
    // Values that stand for a missing row are shown as empty text.
    auto material = [&](double v) { return concrete ? n(v) : std::string(); };
    const double load = F * 1000; // N

    // 2. Local bearing (GB 50010-2002 7.8.1).
    const double Ab = 3 * b * (2 * b + a);
    const double AL = a * b;
    const double betaL = checkedSqrt(checkedDiv(Ab, AL, "局部受压面积AL不能为0"),
                                     "局部受压计算底面积无效（βL无法开方）");
    const double Nu = roundTowardZero(1.35 * betac * betaL * fc * AL);
    const bool bearingOk = load < Nu;
    if (!bearingOk) message("局部抗压不够！", "加大截面");
    showVerdict(bearingVerdict, bearingOk, "局部抗压满足", "局部抗压不够");

    // 3. Punching shear (GB 50010-2002 7.7.1).
    const double ratio = checkedDiv(a, b, "宽度b不能为0");
    double betas = ratio;
    if (betas < 2) {
        betas = 2;
    } else if (betas > 4) {
        betas = 4;
        message("βs不宜大于4！", "警告！");
    }
    const double eta = 0.4 + 1.2 / betas;
    const double h = ho + 25;
    double betah;
    if (h > 1000)
        betah = 0.9;
    else if (h < 800)
        betah = 1.0;
    else
        betah = 1 - 0.1 * (h - 800) / 200;
    const double Um = 2 * ((a + ho) + (b + ho));
    const double Vu = single(0.7 * betah * ft * eta * Um * ho);
    const bool punchingOk = Vu > single(load);
    if (!punchingOk) message("抗冲不够！", "加大截面");
    showVerdict(punchingVerdict, punchingOk, "抗冲满足", "抗冲不够");

    // 4. Report.
    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(2, "条件：长度a=", n(a), "mm，宽度b=", n(b), "mm，板厚ho=", n(ho), "mm，");
    r.line(3, "      混凝土强度等级为C", n(C), "，fc=", material(fc),
           "N/mm" + sup2 + "，ft=", material(ft), "N/mm" + sup2);
    r.line(4, "      本计算依据《混凝土结构设计规范》GB50010-2002，");
    r.line(5, "      以下简称规范。");
    r.line(7, "计算：1、局部抗压计算，如左图所示：");
    r.line(8, "         Ab=3b×(2b+a)=3×", n(b), "×(2×", n(b), "+", n(a), ")=", n(Ab), "mm" + sup2);
    r.line(9, "         AL=a×b=", n(a), "×", n(b), "=", n(AL), "mm" + sup2);
    r.line(10, "         根据规范式(7.8.1-2)");
    r.line(11, "         βL=√(Ab/AL)=√(", n(Ab), "/", n(AL), ")=", f(betaL, 2));
    r.line(12, "         根据规范式(7.8.1-1)");
    r.line(13, "         1.35×βc×βL×fc×AL");
    r.line(14, "          =1.35×", material(betac), "×", f(betaL, 2), "×", material(fc), "×",
           n(AL));
    r.line(15, "          =", n(Nu), "N");
    if (bearingOk)
        r.line(16, "         F=", s(F), "kN=", f(load, 0), "N≤1.35×βc×βL×fc×AL");
    else
        r.line(16, "         F=", s(F), "kN=", s(load), "N>1.35×βc×βL×fc×AL");
    r.line(17, bearingOk ? "         满足要求！" : "         不满足要求！");
    r.line(19, "      2、抗冲切计算：");
    r.line(20, "         βs =a/b=", n(a), "/", n(b), "=", f(ratio, 2));
    if (ratio < 2)
        r.append(20, "< 2 取βs=2");
    else if (ratio > 4)
        r.append(20, "> 4 取βs=4");
    r.line(21, "         根据规范式(7.7.1-2)");
    r.line(22, "         η=0.4+1.2/βs");
    r.line(23, "           =0.4+1.2/", n(betas), "=", f(eta, 2));
    if (h > 1000)
        r.line(24, "         h > 1000mm 取 βh = 0.9");
    else if (h >= 800)
        r.line(24, "         800≤h<1000mm 按内插法得 βh = ", f(betah, 2));
    r.line(25, "         Um=2[(a+ho)+(b+ho)]=2×[(", n(a), "+", n(ho), ")+(", n(b), "+", n(ho),
           ")]                                           ");
    r.line(26, "           =", n(Um), "mm");
    r.line(27, "         0.7×βh×ft×η×Um×ho");
    r.line(28, "          =0.7×", n(betah), "×", material(ft), "×", n(eta), "×", n(Um), "×", n(ho));
    r.line(29, "          =", f(Vu, 0), "N");
    r.line(30, "         F=", s(F), "kN=", f(load, 0),
           punchingOk ? "N≤0.7×βh×ft×η×Um×ho" : "N>0.7×βh×ft×η×Um×ho");
    r.line(31, punchingOk ? "         满足要求！" : "         不满足要求！");
    report.setText(r.text());

    // 5. The longer side must be a.
    if (a < b) {
        message("a>b 是假定条件，必须满足。", "输入有误！");
        report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form13)

} // namespace daimo
