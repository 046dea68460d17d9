#include "loads/form6.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"

#include <array>
#include <cmath>
#include <utility>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr const char* beyondTables = "超出规范表格范围";

// GB 50009-2001 table 7.2.1: upper bounds of the height bands (m) and μz per class A..D.
constexpr std::array<double, 18> heightBands{5,  10, 15,  20,  30,  40,  50,  60,  70,
                                             80, 90, 100, 150, 200, 250, 300, 350, 400};
constexpr std::array<std::array<double, 4>, 19> heightFactors{{
    {1.17, 1.00, 0.74, 0.62}, {1.38, 1.00, 0.74, 0.62}, {1.52, 1.14, 0.74, 0.62},
    {1.63, 1.25, 0.84, 0.62}, {1.80, 1.42, 1.00, 0.62}, {1.92, 1.56, 1.13, 0.73},
    {2.03, 1.67, 1.25, 0.84}, {2.12, 1.77, 1.35, 0.93}, {2.20, 1.86, 1.45, 1.02},
    {2.27, 1.95, 1.54, 1.11}, {2.34, 2.02, 1.62, 1.19}, {2.40, 2.09, 1.70, 1.27},
    {2.64, 2.38, 2.03, 1.61}, {2.83, 2.61, 2.30, 1.92}, {2.99, 2.80, 2.54, 2.19},
    {3.12, 2.97, 2.75, 2.45}, {3.12, 3.12, 2.94, 2.68}, {3.12, 3.12, 3.12, 2.91},
    {3.12, 3.12, 3.12, 3.12}, // above 400 m
}};

// Table 7.4.3, concrete structures: pulsation amplification ξ against w0·T1² (kN·s²/m²).
constexpr std::array<std::pair<double, double>, 18> amplificationPoints{{
    {0.01, 1.11},
    {0.02, 1.14},
    {0.04, 1.17},
    {0.06, 1.19},
    {0.08, 1.21},
    {0.10, 1.23},
    {0.20, 1.28},
    {0.40, 1.34},
    {0.60, 1.38},
    {0.80, 1.42},
    {1, 1.44},
    {2, 1.54},
    {4, 1.65},
    {6, 1.72},
    {8, 1.77},
    {10, 1.82},
    {20, 1.96},
    {30, 2.06},
}};

// Roughness correction of ξ per class A..D.
constexpr std::array<double, 4> roughness{1.38, 1, 0.62, 0.32};

// Table 7.4.4-3: pulsation influence ν by H/B row, class and height column.
constexpr std::array<double, 4> slendernessRows{0.5, 1, 2, 3};
constexpr std::array<double, 8> heightColumns{30, 50, 100, 150, 200, 250, 300, 350};
constexpr std::array<std::array<std::array<double, 8>, 4>, 4> influenceTable{{
    {{{0.44, 0.42, 0.33, 0.27, 0.24, 0.21, 0.19, 0.17},
      {0.42, 0.41, 0.33, 0.28, 0.25, 0.22, 0.20, 0.18},
      {0.40, 0.40, 0.34, 0.29, 0.27, 0.23, 0.22, 0.20},
      {0.36, 0.37, 0.34, 0.30, 0.27, 0.25, 0.24, 0.22}}},
    {{{0.48, 0.47, 0.41, 0.35, 0.31, 0.27, 0.26, 0.24},
      {0.46, 0.46, 0.42, 0.36, 0.36, 0.29, 0.27, 0.26},
      {0.43, 0.44, 0.42, 0.37, 0.34, 0.31, 0.29, 0.28},
      {0.39, 0.42, 0.42, 0.38, 0.36, 0.33, 0.32, 0.31}}},
    {{{0.50, 0.51, 0.46, 0.42, 0.38, 0.35, 0.33, 0.31},
      {0.48, 0.50, 0.47, 0.42, 0.40, 0.36, 0.35, 0.33},
      {0.45, 0.49, 0.48, 0.44, 0.42, 0.38, 0.38, 0.36},
      {0.41, 0.46, 0.48, 0.46, 0.46, 0.44, 0.42, 0.39}}},
    {{{0.53, 0.51, 0.49, 0.42, 0.41, 0.38, 0.38, 0.36},
      {0.51, 0.50, 0.49, 0.46, 0.43, 0.40, 0.40, 0.38},
      {0.48, 0.49, 0.49, 0.48, 0.46, 0.43, 0.43, 0.41},
      {0.43, 0.46, 0.49, 0.49, 0.48, 0.47, 0.46, 0.45}}},
}};

