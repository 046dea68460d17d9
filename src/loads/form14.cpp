#include "loads/form14.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb lightCyan{192, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr double concrete = 25; // kN/m³
constexpr double water = 10;    // kN/m³
constexpr double required = 1.05;

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

Form14::Form14() : Page("Form14") {
    for (TextBox* r : {&buoyancy, &resistance}) {
        r->setBackColor(resultGreen);
        r->size(96);
    }
    verdict.size(200, 40);
    for (TextBox* box :
         {&groundH1, &roofH2, &bottomH3, &roofD1, &bottomD2, &storeyH, &lengthA, &widthB,
          &overhangL, &wallD3, &volumeV, &waterHw, &soilGamma, &screedD4, &screedGamma})
        box->size(64);
    report.setBackColor(lightCyan);
    report.size(0, 260);
    chooseScreed();

    setLayout(column({
        row({
            column({drawing, stretch()}),
            framed(checkFrame,
                   {
                       framed(inputs,
                              {
                                  row({"H1=", groundH1, "m，H2=", roofH2, "m，"}),
                                  row({"H3=", bottomH3, "m"}),
                                  row({"d1=", roofD1, "mm，d2=", bottomD2, "mm，"}),
                                  row({"h=", storeyH, "mm"}),
                                  row({"A=", lengthA, "mm，B=", widthB, "mm，"}),
                                  row({"L=", overhangL, "mm"}),
                                  row({"d3=", wallD3, "mm"}),
                                  row({"扣板厚后的梁柱总体积V=", volumeV, "m" + sup3}),
                                  row({"设防水位标高Hw=", waterHw, "m"}),
                                  row({"覆土容重γ=", soilGamma, "kN/m" + sup3}),
                                  row({screed}),
                                  row({screedThicknessLabel, screedD4}),
                                  row({screedGammaLabel, screedGamma, screedUnitLabel, screedCube}),
                              }),
                       framed(outputs,
                              {
                                  row({"水浮力=", buoyancy, "kN，"}),
                                  row({"抗浮力=", resistance, "kN"}),
                                  row({verdict}),
                              }),
                       row({calc}),
                   }),
        }),
        report,
    }));
}

void Form14::chooseScreed() {
    const bool on = screed.checked();
    for (Control* c :
         std::initializer_list<Control*>{&screedThicknessLabel, &screedD4, &screedGammaLabel,
                                         &screedGamma, &screedUnitLabel, &screedCube})
        c->setEnabled(on);
}

