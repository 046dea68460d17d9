#include "members/form7.h"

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

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb reportOrange{255, 224, 192};

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

Form7::Form7() : Page("Form7") {
    barArea.setBackColor(resultGreen);
    stirrupArea.setBackColor(resultGreen);
    report.setBackColor(reportOrange);
    report.setText("计算书\r\n");
    for (TextBox* box : {&moment, &axial, &shear, &width, &depth, &length, &grade, &barFy,
                         &stirrupFy, &spacing, &cover})
        box->size(64);
    barArea.size(96);
    stirrupArea.size(96);

    setLayout(row({
        column({
            framed(conditions,
                   {
                       row({"弯距 M=", moment, "kN.m"}),
                       row({"轴力 N=", axial, "kN"}),
                       row({"剪力 V=", shear, "kN"}),
                       row({"柱宽 b=", width, "mm"}),
                       row({"柱高 h=", depth, "mm"}),
                       row({"柱计算长度Lo=", length, "mm"}),
                       row({"混凝土强度等级=C", grade}),
                       row({"纵筋强度设计值fy=", barFy, "N/mm" + sup2}),
                       row({"箍筋强度设计值fyv=", stirrupFy, "N/mm" + sup2}),
                       row({"箍筋间距S=", spacing, "mm"}),
                       row({"保护层厚度=", cover, "mm"}),
                   }),
            framed(strengthOut,
                   {
                       row({calc}),
                       row({"纵筋面积As=", barArea, "mm" + sup2}),
                       row({"箍筋面积As=", stirrupArea, "mm" + sup2}),
                   }),
            stretch(),
        }),
        report,
    }));
}

