#include "loads/form12.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <array>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb headingBlue{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr double pi1000 = 3141.5926; // π × 1000 bars per metre

// Covers of slabs and walls, beams, columns; rows classes 一, 二a, 二b, 三; columns grade
// bands <= 20, 20..45, above 45; 0 marks "at least C25".
constexpr std::array<std::array<std::array<double, 3>, 4>, 3> coverTable{{
    {{{20, 15, 15}, {0, 20, 20}, {0, 25, 20}, {0, 30, 25}}},
    {{{30, 25, 25}, {0, 30, 30}, {0, 35, 30}, {0, 40, 35}}},
    {{{30, 30, 30}, {0, 30, 30}, {0, 35, 30}, {0, 40, 35}}},
}};
constexpr std::array<std::string_view, 4> classes{"一", "二a", "二b", "三"};
constexpr std::array<std::string_view, 3> tabulatedTypes{"板、墙", "梁", "柱"};

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& items,
                                   std::string_view s) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i] == s) return i;
    return std::nullopt;
}

std::string t(double x) {
    return numText(x);
}

} // namespace

namespace reference {

Cover minimumCover(std::string_view type, std::string_view cls, double grade, bool blinding) {
    if (type == "基础") return {blinding ? 40.0 : 70.0};
    if (type == "地下工程") return {50.0};
    const auto row = indexOf(tabulatedTypes, type);
    const auto k = indexOf(classes, cls);
    if (!row || !k) return {};
    // Grades between 45 and 50 belong to the band above 45.
    const std::size_t band = grade <= 20 ? 0 : grade <= 45 ? 1 : 2;
    const double c = coverTable[*row][*k][band];
    if (c == 0) return {std::nullopt, true};
    return {c};
}

} // namespace reference

Form12::Form12() : Page("Form12") {
    for (Label* h : {&concreteHeading, &environmentHeading, &steelHeading})
        h->setForeColor(headingBlue);
    for (TextBox* r : {&fc, &ft, &fck, &ftk, &ec, &cover, &fy, &es, &area, &weight, &xib, &ratio,
                       &ratioMin, &centroidX, &centroidY})
        r->setBackColor(resultGreen);
    ratioMin.setForeColor(red);
    blinding.setVisible(false);
    for (TextBox* box :
         {&grade,  &fc,        &ft,    &fck,      &ftk,    &cover,  &fy,     &es, &barD, &barS,
          &weight, &thickness, &ratio, &ratioMin, &loadN1, &loadN2, &loadN3, &x2, &y2,   &x3})
        box->size(56);
    for (TextBox* box : {&ec, &area, &xib, &centroidX, &centroidY}) box->size(110);
    environment.size(56);
    memberType.size(90);

    setLayout(row({
        framed(dataFrame,
               {
                   row({concreteHeading}),
                   row({"C", grade, ",fc=", fc, "N/mm" + sup2 + "； ft=", ft, "N/mm" + sup2}),
                   row({"fck=", fck, "N/mm" + sup2 + "； ftk=", ftk, "N/mm" + sup2}),
                   row({"Ec=", ec, "N/mm" + sup2}),
                   row({environmentHeading}),
                   row({"类别：", environment, "构件类型：", memberType, blinding}),
                   row({"保护层厚度=", cover, "mm"}),
                   row({steelHeading}),
                   row({"级别：I", classI, ";II", classII, ";III", classIII, "fy=", fy,
                        "N/mm" + sup2}),
                   row({"Es=", es, "N/mm" + sup2}),
                   row({"Φ", barD, "@", barS}),
                   row({"As=", area, "mm" + sup2 + "；每根钢筋重G=", weight, "kg/m"}),
                   row({"构件厚=", thickness, "mm；ξb=", xib, "mm。"}),
                   row({"配筋率=", ratio, "%；ρmin=", ratioMin, "%(地基板为0.15%)"}),
                   row({query}),
                   stretch(),
               }),
        framed(centroidFrame,
               {
                   drawing,
                   framed(centroidData,
                          {
                              row({"N1=", loadN1, "kN", "X2=", x2, "mm"}),
                              row({"N2=", loadN2, "kN", "Y2=", y2, "mm"}),
                              row({"N3=", loadN3, "kN", "X3=", x3, "mm"}),
                              row({centroidButton}),
                              row({"X=", centroidX, "mm"}),
                              row({"Y=", centroidY, "mm"}),
                          }),
                   stretch(),
               }),
    }));
}