void Form14::calculate() {
    // 1. Elevations in m, lengths in mm; the screed fields are read whether enabled or not.
    const double H1 = valOf(groundH1.text()), H2 = valOf(roofH2.text());
    const double H3 = valOf(bottomH3.text()), Hw = valOf(waterHw.text());
    const double d1 = valOf(roofD1.text()), d2 = valOf(bottomD2.text());
    const double h = valOf(storeyH.text());
    const double A = valOf(lengthA.text()), B = valOf(widthB.text());
    const double L = valOf(overhangL.text()), d3 = valOf(wallD3.text());
    const double V = single(valOf(volumeV.text()));
    const double gamma = valOf(soilGamma.text());
    const double d4 = valOf(screedD4.text()), gammaScreed = valOf(screedGamma.text());
    const bool withScreed = screed.checked();

    if (!(A > 0) || !(B > 0)) cannotProceed("地下室长度A和宽度B应大于0", "输入有误");

    // 2.-8. Loads per square metre of the bottom slab, kN/m².
    const double cover = std::fabs(H2 - H1);
    const double Fw = water * std::fabs(H3 - Hw);
    if (Fw == 0) cannotProceed("底板标高H3与设防水位Hw相同，水浮力为0，无需抗浮验算", "输入有误");
    const double plan = 0.000001 * B * A; // m²
    const double G1 = concrete * 0.001 * d1;
    const double G2 = concrete * 0.001 * d2;
    const double Go = gamma * cover;
    const double G3 = gamma * std::fabs(H3 - H1) * 0.001 * (A + B) * 2 * 0.001 * L / plan;
    const double G5 = concrete * 0.001 * h * 0.001 * (A + B) * 2 * 0.001 * d3 / plan;
    const double G6 = single(V * concrete / plan);
    const double G4 = 0.001 * gammaScreed * d4;
    const double W = withScreed ? G1 + G2 + G3 + G4 + G5 + G6 + Go : G1 + G2 + G3 + G5 + G6 + Go;

    // 9. The ratio must exceed 1.05; exactly 1.05 does not.
    const double k = W / Fw;
    const bool met = k > required;
    verdict.setFontSize(20);
    verdict.setForeColor(colors::white);
    verdict.setBackColor(met ? blue : red);
    verdict.setText(met ? "满足要求" : "不满足要求");

    buoyancy.setText(f(Fw, 2));
    resistance.setText(f(W, 2));

    const std::string Am = t(A / 1000), Bm = t(B / 1000);
    ReportBuilder r(100);
    r.line(1, "                                      抗浮验算");
    r.line(3, "一、条件：地面标高H1=", f(H1, 3), "m，顶板标高H1=", f(H2, 3),
           "m，底板标高H3=", f(H3, 3), "m，设法水位标高Hw=", f(Hw, 3), "m；");
    r.line(4, "         地下室长度A=", t(A), "mm，宽度B=", t(B), "mm，底板悬挑宽度L=", t(L),
           "mm，覆土厚度do=", f(cover, 3), "mm,容重γ=", t(gamma), "kN/m" + sup3 + "；");
    r.line(5, "         顶板厚度d1=", t(d1), "mm，底板厚度d2=", t(d2), "mm，挡土墙墙厚度d3=", t(d3),
           "，地下室层高h=", t(h), "mm。");
    r.line(6, "         梁、柱扣板厚后体积V=", singleText(V), "m" + sup3 + "；");
    if (withScreed)
        r.line(7, "         底板建筑垫层厚d4=", t(d4), "mm，覆土容重γ`=", t(gammaScreed),
               "kN/m" + sup3 + "；");
    r.line(8, "二、计算：");
    r.line(9, "    1、水浮力Fw=|h3-hw|×10=|", f(H3, 3), "-", f(Hw, 3), "|×10=", f(Fw, 2),
           " kN/m" + sup2);
    r.line(10, "    2、抗浮力：");
    r.line(11, "     (1)、顶板自重：G1=d1×25=", t(d1), "×0.001×25=", f(G1, 2), " kN/m" + sup2);
    r.line(12, "     (2)、底板自重：G2=d2×25=", t(d2), "×0.001×25=", f(G2, 2), " kN/m" + sup2);
    r.line(13, "     (3)、覆土重量：Go=do×γ=", f(cover, 3), "×", t(gamma), "=", f(Go, 2),
           " kN/m" + sup2);
    r.line(14, "     (4)、悬挑部分土重量折算为面积重量：G3=L×(H3-H1)×2×(A+B)×γ/(A×B)");
    r.line(15, "                   =", f(L / 1000, 3), "×|", f(H3, 3), "-", f(H1, 3), "|×2×(", Am,
           "+", Bm, ")×", t(gamma), "/(", Am, "×", Bm, ")=", f(G3, 2), " kN/m" + sup2);
    r.line(16, "     (5)、挡土墙重量折算为面积重量：G5=L×h×2×(A+B)×γ/(A×B)");
    r.line(17, "                   =", f(d3 / 1000, 3), "×", t(h / 1000), "×2×(", Am, "+", Bm, ")×",
           t(concrete), "/(", Am, "×", Bm, ")=", f(G5, 2), " kN/m" + sup2);
    r.line(18, "     (6)、梁、柱重量折算为面积重量：G6=V×25/(A×B)=", singleText(V), "×25/(", Am,
           "×", Bm, ")=", f(G6, 2), " kN/m" + sup2);
    if (withScreed) {
        r.line(19, "     (5)、建筑垫层重量：G4=d4×γ`=", t(d4), "×0.001×", t(gammaScreed), "=",
               f(G4, 2), " kN/m" + sup2);
        r.line(20, "         抗浮力=∑(Go+G1+G2+G3+G4+G5+G6)=∑(", f(Go, 2), "+", f(G1, 2), "+",
               f(G2, 2), "+", f(G3, 2), "+", f(G4, 2), "+", f(G5, 2), "+", f(G6, 2), ")=", f(W, 2),
               "kN/m" + sup2);
    } else {
        r.line(19, "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(", f(Go, 2), "+", f(G1, 2), "+",
               f(G2, 2), "+", f(G3, 2), "+", f(G5, 2), "+", f(G6, 2), ")=", f(W, 2), "kN/m" + sup2);
    }
    r.line(21, "      根据《广东省标准建筑地基基础设计规范》5.2.1条：");
    r.line(22, "         W/F=", f(W, 2), "/", f(Fw, 2), "=", f(k, 2));
    if (met)
        r.line(23, "                 >1.05，满足要求。");
    else if (k < required)
        r.line(23, "                 <1.05，不满足要求。");
    else
        r.line(23, "                 ≤1.05，不满足要求。");
    report.setText(r.text());

    // 12. Elevations are judged only now; the results above stay.
    if (H1 < H2 || H2 <= H3) {
        message("请正确输入标高", "输入有误");
        report.setFontSize(50);
        report.setForeColor(red);
        report.setText("大笨蛋");
    }
}

DAIMO_REGISTER_PAGE(Form14)

} // namespace daimo