void Form7::calculate() {
    // 1.-3. Fields.
    report.setText("");
    const double m = valOf(moment.text()), n = valOf(axial.text());
    const double v = single(valOf(shear.text()));
    const double lo = valOf(length.text()), b = valOf(width.text()), h = valOf(depth.text());
    const double s = valOf(spacing.text()), c = valOf(grade.text());
    const double fy = valOf(barFy.text()), fyv = valOf(stirrupFy.text());
    const double cv = valOf(cover.text());
    const double h0 = h - cv - 10;
    const double as0 = cv + 10; // αs, steel centroid from the face

    // 4. Concrete.
    const auto concrete = gb50010_2002::concreteTable(c);
    if (!concrete) cannotProceed("请正确输入强度等级", "输入有误");
    const double fc = concrete->fc, fck = concrete->fck, ft = concrete->ft;
    const double beta1 = single(concrete->beta1);

    // 5.-6. Compression zone of the symmetric section and its limit.
    if (b == 0) cannotProceed("柱宽b不能为0", "输入有误");
    if (h == 0) cannotProceed("柱高h不能为0", "输入有误");
    if (n == 0) cannotProceed("轴力N不能为0", "输入有误");
    if (h0 == 0) cannotProceed("有效高度ho为0，请检查柱高与保护层厚度", "输入有误");
    const double chi = checkedDiv(1000 * n, fc * b, "fc×b为0，无法计算受压区高度");
    const double xi0 = chi / h0;
    const double xib = gb50010_2002::limitCompressionRatio(beta1, fy, c, 200000, gb50010_2002::Strain::Capped);
    // ξ equal to ξb is the boundary of the large-eccentricity case, as in the code.
    const bool large = xi0 <= xib;

    // 7. Eccentricity amplification.
    const double zeta1Raw = 0.5 * fc * b * h / (1000 * n);
    const double zeta1 = zeta1Raw > 1 ? 1 : zeta1Raw;
    const double zeta2Raw = 1.15 - 0.01 * lo / h;
    const bool slenderSmall = lo / h < 15;
    const double zeta2 = slenderSmall ? 1 : zeta2Raw;
    const double ea = h / 30 < 20 ? 20 : h / 30;
    const double e0 = 1000 * m / n;
    const double ei = e0 + ea;
    const double etaRaw = 1 + zeta1 * zeta2 * (lo / h) * (lo / h) /
                                  checkedDiv(1400 * ei, h0, "初始偏心距ei为0，无法计算η");
    checkedFinite(etaRaw, "初始偏心距ei为0，无法计算η");
    const double gyration = std::sqrt((b * h * h * h / 12) / (b * h));
    const bool stocky = lo / gyration < 17.5;
    const double eta = stocky ? 1 : etaRaw;

    // 8.-9. Longitudinal steel of one side.
    double e = 0, xi = xi0, as = 0;
    if (large) {
        e = eta * ei + h / 2 - as0;
        as = checkedDiv(1000 * n * e - fc * b * chi * (h0 - chi / 2), fy * (h0 - as0),
                        "fy×(ho-αs)为0，无法计算纵筋面积");
    } else {
        e = eta * ei + h / 2 - 35;
        const double lever = (1 - xib) * (h0 - 35);
        if (lever == 0) cannotProceed("ho-35为0，无法计算小偏心受压", "输入有误");
        xi = checkedDiv(1000 * n - xib * fc * b * h0,
                        (1000 * n * e - 0.43 * fc * b * h0 * h0) / lever + fc * b * h0,
                        "小偏心受压ξ的分母为0，无法计算") +
             xib;
        as = checkedDiv(1000 * n * e - xi * (1 - 0.5 * xi) * fc * b * h0 * h0, fy * (h0 - 35),
                        "fy×(ho-35)为0，无法计算纵筋面积");
    }
    barArea.setText(t(roundTowardZero(std::fabs(as))));

    // 11.-12. Shear.
    const double lambdaRaw = checkedDiv(m, 0.001 * v * h0, "剪力V不能为0");
    const double lambda = lambdaRaw < 1 ? 1 : lambdaRaw > 3 ? 3 : lambdaRaw;
    const double asv =
        checkedDiv(s * (1000 * v - 1.75 * ft * b * h0 / (lambda + 1) - 0.07 * 1000 * n), fyv * h0,
                   "箍筋强度fyv不能为0");
    // No stirrups needed for shear is the detailing case, zero included.
    stirrupArea.setText(asv <= 0 ? "按构造配置" : t(roundTowardZero(asv)));

    // 13. Report.
    const std::string N = t(n), M = t(m), V = singleText(v), H0 = t(h0), FC = t(fc);
    const std::string B = t(b), H = t(h), Lo = t(lo);
    ReportBuilder r(59);
    r.line(1, "                柱 偏 心 受 压 计 算 书");
    r.line(2, "条件：混凝土强度等级为C", grade.text(), "，fc=", FC,
           "N/mm" + sup2 + "，fck=", t(fck), "N/mm" + sup2 + "，ft=", t(ft), "N/mm" + sup2);
    r.line(3, "      纵筋强度设计值fy=", t(fy), "N/mm" + sup2 + "；箍筋强度设计值fyv=", t(fyv),
           "N/mm" + sup2 + "；箍筋间距S=", t(s), "mm；保护层厚度=", t(cv), "mm");
    r.line(4, "      柱宽 b=", width.text(), "mm，柱高 h=", depth.text(), "mm，ho=", H0, "mm；");
    r.line(5, "      柱弯距设计值 M=", M, "kN.m，轴力设计值 N=", N, "kN；");
    r.line(6, "      执行规范《混凝土结构设计规范 50010-2002》，以下简称 规范   ");
    r.line(7, "计算  1、正截面计算：");
    r.line(8, "         根据规范公式7.3.4-1，按对称截面配筋方式");
    r.line(9, "         N =α" + sub1 + "fc b χ");
    r.line(10, "         χ=N÷(α" + sub1 + "fc b)=", N, "×10" + sup3 + "÷(1×", FC, "×", B,
           ")=", f(chi, 0), "mm");
    r.line(11, "         ξ=χ/ho =", formatNumber(chi, 2, true), "÷", H0, "=", f(xi0, 4));
    r.line(12, "         根据规范公式7.1.4");
    if (c > 50)
        r.line(13, "         ξb=0.8÷{1+", t(fy), "÷[20000×(0.0033-<", t(c),
               "-50>×10" + supMinus5 + ")]}=", f(xib, 4));
    else
        r.line(13, "         ξb=0.8÷[1+", t(fy), "÷(20000×0.0033)]=", f(xib, 4));
    r.line(14, large ? "         ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
    r.line(15, "         根据规范公式7.3.10，");
    r.line(16, "         ξ1=0.5 fc A/N=0.5×", FC, "×", B, "×", H, "/", N, "10" + sup3 + "=",
           f(zeta1Raw, 2));
    if (zeta1Raw > 1)
        r.line(17, "         ξ1 > 1，取ξ1 =1");
    else if (zeta1Raw < 1)
        r.line(17, "         ");
    r.line(18, "         ξ2=1.15-0.01×Lo/h =1.15-0.01×", Lo, "/", H, "=", f(zeta2Raw, 2));
    if (slenderSmall) r.line(19, "          lo / h = ", f(lo / h, 2), " < 15，取ξ2 =1");
    r.line(20, "         根据规范公式7.3.4-4");
    r.line(21, "         eo = M / N =", M, "/", N, "×10" + sup3 + " = ", f(e0, 0), "mm");
    r.line(22, "         ei = eo + ea = ", f(ei, 0), "mm");
    r.line(23, "         η= 1+(Lo/h)" + sup2 + "ξ1ξ2/(1400×ei/ho)");
    r.line(24, "           = 1+(", Lo, "/", H, ")" + sup2 + "×", f(zeta1, 2), "×", f(zeta2, 2),
           "/(1400×", f(ei, 2), "/", H0, ")");
    r.line(25, "           = ", f(etaRaw, 2));
    if (stocky) {
        r.line(26,
               "         回转半径i=(I/A)" + halfPower + "=(bh" + sup3 + "/12bh)" + halfPower +
                   "=(h" + sup2 + "/12)" + halfPower +
                   "=0.289h="
                   "0.289×",
               H, "=", f(gyration, 2), "mm");
        r.line(27, "         lo / i=", Lo, "÷", f(gyration, 2), " =", f(lo / gyration, 2),
               "< 17.5，取η = 1.0");
    }
    r.line(28, "         根据规范公式7.3.4-3");
    r.line(29, "         e =ηei + h / 2 - α =", f(eta, 2), "×", f(ei, 2), "+", H);
    if (large) {
        r.append(29, "/2 -", t(as0), " =", f(e, 0), "mm");
        r.line(30, "         根据规范公式7.3.4-2得");
        r.line(31, "         As = Ne- α" + sub1 + "fc b χ( ho - χ/2 ) ÷ [fy ( ho - αs`)]");
        r.line(32, "            =[", N, "×10" + sup3 + "×", f(e, 0), "-1.0×", FC, "×", B, "×",
               f(chi, 0), "×(", H0, "-", f(chi, 0), "/2)]÷[", t(fy), "×(", H0, "-", t(as0), ")]");
        r.line(33, "            =", f(as, 0), "mm" + sup2);
    } else {
        r.append(29, "/2 -35 =", f(e, 0), "mm");
        r.line(30, "         ξ=(N-ξb α1fc bho)/{(N e-0.43α1 fc b ho" + sup2 +
                       ")/[(β1-ξb)(ho-αs`)]+α1 "
                       "fc b ho}+ξb ");
        r.line(31, "           =(", N, "×10" + sup3 + "-", f(xib, 2), "×1×", FC, "×", B, "×", H0,
               ")/{(", N, "×10" + sup3 + "×", f(e, 0), "-0.43×1×", FC, "×", B, "×", H0,
               sup2 + ")/[(1-", f(xib, 2), ")×(", H0, "-35)]+1×", FC, "×", B, "×", H0, "}+",
               f(xib, 2));
        r.line(32, "           =", f(xi, 2));
        r.line(33, "         根据规范公式7.3.4-7");
        r.line(34, "         As = [Ne - ξ(1-0.5ξ)α1 fc b ho" + sup2 + "]/[fy(ho-αs`)]");
        r.line(35, "            = [", N, "×10" + sup3 + "×", f(e, 0), "-", f(xi, 2), "×(1-0.5×",
               f(xi, 2), ")×1×", FC, "×", B, "×", H0, sup2 + "]/[", t(fy), "×(", H0, "-35)]");
        r.line(36, "            = ", f(as, 0), "mm" + sup2);
    }
    r.line(37, "      2、斜截面计算：");
    r.line(38, "         根据规范公式7.5.12");
    r.line(39, "         剪跨比λ= M /( V ho) =", M, "/(", V, "×", H0,
           "×10" + supMinus3 + ")= ", f(lambdaRaw, 2));
    if (lambdaRaw < 1)
        r.line(40, "         λ < 1取λ= 1");
    else if (lambdaRaw > 3)
        r.line(40, "         λ > 3 取λ= 3");
    r.line(41, "         Asv = [V-1.75ft b ho/(λ+1)-0.07N]×s/(fyv×ho)");
    r.line(42, "             = [", V, "×10" + sup3 + "-1.75×", t(ft), "×", B, "×", H0, "/(",
           t(lambda), "+1)-0.07×", N, "×10" + sup3 + "]×", t(s), "/(", t(fyv), "×", H0, ")");
    r.line(43, "             =", f(asv, 0), "mm" + sup2);
    if (asv <= 0)
        r.line(44, "         根据规范公式7.5.13,无需考虑斜截面计算");
    else
        r.line(44, "         所需箍筋面积Asv=", f(asv, 0), "mm" + sup2);
    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form7)

} // namespace daimo