// Table F.1.2: first mode shape ψz of a tall building against z/H.
constexpr std::array<std::pair<double, double>, 10> modeShapePoints{{
    {0.1, 0.02},
    {0.2, 0.08},
    {0.3, 0.17},
    {0.4, 0.27},
    {0.5, 0.38},
    {0.6, 0.45},
    {0.7, 0.67},
    {0.8, 0.74},
    {0.9, 0.86},
    {1.0, 1.00},
}};

// Linear interpolation in the segment x_i < x <= x_(i+1); nothing outside the points.
template <std::size_t N>
std::optional<double> interpolate(const std::array<std::pair<double, double>, N>& points,
                                  double x) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const auto [x0, y0] = points[i];
        const auto [x1, y1] = points[i + 1];
        if (x0 < x && x <= x1) return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
    }
    return std::nullopt;
}

// Index of the first bound >= v; N when v lies above the last bound.
template <std::size_t N> std::size_t band(const std::array<double, N>& bounds, double v) {
    std::size_t i = 0;
    while (i < N && bounds[i] < v) ++i;
    return i;
}

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

namespace wind {

double heightFactor(double z, int cls) {
    return heightFactors.at(band(heightBands, z)).at(static_cast<std::size_t>(cls));
}

std::optional<double> amplification(double x) {
    if (x <= amplificationPoints.front().first) return amplificationPoints.front().second;
    return interpolate(amplificationPoints, x);
}

std::optional<double> influence(double slenderness, double height, int cls) {
    const std::size_t r = band(slendernessRows, slenderness);
    const std::size_t c = band(heightColumns, height);
    if (r == slendernessRows.size() || c == heightColumns.size()) return std::nullopt;
    return influenceTable[r].at(static_cast<std::size_t>(cls))[c];
}

double modeShape(double u) {
    return interpolate(modeShapePoints, u).value_or(0.0);
}

} // namespace wind

Form6::Form6() : Page("Form6") {
    for (TextBox* r : {&heightFactor, &vibrationFactor, &windLoad}) {
        r->setBackColor(resultGreen);
        r->size(72);
    }
    for (TextBox* box :
         {&basicPressure, &shapeFactor, &totalHeight, &totalWidth, &pointHeight, &terrain})
        box->size(64);
    report.setText(" ");

    setLayout(column({
        row({
            framed(inputs,
                   {
                       row({"基本风压ωo=", basicPressure, "kN/m" + sup2}),
                       row({"风荷载体型系数μs=", shapeFactor}),
                       row({"结构总高度H=", totalHeight, "m"}),
                       row({"结构总宽度B=", totalWidth, "m"}),
                       row({"计算点高度z=", pointHeight, "m"}),
                       row({"地面粗糙度为", terrain}),
                       row({frameStructure, shearWall}),
                   }),
            column({
                framed(outputs,
                       {
                           row({"风压高度变化系数=", heightFactor}),
                           row({"顺风风振系数βz=", vibrationFactor}),
                           row({"风荷载标准值Wk=", windLoad, "kN/m", windLoadSquare}),
                       }),
                row({calc}),
                stretch(),
            }),
        }),
        report,
    }));
}

