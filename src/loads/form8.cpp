#include "loads/form8.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr const char* tooSmall = "请加大基础尺寸";
constexpr const char* tooSmallTitle = "基础尺寸不够";

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

namespace footing {

double spreadAngle(double E, double D) {
    const int column = D <= 3 ? 0 : D <= 5 ? 1 : D <= 10 ? 2 : 3;
    if (E < 0.25) return 0;
    if (E == 0.25) {
        switch (column) {
        case 0:
            return 6;
        case 1:
            return 6 + (D - 3) * 4 / 2;
        case 2:
            return 10 + (D - 5) * 10 / 5;
        default:
            return 20;
        }
    }
    if (E < 0.5) {
        const double t3 = single(6 + (E - 0.25) * 17 / 0.25);
        const double t5 = single(10 + (E - 0.25) * 15 / 0.25);
        switch (column) {
        case 0:
            return t3;
        case 1:
            return 6 + (D - 3) * single(t3 - 6) / 2;
        case 2:
            return 10 + (D - 5) * single(t5 - 10) / 5;
        default:
            return single(20 + (E - 0.25) * 10 / 0.25);
        }
    }
    switch (column) {
    case 0:
        return 23;
    case 1:
        return 23 + (D - 3) * 2 / 2;
    case 2:
        return 25 + (D - 5) * 5 / 5;
    default:
        return 30;
    }
}

} // namespace footing

Form8::Form8() : Page("Form8") {
    for (TextBox* r : {&pressurePk, &pressureMax, &layerPressure}) {
        r->setBackColor(resultGreen);
        r->size(120);
    }
    for (TextBox* box :
         {&momentMk, &forceFk, &shearVk, &depthH1, &heightH2, &layerDepthZ, &sideB, &sideL,
          &modulusEs1, &modulusEs2, &capacityF1, &capacityF2, &weightGk, &soilGamma})
        box->size(56);
    report.setText(" ");
    reportCover.setVisible(false);

    setLayout(column({
        row({
            framed(conditions,
                   {
                       row({"Mk=", momentMk, "kN.m；Fk=", forceFk, "kN；Vk=", shearVk, "kN"}),
                       row({"h1=", depthH1, "mm；  h2=", heightH2, "mm；Z=", layerDepthZ, "mm"}),
                       row({"b=", sideB, "mm；   L=", sideL, "mm"}),
                       row({"Es1=", modulusEs1, "Mpa；Es2=", modulusEs2, "Mpa"}),
                       row({"f1=", capacityF1, "kpa；f2=", capacityF2, "kpa"}),
                       row({"Gk=", weightGk, "kN；容重γ=", soilGamma, "kN/m" + sup3}),
                   }),
            column({
                framed(results,
                       {
                           row({"pk=", pressurePk, "kpa"}),
                           row({"pmax=", pressureMax, "kpa"}),
                           row({"pz+pcz=", layerPressure, "kpa"}),
                       }),
                row({calc}),
                stretch(),
            }),
        }),
        row({drawing, stack({report, reportCover})}),
    }));
}

