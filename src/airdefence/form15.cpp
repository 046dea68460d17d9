#include "airdefence/form15.h"

#include "airdefence/materials_input.h"
#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <algorithm>
#include <cmath>

namespace daimo {
namespace {

constexpr Rgb lightCyan{224, 255, 255};
constexpr Rgb blue{0, 0, 255};

std::string n(double x) {
    return numText(x);
}
std::string s(double x) {
    return singleText(x);
}
std::string f(double x, int k) {
    return formatNumber(x, k);
}
std::string f0(double x, int k) {
    return formatNumber(x, k, true);
}

const char* const nineBlanks = "         ";

} // namespace

Form15::Form15() : Page("Form15") {
    for (TextBox* box : {&thickness, &height, &cover, &grade, &axialForce, &airLoad}) box->size(64);
    steel.size(88);
    state.setForeColor(blue);
    state.size(96);
    steelArea.size(72);
    ratio.size(56);
    report.setBackColor(lightCyan);

    setLayout(column({framed(
        pageFrame, {
                       row({
                           drawing,
                           column({
                               framed(conditions,
                                      {
                                          row({"墙厚d=", thickness, "mm"}),
                                          row({"层高L=", height, "mm"}),
                                          row({"保护层厚c=", cover, "mm"}),
                                          row({"混凝土强度等级为C", grade}),
                                          row({"钢筋类别 ", steel}),
                                          row({"轴力N=", axialForce, "kN"}),
                                          row({"人防荷载q=", airLoad, "kN"}),
                                      }),
                               framed(results,
                                      {
                                          row({"偏心状态：", state}),
                                          row({"配筋面积：", steelArea, "配筋率=", ratio, "%"}),
                                      }),
                               row({calc}),
                               stretch(),
                           }),
                           stretch(),
                       }),
                       report,
                   })}));
}

void Form15::calculate() {
    // 1. Fields; N is held in single precision.
    const double d = valOf(thickness.text());
    const double L = valOf(height.text());
    const double c = valOf(cover.text());
    const double C = valOf(grade.text());
    const double N = single(valOf(axialForce.text()));
    const double q = valOf(airLoad.text());

    if (C > 80 || C < 20) {
        checkInputs(C, d, c); // no material values: only the messages, the report emptied
        return;
    }
    const gb50010_2002::ConcreteProps concrete = airdefence::concreteRow(C);
    const gb50010_2002::SteelProps steelProps = airdefence::steelRow(steel.text());
    const double fc = concrete.fc, alpha1 = concrete.alpha1, beta1 = concrete.beta1;
    const double gammaC = concrete.gammad, gammaS = steelProps.gammad;
    const double fy = steelProps.fy;
    const double Es = single(steelProps.es);
    const double fcr = gammaC * fc;
    const double fyr = single(gammaS * fy);
    const double a = c + 5; // face to bar centre
    const double ho = single(d - a);

    // 2. Strip fixed at both floors under the uniform load.
    const double M = q * (L / 1000) * (L / 1000) / 12;

    // 3.-5. Compression zone of the symmetric section and the eccentricity state.
    const double chi = N * 1000 / (fcr * 1000);
    const double xi = checkedDiv(chi, ho, "截面有效高度ho不能为0（墙厚d等于保护层厚c+5）");
    const double xib = gb50010_2002::limitCompressionRatio(beta1, fy, C, Es, gb50010_2002::Strain::Capped);
    // At the boundary ξ = ξb the section is still a large-eccentricity one (ξ ≤ ξb).
    const bool large = xi <= xib;
    state.setText(large ? "大偏心受压" : "小偏心受压");

    // 6. Amplified eccentricity.
    const double xi1Raw = checkedDiv(0.5 * fcr * (1000 * d), N * 1000, "轴力N不能为0");
    const double xi1 = xi1Raw > 1 ? 1 : xi1Raw;
    const double Lo = 1.25 * L;
    const double slenderness = checkedDiv(Lo, d, "墙厚d不能为0");
    const double xi2Raw = 1.15 - 0.01 * slenderness;
    const double xi2 = slenderness < 15 ? 1 : xi2Raw;
    const double ea = std::max(d / 30, 20.0);
    const double eo = checkedDiv(1000 * M, N, "轴力N不能为0");
    const double ei = eo + ea;
    const double etaRaw = 1 + slenderness * slenderness * xi1 * xi2 /
                                  checkedDiv(1400 * ei, ho, "截面有效高度ho不能为0");
    checkedFinite(etaRaw, "偏心距增大系数η无法计算（初始偏心距ei为0）");
    const double i = 0.289 * d;
    const double LoOverI = Lo / i;
    const bool stocky = LoOverI < 17.5;
    const double eta = stocky ? 1 : etaRaw;
    const double e = eta * ei + d / 2 - a;

    // 7.-8. Steel on each face.
    const double lever = fyr * (ho - a);
    const char* noLever = "ho-a为0，无法计算钢筋面积（请加大墙厚）";
    double As = 0, esp = 0, xiP = 0;
    const bool wide = chi >= 2 * a;
    if (large && wide) {
        As = checkedDiv(N * 1000 * e - fcr * 1000 * chi * (ho - chi / 2), lever, noLever);
    } else if (large) {
        esp = eta * ei - d / 2 + a;
        As = checkedDiv(N * 1000 * esp, lever, noLever);
    } else {
        const double inner = checkedDiv(N * 1000 * e - 0.43 * fcr * 1000 * ho * ho,
                                        (beta1 - xib) * (ho - a), noLever);
        xiP = checkedDiv(N * 1000 - xib * alpha1 * fcr * 1000 * ho, inner + fcr * 1000 * ho,
                         "相对受压区高度ξ无法计算（分母为0）") +
              xib;
        As = checkedDiv(N * 1000 * e - xiP * (1 - 0.5 * xiP) * alpha1 * fcr * 1000 * ho * ho, lever,
                        noLever);
    }
    const double rho = single(std::fabs(As) / (10 * d));
    steelArea.setText(f(As, 0));
    ratio.setText(f(rho, 2));

    // 10. Report.
    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(
        2,
        "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
    r.line(3, "本隔墙按压弯构件计算。");
    r.line(5, "条件：地下室层高L=", n(L), "mm，隔墙厚度d=", n(d), "mm，保护层厚度c=", n(c), "mm，");
    r.line(6, "      混凝土强度等级为C", n(C), "，fc=", n(fc),
           "N/mm" + sup2 + "，材料调整系数γd=", n(gammaC));
    r.line(7, "      钢筋等级为", steel.text(), "，fy=", n(fy),
           "N/mm" + sup2 + "，材料调整系数γd=", n(gammaS));
    r.line(8, "      竖向轴力N=", s(N), "kN，等效人防荷载q=", n(q), "kN/m" + sup2);
    r.line(11, "计算 1、弯矩计算：");
    r.line(12, "        M=q×L" + sup2 + "/12=", n(q), "×", n(L / 1000), sup2 + "=", f0(M, 2),
           "kN.m");
    r.line(13, "     2、强度计算：");
    r.line(14, "        根据规范公式7.3.4-1，按对称截面配筋方式");
    r.line(15, "        N =α×fcr× b× χ");
    r.line(16, "        χ=N÷(α×fcr×b)=", s(N), "×1000÷(", n(alpha1), "×", n(fcr),
           "×1000)=", f(chi, 0), "mm");
    r.line(17, "        ξ=χ/ho =", f0(chi, 2), "÷", s(ho), "=", f(xi, 4));
    r.line(18, "         根据规范公式7.1.4");
    if (C > 50)
        r.line(19, "        ξb=", f(beta1, 2), "÷{1+", n(fy), "÷[", s(Es), "×(0.0033-<", n(C),
               "-50>×0.00001)]}=", f(xib, 4));
    else
        r.line(19, "        ξb=", f(beta1, 2), "÷[1+", n(fy), "÷(", s(Es), "×0.0033)]=", f(xib, 4));
    r.line(20, large ? "        ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
    r.line(21, "         根据规范公式7.3.10，");
    r.line(22, "        ξ1=0.5×fcr×A/N=0.5×", n(fcr), "×1000×", n(d), "/(", s(N),
           "×1000)=", f(xi1Raw, 2));
    r.line(23, xi1Raw > 1 ? "        ξ1 > 1，取ξ1 =1" : nineBlanks);
    r.line(24, "         墙的计算跨度取Lo=1.25H=1.25×", n(L), "=", f(Lo, 0), "mm");
    r.line(25, "        ξ2=1.15-0.01×Lo/h =1.15-0.01×", f(Lo, 2), "/", n(d), "=", f(xi2Raw, 2));
    if (slenderness < 15)
        r.line(26, "         Lo / h = ", f(slenderness, 2), " < 15，取ξ2 =1");
    else
        r.line(26, nineBlanks);
    r.line(27, "        根据规范公式7.3.4-4");
    if (large) {
        r.line(28, "        eo = M / N =", n(M), "×1000/", s(N), "= ", f(eo, 0), "mm");
        r.line(29, "        ei = eo + ea = ", f(ea, 0), "+", f(eo, 0), "=", f(ei, 0), "mm");
    } else {
        r.line(28, "        eo=M/N=", n(M), "×1000/", s(N), "=", f(eo, 0), "mm");
        r.line(29, "        ei=eo+ea=", f(ea, 0), "+", f(eo, 0), "=", f(ei, 0), "mm");
    }
    r.line(30, "        根据规范公式7.3.10-1");
    r.line(31, "        η= 1+(Lo/h)" + sup2 + "×ξ1×ξ2/(1400×ei/ho)");
    r.line(32, "          = 1+(", f(Lo, 0), "/", n(d), ")" + sup2 + "×", f(xi1, 2), "×", f(xi2, 2),
           "/(1400×", f(ei, 2), "/", s(ho), ")");
    r.line(33, "          = ", f(etaRaw, 2));
    if (stocky) {
        r.line(34,
               "        回转半径i=√(I/A)=(bh" + sup3 + "/12bh)=√(h" + sup2 + "/12)=0.289h=0.289×",
               n(d), "=", f(i, 2), "mm");
        r.line(35, "        Lo / i=", n(Lo), "÷", f(i, 2), " =", f(LoOverI, 2),
               "< 17.5，取η = 1.0");
    }
    r.line(36, "        根据规范公式7.3.4-3");
    r.line(37, "        e=η×ei+h/2-a =", f(eta, 2), "×", f(ei, 0), "+", n(d), "/2 -", n(a), " =",
           f(e, 0), "mm");
    if (large && wide) {
        r.line(38, "        根据规范公式(7.3.4-2)得");
        r.line(39, "        As = Ne-α×fcr×b×χ×( ho-χ/2 )÷[fyr×(ho-αs`)]");
        r.line(40, "           =[", s(N), "×1000×", f(e, 0), "-1.0×", n(fcr), "×1000×", f(chi, 0),
               "×(", s(ho), "-", f(chi, 0), "/2)]÷[", s(fyr), "×(", s(ho), "-", n(a), ")]");
        r.line(41, "            =", f(As, 0), "mm" + sup2);
        r.line(43, "        配筋率= ", f(rho, 2), "%");
    } else if (large) {
        r.line(38, "        ∵χ<2a=", n(2 * a), "根据规范7.3.4.2，按公式(7.2.5)得");
        r.line(39, "        es`=η×ei-h/2+a =", f(eta, 2), "×", f(ei, 0), "-", n(d), "/2 +", n(a),
               " =", f(esp, 0), "mm");
        r.line(40, "        As = Nes`÷[fyr×(ho-αs)]");
        r.line(41, "           =[", s(N), "×1000×", f(esp, 0), "÷[", s(fyr), "×(", s(ho), "-", n(a),
               ")]");
        r.line(42, "           =", f(As, 0), "mm" + sup2);
        r.line(43, "        配筋率= ", f(rho, 2), "%");
    } else {
        r.line(38, "       ξ=(N-ξb×α1×fcr×b×ho)/{(N×e-0.43×α1×fcr×b×ho" + sup2 +
                       ")/[(β1-ξb)(ho-αs`)]"
                       "+α1×fcr×b×ho}+ξb ");
        r.line(39, "         =(", s(N), "×1000-", f(xib, 2), "×", n(alpha1), "×", n(fcr), "×1000×",
               s(ho), ")/{(", s(N), "×1000×", f(e, 0), "-0.43×", n(alpha1), "×", n(fcr), "×1000×",
               s(ho), sup2 + ")/[(1-", f(xib, 2), ")");
        r.line(40, "          ×(", s(ho), "-", n(a), ")]+1×", n(fcr), "×1000×", s(ho), "}+",
               f(xib, 2), "=", f(xiP, 4));
        r.line(41, "        根据规范公式7.3.4-7");
        r.line(42, "        As=[N×e-ξ(1-0.5ξ)α1×fc×b×ho" + sup2 + "]/[fy(ho-αs`)]");
        r.line(43, "          = [", s(N), "×1000×", f(e, 0), "-", f(xiP, 2), "×(1-0.5×", f(xiP, 2),
               ")×", n(alpha1), "×", n(fcr), "×1000×", s(ho), sup2 + "]/[", s(fyr), "×(", s(ho),
               "-", n(a), ")]");
        r.line(44, "          = ", f(As, 0), "mm" + sup2);
        r.line(45, "        配筋率= ", f(rho, 2), "%");
    }
    report.setText(r.text());

    // 11. Checks after the report.
    checkInputs(C, d, c);
}

// The grade message may be followed by one of the code's minimums; each empties the report.
void Form15::checkInputs(double C, double d, double c) {
    if (C > 80 || C < 20) {
        message("请正确输入混凝土强度等级！", "你存心出错吗？！");
        report.setText("");
    }
    const char* minimum = nullptr;
    if (C < 25)
        minimum = "人防混凝土强度等级不能小于25！";
    else if (d < 200)
        minimum = "人防隔墙厚度不能小于200！";
    else if (c < 20)
        minimum = "保护层厚度不能小于20！";
    if (minimum) {
        message(minimum, "看看规范！");
        report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form15)

} // namespace daimo