void Form6::calculate() {
    const double w0 = valOf(basicPressure.text());
    const double mus = valOf(shapeFactor.text());
    const double H = valOf(totalHeight.text());
    const double B = valOf(totalWidth.text());
    const double z = valOf(pointHeight.text());
    const std::string& letter = terrain.text();

    // B^(1/3), B and H are divisors below, and without a class there is no μz, k or ν.
    if (!(H > 0) || !(B > 0)) cannotProceed("结构总高度H和总宽度B应大于0", "结构尺寸输入有误");
    int cls = -1;
    for (int i = 0; i < 4; ++i)
        if (letter == std::string(1, static_cast<char>('A' + i))) cls = i;
    if (cls < 0) cannotProceed("地面粗糙度应为A、B、C、D之一", "地面粗糙度输入有误");

    if (z > H) message("计算高度>总高度！！！请正确输入计算高度,", "计算高度输入有误");

    const double muz = wind::heightFactor(z, cls);

    // Fundamental period by appendix E.
    const double cubeRootB = std::pow(B, 1.0 / 3.0);
    const double T1 = frameStructure.checked() ? 0.25 + 0.53 * 0.001 * H * H / cubeRootB
                                               : 0.03 + 0.03 * H / cubeRootB;
    const double x = T1 * T1 * w0;
    const double HB = H / B;
    const double u = z / H;
    const bool vibration = !(H <= 30 && HB <= 1.5);

    // Beyond the tables βz would silently become 1 where the vibration matters most.
    const std::optional<double> xiFound = wind::amplification(x);
    if (!xiFound && vibration)
        cannotProceed("woT1" + sup2 + "大于30，超出表7.4.3的范围（woT1" + sup2 +
                          "≤30），查不到脉动增大系数ξ",
                      beyondTables);
    const std::optional<double> nuFound = wind::influence(HB, H, cls);
    if (!nuFound && vibration) {
        if (HB > 3)
            cannotProceed("H/B大于3，超出表7.4.4-3的范围（H/B≤3），查不到脉动影响系数ν",
                          beyondTables);
        cannotProceed("H大于350m，超出表7.4.4-3的范围（H≤350m），查不到脉动影响系数ν",
                      beyondTables);
    }
    const double xi = xiFound.value_or(0.0);
    const double k = roughness[static_cast<std::size_t>(cls)];
    const double xik = xi * k;
    const double nu = nuFound.value_or(0.0);
    const double psiz = wind::modeShape(u);

    const double betaz = vibration ? 1 + nu * psiz * xik / muz : 1;
    const double wk = mus * muz * betaz * w0;

    heightFactor.setText(f(muz, 2));
    vibrationFactor.setText(f(betaz, 2));
    windLoad.setText(f(wk, 2));

    ReportBuilder r(76);
    r.line(1, "                风  荷  载  计  算  书");
    r.line(2, "  wk = wo × βz × μz × μs  《建筑结构荷载规范》GB50009-2001(7.1.1-1)");
    r.line(3, "       wo=", f(w0, 2), "kN/m" + sup2 + "；");
    r.line(4, "       μs=", t(mus), "；");
    r.line(5, "       查表7.2.1，地面粗糙类别为", letter, "，离地高度为", t(z),
           "处风压高度变化系数");
    r.line(6, "       μz=", t(muz));
    if (!vibration) {
        r.line(7, "       按《规范》7.4.1条，本建筑可以不用考虑风振影响");
        r.line(8, "       βz=1");
        r.line(9, "∴  wk=", f(w0, 2), "×1×", t(muz), "× ", t(mus), "=", f(wk, 2), "kN/m" + sup2);
    } else {
        r.line(7, "       本建筑未能满足《规范》7.4.1条，应该考虑顺风风振影响");
        r.line(8, "       近似的基本自振周期按附录E计算：");
        if (frameStructure.checked()) {
            r.line(9, "       本结构为框架、框--剪结构，按 E.2.1.3");
            r.line(10, "       T1=0.25+0.53×0.001×H" + sup2 + "/B^(1/3)=0.25+0.53×0.001×", t(H),
                   sup2 + "/", t(B), "^(1/3)");
        } else {
            r.line(9, "       本结构为剪力墙结构，按 E.2.1.4");
            r.line(10, "       T1=0.03+0.03×H/B^(1/3)=0.03+0.03×", t(H), "/", t(B), "^(1/3)");
        }
        r.line(11, "         =", f(T1, 2), "s");
        r.line(12, "       查表7.4.3，当woT1" + sup2 + "=", f(w0, 2), "×", f(T1, 2), sup2 + "=",
               f(x, 2), "时，按线性插入为");
        r.line(13, "       ξ=", f(xi, 2), "，按粗糙系数修正为", t(k), "×", f(xi, 2), "=",
               f(xik, 2));
        r.line(14, "       查表7.4.4-3，当H/B=", f(HB, 2), "时脉动影响系数ν=", f(nu, 2));
        r.line(15, "       查表F.1.2当相对高度z/H=", t(z), "/", t(H), "=", f(u, 2),
               "时，高层建筑的振型系数ψz按线性插入为");
        r.line(16, "       ψz=", f(psiz, 2));
        r.line(17, "    ∴ 顺风风振系数βz=1+ξνψz/μz   (7.4.2)");
        r.line(18, "                      =1+", f(xik, 2), "×", f(nu, 2), "×", f(psiz, 2), "/",
               f(muz, 2));
        r.line(19, "                      =", f(betaz, 2));
        r.line(20, "  ∴ wk =", f(w0, 2), "×", f(betaz, 2), "×", f(muz, 2), "×", f(mus, 1), "=",
               f(wk, 2), "kN/m" + sup2);
    }
    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form6)

} // namespace daimo