void Form12::lookUp() {
    // 1. Steel of the chosen class.
    const double d = valOf(barD.text()), s = valOf(barS.text());
    const double g = valOf(grade.text()), tk = valOf(thickness.text());
    const double fyv = classI.checked() ? 210 : classIII.checked() ? 360 : 300;
    const double esv = classI.checked() ? 210000 : 200000;
    es.setText(t(esv));

    // 2.-3. Minimum cover; where the table asks for C25 the lookup goes on without one.
    const reference::Cover found =
        reference::minimumCover(memberType.text(), environment.text(), g, blinding.checked());
    if (found.needsC25) message("非一类环境，混凝土强度等级至少C25", "输入有误");
    cover.setText(found.c ? t(*found.c) : "");
    fy.setText(t(fyv));
    const double c = found.c.value_or(0);

    // 4. Concrete values; an unknown grade goes on with ft and β1 as 0.
    double ftv = 0, beta1 = 0;
    if (const auto concrete = gb50010_2002::concreteTable(g)) {
        ftv = concrete->ft;
        beta1 = concrete->beta1;
        fc.setText(t(concrete->fc));
        ft.setText(t(concrete->ft));
        fck.setText(t(concrete->fck));
        ftk.setText(t(concrete->ftk));
        ec.setText(t(concrete->ec));
    } else {
        message("请正确输入强度等级", "输入有误");
        for (TextBox* box : {&fc, &ft, &fck, &ftk}) box->setText("");
        ec.setText(t(0));
    }

    // 5. Bars per metre and the weight of one bar; a spacing of 0 leaves both fields alone.
    double as = 0;
    if (s <= 0) {
        message("请正确输入钢筋距离", "输入有误");
    } else {
        as = (d / 2) * (d / 2) * pi1000 / s;
        area.setText(t(roundHalfEven(as)));
        weight.setText(formatNumber(7.85e-6 * (d / 2) * (d / 2) * pi1000, 3));
    }

    // 6.-8. Ratio on h0 = t - c - 10, minimum ratio and the limit compression depth.
    ratio.setText(formatNumber(
        0.1 * checkedDiv(as, tk - c - 10, "构件厚-保护层厚-10为0，无法计算配筋率"), 3));
    const double v = single(45 * ftv / fyv);
    const float floorRatio = fyv == 360 ? 0.1f : 0.2f;
    const double rhoMin = static_cast<float>(v) > floorRatio ? v : floorRatio;
    ratioMin.setText(formatNumber(rhoMin, 3));
    const double xi =
        single(gb50010_2002::limitCompressionRatio(beta1, fyv, g, esv, gb50010_2002::Strain::Capped));
    xib.setText(formatNumber(xi, 4));
}

void Form12::centroid() {
    const double n1 = valOf(loadN1.text()), n2 = valOf(loadN2.text()), n3 = valOf(loadN3.text());
    const double xv2 = valOf(x2.text()), xv3 = valOf(x3.text());
    const double yv2 = single(valOf(y2.text()));
    const double sum = n1 + n2 + n3;
    centroidX.setText(t(checkedDiv(xv2 * n2 + xv3 * n3, sum, "N1+N2+N3为0，无法计算形心")));
    centroidY.setText(t(checkedDiv(yv2 * n2, sum, "N1+N2+N3为0，无法计算形心")));
}

DAIMO_REGISTER_PAGE(Form12)

} // namespace daimo
