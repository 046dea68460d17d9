#include "airdefence/form16.h"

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
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace daimo {
namespace {

struct CoefficientRow {
    double ratio, kx, kxp, ky, kyp;
};

const std::array<std::string_view, 4> supports{"四边固定", "单边长向简支", "单边短向简支",
                                               "相邻边简支"};

// The support condition by its exact list text: the index of its table and drawing.
std::optional<std::size_t> supportIndex(std::string_view text) {
    for (std::size_t i = 0; i < supports.size(); ++i)
        if (text == supports[i]) return i;
    return std::nullopt;
}

// Static calculation handbook, two-way slabs under uniform load, Poisson ratio 0; the span
// values are the maxima of the tables.
constexpr std::array<std::array<CoefficientRow, 11>, 4> coefficientTable{{
    {{
        // "四边固定"
        {0.50, 0.0400, 0.0829, 0.0038, 0.0570},
        {0.55, 0.0385, 0.0814, 0.0056, 0.0571},
        {0.60, 0.0367, 0.0793, 0.0076, 0.0571},
        {0.65, 0.0345, 0.0766, 0.0095, 0.0571},
        {0.70, 0.0321, 0.0735, 0.0113, 0.0569},
        {0.75, 0.0296, 0.0701, 0.0130, 0.0565},
        {0.80, 0.0271, 0.0664, 0.0144, 0.0559},
        {0.85, 0.0246, 0.0626, 0.0156, 0.0551},
        {0.90, 0.0221, 0.0588, 0.0165, 0.0541},
        {0.95, 0.0198, 0.0550, 0.0172, 0.0528},
        {1.00, 0.0176, 0.0513, 0.0176, 0.0513},
    }},
    {{
        // "单边长向简支"
        {0.50, 0.0103, 0.0784, 0.0588, 0.1146},
        {0.55, 0.0133, 0.0780, 0.0541, 0.1093},
        {0.60, 0.0160, 0.0773, 0.0493, 0.1033},
        {0.65, 0.0182, 0.0762, 0.0446, 0.0970},
        {0.70, 0.0200, 0.0748, 0.0400, 0.0903},
        {0.75, 0.0214, 0.0729, 0.0354, 0.0837},
        {0.80, 0.0224, 0.0707, 0.0311, 0.0772},
        {0.85, 0.0231, 0.0683, 0.0273, 0.0711},
        {0.90, 0.0234, 0.0656, 0.0238, 0.0653},
        {0.95, 0.0234, 0.0629, 0.0207, 0.0599},
        {1.00, 0.0231, 0.0600, 0.0180, 0.0550},
    }},
    {{
        // "单边短向简支"
        {0.50, 0.0089, 0.0569, 0.0409, 0.0836},
        {0.55, 0.0093, 0.0570, 0.0399, 0.0827},
        {0.60, 0.0105, 0.0571, 0.0386, 0.0814},
        {0.65, 0.0116, 0.0572, 0.0371, 0.0796},
        {0.70, 0.0127, 0.0572, 0.0354, 0.0774},
        {0.75, 0.0137, 0.0572, 0.0335, 0.0750},
        {0.80, 0.0147, 0.0570, 0.0314, 0.0722},
        {0.85, 0.0155, 0.0567, 0.0293, 0.0693},
        {0.90, 0.0163, 0.0563, 0.0273, 0.0663},
        {0.95, 0.0172, 0.0558, 0.0252, 0.0631},
        {1.00, 0.0180, 0.0550, 0.0231, 0.0600},
    }},
    {{
        // "相邻边简支"
        {0.50, 0.0562, 0.1179, 0.0135, 0.0786},
        {0.55, 0.0530, 0.1140, 0.0153, 0.0785},
        {0.60, 0.0498, 0.1095, 0.0169, 0.0782},
        {0.65, 0.0465, 0.1045, 0.0183, 0.0777},
        {0.70, 0.0432, 0.0992, 0.0195, 0.0770},
        {0.75, 0.0396, 0.0938, 0.0206, 0.0760},
        {0.80, 0.0361, 0.0883, 0.0218, 0.0748},
        {0.85, 0.0328, 0.0829, 0.0229, 0.0733},
        {0.90, 0.0297, 0.0776, 0.0238, 0.0716},
        {0.95, 0.0267, 0.0726, 0.0244, 0.0698},
        {1.00, 0.0240, 0.0677, 0.0249, 0.0677},
    }},
}};

constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb lightOrange{255, 224, 192};
constexpr Rgb resultGreen{192, 255, 192};

std::string n(double x) {
    return numText(x);
}
std::string s(double x) {
    return singleText(x);
}
std::string f(double x, int k) {
    return formatNumber(x, k);
}

// The steel of one row; no x when the section cannot carry its moment.
struct Section {
    bool has = false;
    double x = 0, as = 0, rho = 0;
};

struct Strength {
    double ho, alpha1, f, fyp;

    double discriminant(double m, double fcUsed) const {
        return ho * ho - 2 * m * 1000000 / (alpha1 * fcUsed * 1000);
    }
    // Unlike rectFlexure, a zero discriminant gives no x: the section counts as unable to
    // carry M.
    Section design(double m) const {
        Section r;
        const double d = discriminant(m, f);
        if (!(d > 0)) return r;
        r.has = true;
        r.x = ho - std::sqrt(d);
        r.as = alpha1 * f * 1000 * r.x / fyp;
        r.rho = checkedDiv(r.as / 10, ho, "板的有效高度ho不能为0");
        return r;
    }
};

void showRow(TextBox& as, TextBox& rho, const Section& row, double asMin, double rhoMin) {
    const bool minimum = !row.has || row.as < asMin;
    as.setText(f(minimum ? asMin : row.as, 0));
    rho.setText(f(minimum ? rhoMin : row.rho, 2));
}

} // namespace

std::optional<SlabCoefficients> slabMomentCoefficients(std::string_view support, double ratio) {
    const auto table = supportIndex(support);
    if (!table) return std::nullopt;
    for (const CoefficientRow& row : coefficientTable[*table])
        if (row.ratio == ratio) return SlabCoefficients{row.kx, row.kxp, row.ky, single(row.kyp)};
    return std::nullopt;
}

double tabulatedRatio(double ratio) {
    if (ratio < 0.5 || ratio > 1) return ratio;
    constexpr std::array<double, 9> bounds{0.53, 0.58, 0.63, 0.68, 0.73, 0.78, 0.83, 0.88, 0.93};
    constexpr std::array<double, 10> rows{0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0};
    std::size_t band = 0;
    while (band < bounds.size() && ratio >= bounds[band]) ++band;
    return rows[band];
}

Form16::Form16() : Page("Form16") {
    for (Control* c : std::initializer_list<Control*>{&airDefence, &ordinary, &modeLabel})
        c->setForeColor(red);
    conditions.setForeColor(blue);
    results.setForeColor(blue);
    report.setBackColor(lightOrange);
    for (TextBox* box : {&longSpan, &shortSpan, &thickness, &cover, &grade, &deadLoad, &liveLoad,
                         &airLoad, &moment, &redistribution})
        box->size(56);
    for (TextBox* box : {&as1, &rho1, &as2, &rho2, &as3, &rho3, &as4, &rho4}) {
        box->setBackColor(resultGreen);
        box->size(64);
    }
    mode.size(128);
    support.size(112);
    steel.size(88);
    for (Control* c : std::initializer_list<Control*>{
             &liveLabel, &liveLoad, &liveUnit, &momentLabel, &moment, &momentUnit, &sizeLabel,
             &drawingLongHinged, &drawingShortHinged, &drawingAdjacentHinged})
        c->setVisible(false);

    auto resultRow = [](Label& caption, TextBox& as, Label& unit, TextBox& rho, Label& percent) {
        return row({caption, as, unit, rho, percent});
    };
    setLayout(column(
        {framed(pageFrame,
                {row({
                    column({stack({drawingFixed, drawingLongHinged, drawingShortHinged,
                                   drawingAdjacentHinged}),
                            report}),
                    column({
                        framed(conditions,
                               {
                                   row({airDefence, ordinary}),
                                   row({modeLabel, mode, support}),
                                   row({stack({longLabel, sizeLabel}), longSpan, longUnit,
                                        shortLabel, shortSpan, shortUnit}),
                                   row({"厚度h=", thickness, "mm", "保护层c=", cover, "mm"}),
                                   row({"材料：", "混凝土强度等级为C", grade, "钢筋类别：", steel}),
                                   row({"荷载：恒载g=", deadLoad, "kN/m" + sup2, liveLabel,
                                        liveLoad, liveUnit, airLabel, airLoad, airUnit}),
                                   row({momentLabel, moment, momentUnit}),
                                   row({redistributionLabel, redistribution}),
                               }),
                        row({calc}),
                        framed(results, {resultRow(row1Label, as1, row1Unit, rho1, row1Percent),
                                         resultRow(row2Label, as2, row2Unit, rho2, row2Percent),
                                         resultRow(row3Label, as3, row3Unit, rho3, row3Percent),
                                         resultRow(row4Label, as4, row4Unit, rho4, row4Percent)}),
                        stretch(),
                    }),
                })})}));
}

void Form16::chooseSlab() {
    const bool air = airDefence.checked();
    for (Control* c : std::initializer_list<Control*>{&airLabel, &airLoad, &airUnit})
        c->setVisible(air);
    for (Control* c : std::initializer_list<Control*>{&liveLabel, &liveLoad, &liveUnit})
        c->setVisible(!air);
    report.setText("");
}

void Form16::chooseMode() {
    const bool loads = mode.text() == "已知荷载求配筋";
    if (!loads && mode.text() != "已知弯矩求配筋") return;
    for (Control* c : std::initializer_list<Control*>{&longLabel,
                                                      &longUnit,
                                                      &shortLabel,
                                                      &longSpan,
                                                      &shortSpan,
                                                      &shortUnit,
                                                      &redistributionLabel,
                                                      &redistribution,
                                                      &row2Label,
                                                      &as2,
                                                      &row2Unit,
                                                      &rho2,
                                                      &row2Percent,
                                                      &row3Label,
                                                      &as3,
                                                      &row3Unit,
                                                      &rho3,
                                                      &row3Percent,
                                                      &row4Label,
                                                      &as4,
                                                      &row4Unit,
                                                      &rho4,
                                                      &row4Percent})
        c->setVisible(loads);
    for (Control* c :
         std::initializer_list<Control*>{&sizeLabel, &momentLabel, &moment, &momentUnit})
        c->setVisible(!loads);
    for (TextBox* box : {&deadLoad, &liveLoad, &airLoad}) box->setEnabled(loads);
    report.setText("");
}

void Form16::chooseSupport() {
    const std::array<Picture*, 4> drawings{&drawingFixed, &drawingLongHinged, &drawingShortHinged,
                                           &drawingAdjacentHinged};
    const auto chosen = supportIndex(support.text());
    if (!chosen) return;
    for (std::size_t i = 0; i < drawings.size(); ++i) drawings[i]->setVisible(i == *chosen);
}

void Form16::calculate() {
    // 1. Fields; qe and μ are held in single precision.
    const double Lx = valOf(longSpan.text()), Ly = valOf(shortSpan.text());
    const double h = valOf(thickness.text()), c = valOf(cover.text());
    const double C = valOf(grade.text());
    const double g = valOf(deadLoad.text()), q = valOf(liveLoad.text());
    const double qe = single(valOf(airLoad.text()));
    const double M = valOf(moment.text());
    const double mu = single(valOf(redistribution.text()));
    const bool air = airDefence.checked();
    const bool loads = mode.text() == "已知荷载求配筋";
    if (!loads && mode.text() != "已知弯矩求配筋")
        cannotProceed("计算条件应为已知荷载求配筋或已知弯矩求配筋", "计算条件输入有误");

    if (C > 80 || C < 20) {
        message("请正确输入混凝土强度等级！", "你存心出错吗？！");
        report.setText("");
        return;
    }
    const gb50010_2002::ConcreteProps concrete = airdefence::concreteRow(C);
    const gb50010_2002::SteelProps steelProps = airdefence::steelRow(steel.text());
    const double fc = concrete.fc, alpha1 = concrete.alpha1, gammaC = concrete.gammad;
    const double fy = steelProps.fy, Es = steelProps.es;
    const double gammaS = single(steelProps.gammad);

    // 2.-4. Effective depth, design strengths (adjusted for blast loading) and ξb.
    const double ho = single(h - c - 5);
    const double fyr = single(gammaS * fy);
    const Strength st{ho, alpha1, air ? gammaC * fc : fc, air ? fyr : fy};
    const double xib =
        gb50010_2002::limitCompressionRatio(concrete.beta1, st.fyp, C, Es, gb50010_2002::Strain::Uncapped);
    const double xibHo = xib * ho;

    // Minimum ratio: GB 50038-2005 4.11.7 for the air-defence slab, GB 50010-2002 9.5.1 else.
    double rhoMin;
    if (air)
        rhoMin = C < 40 ? 0.25 : C < 60 ? 0.30 : 0.35;
    else
        rhoMin = std::max(45 * concrete.ft / fy, 0.2);
    const double asMin = rhoMin / 100 * 1000 * ho;

    // The section check uses the unadjusted fc for both slab kinds; a zero discriminant fails.
    auto overloaded = [&](double m) { return !(st.discriminant(m, fc) > 0); };

    const std::string fText = n(st.f);
    const std::string fyText = air ? s(fyr) : n(fy);
    ReportBuilder r(loads ? 75 : 76);
    r.line(1, "                    计 算 书");
    if (air) {
        r.line(4, "      混凝土强度等级为C", n(C), "，fc=", n(fc),
               "N/mm" + sup2 + "，材料调整系数γd=", n(gammaC));
        r.line(5, "      钢筋等级为", steel.text(), "，fy=", n(fy),
               "N/mm" + sup2 + "，材料调整系数γd=", s(gammaS));
    } else {
        r.line(4, "      混凝土强度等级为C", n(C), "，fc=", n(fc), "N/mm" + sup2 + "，");
        r.line(5, "      钢筋等级为", steel.text(), "，fy=", n(fy), "N/mm" + sup2 + "，");
    }
    const std::string minLine =
        air ? "    按《人规》4.11.7条：最小配筋率ρmin=" : "    按《砼规》9.5.1条：最小配筋率ρmin=";
    const std::string asMinLine = "    按构造配筋率Asmin=";

    if (!loads) {
        // Moment mode: one section for the typed moment.
        Section row = st.design(M);
        row.as = single(row.as);
        row.rho = single(row.rho);
        showRow(as1, rho1, row, asMin, rhoMin);

        r.line(3, "条件：计算1000mm宽板带，板厚h=", n(h), "mm，保护层厚度c=", n(c), "mm，");
        r.line(6, "      弯矩M=", n(M), "kN.m。");
        if (air)
            r.line(7, "      ξb=0.8÷{1+", n(fy), "×", s(gammaS), "÷[Es×(0.0033-<", n(C),
                   "-50>×0.00001)]}=", f(xib, 4));
        else
            r.line(7, "      ξb=0.8÷{1+", n(fy), "÷[Es×(0.0033-<", n(C),
                   "-50>×0.00001)]}=", f(xib, 4));
        r.line(8, air ? "        x=ho-√(ho" + sup2 + "-2M/α/fcr/b)"
                      : "        x=ho-√(ho" + sup2 + "-2M/α/fc/b)");
        const bool tooDeep = row.has && row.x >= xibHo;
        if (row.has) {
            r.line(9, "  ∴    x=", s(ho), "-√(", s(ho), sup2 + "-2×", f(M, 2), "×1000000/",
                   n(alpha1), "/", fText, "/1000)=", f(row.x, 2),
                   tooDeep ? "mm≥ξb×ho=" : "mm<ξb×ho=", f(xibHo, 2));
            r.line(11, "  ∴   As=", n(alpha1), "×", fText, "×1000×", f(row.x, 2), "/", fyText, "=",
                   f(row.as, 0), "mm" + sup2 + "；ρ=", f(row.rho, 2), "%");
        }
        if (tooDeep) r.line(10, "       板厚不够！请加大！");
        r.line(12, minLine, f(rhoMin, 2), "%");
        r.line(13, asMinLine, f(rhoMin / 100, 4), "×1000×", s(ho), "=", f(asMin, 0), "mm" + sup2);
        report.setText(r.text());

        if (overloaded(M) || tooDeep) {
            message("受压区高度超限", "详《砼规》7.2.1-3");
            report.setText("");
        }
    } else {
        // Loads mode. 5. Span ratio and the handbook coefficients of its row; a ratio outside
        // 0.5 to 1 has no row, carries no moment and is stopped by the checks below.
        const double A = tabulatedRatio(checkedDiv(Ly, Lx, "长边Lx不能为0"));
        if (!supportIndex(support.text()))
            cannotProceed("支座条件应为四边固定、单边长向简支、单边短向简支或相邻边简支之一",
                          "支座条件输入有误");
        const SlabCoefficients k =
            slabMomentCoefficients(support.text(), A).value_or(SlabCoefficients{0, 0, 0, 0});

        // 6. Design load.
        double p, q1 = 0, q2 = 0;
        if (air) {
            p = 1.2 * g + 1.0 * qe;
        } else {
            q1 = 1.2 * g + 1.4 * q;
            q2 = 1.35 * g + 1.4 * 0.7 * q;
            p = q1 > q2 ? q1 : q2;
        }

        // 7.-8. Redistributed moments and the span moments for a Poisson ratio of 1/6.
        const double l = Ly / 1000;
        const double invMu = single(checkedDiv(1, mu, "弯矩调幅系数不能为0"));
        const double muKyp = single(mu * k.kyp);
        const double Mx = invMu * k.kx * p * (l * l);
        const double Mxp = mu * k.kxp * p * (l * l);
        const double My = invMu * k.ky * p * (l * l);
        const double Myp = muKyp * p * (l * l);
        const double Mxd = Mx + My / 6, Myd = My + Mx / 6;

        // 9.-11. The four sections and their result rows.
        const std::array<double, 4> moments{Mxd, Mxp, Myd, Myp};
        std::array<Section, 4> rows;
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = st.design(moments[i]);
        rows[0].as = single(rows[0].as);
        rows[0].rho = single(rows[0].rho);
        showRow(as1, rho1, rows[0], asMin, rhoMin);
        showRow(as2, rho2, rows[1], asMin, rhoMin);
        showRow(as3, rho3, rows[2], asMin, rhoMin);
        showRow(as4, rho4, rows[3], asMin, rhoMin);

        // 12. Report A.
        r.line(3, "条件：板长边Lx=", n(Lx), "mm，短边Ly=", n(Ly), "mm，板厚h=", n(h),
               "mm，保护层厚度c=", n(c), "mm，");
        if (air)
            r.line(6, "      恒载g=", n(g), "kN/m" + sup2 + "，人防荷载qe=", s(qe),
                   "kN/m" + sup2 + "。");
        else
            r.line(6, "      恒载g=", n(g), "kN/m" + sup2 + "，活载q=", n(q), "kN/m" + sup2 + "。");
        r.line(7, "计算：");
        r.line(8, "1、荷载组合：");
        if (air) {
            r.line(9, "      按《人防规》GB50038-2005(4.10.2-1)：");
            r.line(10, "      q1=1.2×g+1.0×qe=1.2×", n(g), "+1.0×", s(qe), "=", f(p, 2),
                   "kN/m" + sup2 + "。");
        } else {
            r.line(9, "      按《荷规》(3.2.3-1)：");
            r.line(10, "      q1=1.2×g+1.4×q=1.2×", n(g), "+1.4×", n(q), "=", f(q1, 2),
                   "kN/m" + sup2 + "。");
            r.line(11, "      按《荷规》(3.2.3-2)：");
            r.line(12, "      q2=1.35×g+1.4×0.7×q=1.35×", n(g), "+1.4×0.7×", n(q), "=", f(q2, 2),
                   "kN/m" + sup2 + "。");
            r.line(13, q1 > q2 ? "      ∵q1>q2 ∴取q1为荷载基本组合值。"
                               : "      ∵q1<q2 ∴取q2为荷载基本组合值。");
        }
        r.line(14, "2、弯矩计算：Ly/Lx=", n(Ly), " / ", n(Lx), " = ", f(A, 2),
               "，查结构静力手册且弯矩调幅：");
        const std::string pl = "×" + n(p) + "×" + f(l, 2) + sup2 + "=";
        r.line(15, "             Mx=", f(invMu, 2), "×", f(k.kx, 4), pl, f(Mx, 2), "kN.m");
        r.line(16, "             Mx`=", f(mu, 2), "× ", f(k.kxp, 4), pl, f(Mxp, 2), "kN.m");
        r.line(17, "             My=", f(invMu, 2), "×", f(k.ky, 4), pl, f(My, 2), "kN.m");
        r.line(18, "             My`=", f(mu, 2), "× ", f(k.kyp, 4), pl, f(Myp, 2), "kN.m");
        r.line(19, "            垮中弯矩调整到泊桑比=1/6(混凝土)时的弯矩:");
        r.line(20, "            Mx=", f(Mx, 2), "+", f(My, 2), "/6=", f(Mxd, 2),
               "kN.m；My=", f(My, 2), "+", f(Mx, 2), "/6=", f(Myd, 2), "kN.m");
        r.line(21, "3、强度计算：");
        r.line(22, "   受压区高度");
        if (air)
            r.line(23, "   ξb=", f(concrete.beta1, 2), "÷{1+", n(fy), "×", s(gammaS), "÷[", n(Es),
                   "×(0.0033-<", n(C), "-50>×0.00001)]}=", f(xib, 4));
        else
            r.line(23, "   ξb=", f(concrete.beta1, 2), "÷{1+", n(fy), "÷[", n(Es), "×(0.0033-<",
                   n(C), "-50>×0.00001)]}=", f(xib, 4));
        r.line(24, air ? "     x=ho-√(ho" + sup2 + "-2M/α/fcr/b)"
                       : "     x=ho-√(ho" + sup2 + "-2M/α/fc/b)");
        r.line(29, air ? "     As=α×fcr×b×x/fyr ；ρ=As/b/ho "
                       : "     As=α×fc×b×x/fy ；ρ=As/b/ho                      ");
        const std::array<const char*, 4> xLabels{"  ∴x1=", "  ∴x2=", "  ∴x3=", "  ∴x4="};
        const std::array<const char*, 4> asLabels{"  ∴As1=", "  ∴As2=", "  ∴As3=", "  ∴As4="};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].has) continue;
            const int line = static_cast<int>(i);
            r.line(25 + line, xLabels[i], s(ho), "-√(", s(ho), sup2 + "-2×", f(moments[i], 2),
                   "×1000000/", n(alpha1), "/", fText, "/1000)=", f(rows[i].x, 2),
                   "mm<ξb×ho=", f(xibHo, 2));
            r.line(30 + line, asLabels[i], n(alpha1), "×", fText, "×1000×", f(rows[i].x, 2), "/",
                   fyText, "=", f(rows[i].as, 0), "mm" + sup2 + "；ρ=", f(rows[i].rho, 2), "%");
        }
        r.line(34, minLine, f(rhoMin, 2), "%");
        r.line(35, asMinLine, f(rhoMin / 100, 4), "×1000×", s(ho), "=", f(asMin, 0), "mm" + sup2);
        report.setText(r.text());

        // 13. Checks; the first that applies empties the report.
        bool sectionFails = false;
        for (std::size_t i = 0; i < rows.size(); ++i)
            sectionFails =
                sectionFails || (rows[i].has && rows[i].x > xibHo) || overloaded(moments[i]);
        if (Lx < Ly) {
            message("长边不能小于短边！", "别看错！");
            report.setText("");
        } else if (mu > 1) {
            message("弯矩调幅系数不能超过1！", "别玩火！");
            report.setText("");
        } else if (A > 1 || A < 0.5) {
            message("本软件仅仅计算双向板,且长短边比值只能在1~2之间！", "抱歉！");
            report.setText("");
        } else if (sectionFails) {
            message("受压区高度超限", "详《砼规》7.2.1-3");
            report.setText("");
        }
    }

    // 14. The code's minimums for an air-defence roof slab, whatever the checks found.
    if (!air) return;
    if (C < 25) {
        message("人防混凝土强度等级不能小于25！", "看看规范！");
        report.setText("");
    } else if (h < 200) {
        message("小心!人防顶板厚度不能小于200！", "提醒！");
    } else if (c < 20) {
        message("保护层厚度不能小于20！", "看看规范！");
        report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form16)

} // namespace daimo