void Form8::calculate() {
    // 1. Lengths in mm, forces in kN, moduli in MPa, capacities in kPa.
    const double Mk = valOf(momentMk.text()), Fk = valOf(forceFk.text());
    const double Vk = valOf(shearVk.text());
    const double h1 = valOf(depthH1.text()), h2 = valOf(heightH2.text());
    const double z = valOf(layerDepthZ.text());
    const double b = valOf(sideB.text()), L = valOf(sideL.text());
    const double Es1 = valOf(modulusEs1.text()), Es2 = valOf(modulusEs2.text());
    const double f1 = valOf(capacityF1.text()), f2 = valOf(capacityF2.text());
    const double Gk = valOf(weightGk.text());
    const double gamma = single(valOf(soilGamma.text()));

    if (!(b > 0) || !(L > 0)) cannotProceed("基础尺寸b和L应大于0", "基础尺寸输入有误");

    // 2.-5. Base pressures and the overburden at the base and at the underlying layer.
    const double A = L * b / 1000000;
    const double h = h1 + h2;
    const double F = Fk + Gk;
    const double M = Mk + 0.001 * h2 * Vk;
    const double pk = F / A;
    const double e = 1000 * checkedDiv(M, F, "Fk+Gk为0，无法计算偏心距");
    const double D = checkedDiv(Es1, Es2, "软卧层压缩模量Es2不能为0");
    const double E = z / b;
    const double W = L * (0.001 * b) * (0.001 * b) / 6000;
    double pkmax = pk + M / W;
    const double pc = 0.001 * h * gamma;
    const double pcz = 0.001 * (h + z) * gamma;

    // 6.-7. Pressure spread through θ onto the underlying layer.
    const double theta = footing::spreadAngle(E, D);
    const double tau = std::tan(3.141592654 * theta / 180);
    const double pz = checkedDiv((pk - pc) * b * L, (L + 2 * z * tau) * (b + 2 * z * tau),
                                 "扩散后的面积为0，无法计算软卧层顶面附加压力");
    const double pzcz = pz + pcz;

    pressurePk.setText(f(pk, 2));
    layerPressure.setText(t(pzcz));

    if (pk > f1) message(tooSmall, tooSmallTitle);

    // 10.-11. Small eccentricity keeps the trapezoid; beyond b/6 the base lifts off.
    const bool small = e <= b / 6;
    double a = 0;
    if (small) {
        reportCover.setVisible(false);
    } else if (b / 2 - e <= 0) {
        message("偏心距太大", tooSmallTitle);
        reportCover.setVisible(true);
    } else {
        a = single(b / 2 - e);
        pkmax = 1000000 * 2 * F / (3 * L * a);
        reportCover.setVisible(false);
    }
    pressureMax.setText(t(pkmax));

    if (pkmax > 1.2 * f1) message(tooSmall, tooSmallTitle);
    if (pzcz > f2) message(tooSmall, tooSmallTitle);

    const std::string bm = t(0.001 * b), Lm = t(0.001 * L), zm = t(0.001 * z);
    const std::string thetaText = f(theta, 2);
    const std::string sixth = t(roundHalfEven(b / 6));
    ReportBuilder r(76);
    r.line(1, "               基 础 计 算 书");
    r.line(2, "  ");
    r.line(3, "已知条件：内力标准值：Fk=", t(Fk), "；Mk=", t(Mk), "kN.m；Vk=", t(Vk),
           "kN；基础埋深h=", t(h), "mm；");
    r.line(4, "          基础尺寸b=", t(b), "mm；L=", t(L), "mm；h2=", t(h2), "mm；");
    r.line(5, "          容重、修正后的持力层及软卧层的承载力特征值和压缩模量为：");
    r.line(6, "           γ=", singleText(gamma), "kN/m" + sup3 + "，f1=", t(f1), "kPa；f2=", t(f2),
           "kPa；Es1=", t(Es1), "MPa；Es2=", t(Es2), "MPa");
    r.line(8, "计算：");
    r.line(9, "   1、验算持力层基底承载力：");
    r.line(10, "      F=Fk+Gk=", t(Fk), "+", t(Gk), "=", t(F), "kPa");
    r.line(11, "      M=Mk+Vk×h2=", t(Mk), "+", t(Vk), "×", t(h2 / 1000), "=", t(M), "kN.m");
    r.line(12, "      按《规范》式(5.2.2-1)：pk=(Fk+Gk)/A=", t(F), "/(", bm, "×", Lm,
           ")=", f(pk, 2), "kPa");
    if (pk <= f1)
        r.line(13, "                                ≤f1=", t(f1), "kPa，满足要求。");
    else
        r.line(13, "                                >f1=", t(f1),
               "kPa，不满足要求，请加大基础尺寸。");
    r.line(14, "      偏心距e=M/F=", t(M), "×1000/", t(F), "=", f(e, 0), "mm");
    if (small) {
        r.line(15, "                                ≤b/6=", sixth, "mm");
        r.line(16, "      基础底面抵抗矩W=b" + sup2 + "×L/6=", bm, sup2 + "×", Lm, "/6=", f(W, 2),
               "m" + sup3);
        r.line(17, "      按《规范》式(5.2.2-2)：pkmax=(Fk+Gk)/A+M/W=", f(pk, 2), "+", t(M), "/",
               f(W, 2), "=", f(pkmax, 2), "kPa");
    } else {
        r.line(16, "                                >b/6=", sixth, "mm");
        r.line(17, "      按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×", f(F, 2), "/(3×", Lm,
               "×", t(roundHalfEven(0.001 * a)), ")=", f(pkmax, 2), " kPa");
    }
    if (pkmax <= 1.2 * f1)
        r.line(18, "                                ≤1.2×f1=", t(1.2 * f1), "kPa，满足要求。");
    else
        r.line(18, "                                >1.2×f1=", t(1.2 * f1),
               "kPa，不满足要求，请加大基础尺寸。");
    r.line(19, "   2、验算软卧层基底承载力：");
    r.line(20, "      查表5.2.7用内插法得θ=", thetaText, "°");
    r.line(21, "      pc=h×γ=", t(0.001 * h), "×", singleText(gamma), "=", t(pc), "kPa");
    r.line(22, "      按《规范》式(5.2.7-3)：pz=L×b(pk-pc)/[(b+2×z×tanθ)×(L+2×z×tanθ)]");
    r.line(23, "        =", Lm, "×", bm, "×(", f(pk, 2), "-", t(pc), ")/[(", bm, "+2×", zm, "×tan",
           thetaText, "°)×(", Lm, "+2×", zm, "×tan", thetaText, "°)]");
    r.line(24, "        =", f(pz, 2), "kPa");
    r.line(25, "      pcz=(h+z)×γ=", t(0.001 * (h + z)), "×", singleText(gamma), "=", t(pcz),
           "kPa");
    r.line(26, "      按《规范》式(5.2.7-1)：pz+pcz=", f(pz, 2), "+", t(pcz), "=", f(pzcz, 2));
    if (pzcz <= f2)
        r.line(27, "                                ≤f2=", t(f2), "kPa，满足要求。");
    else
        r.line(27, "                                >f2=", t(f2),
               "kPa，不满足要求，请加大基础尺寸。");
    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form8)

} // namespace daimo
