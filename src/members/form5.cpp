#include "members/form5.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"

#include <initializer_list>
#include <optional>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb detailRed{255, 0, 0};
constexpr Rgb lightYellow{255, 255, 192};
constexpr Rgb reportGrey{224, 224, 224};
constexpr Rgb reportBlue{0, 0, 255};

constexpr double pi = 3.14; // as the report prints it

std::string t(double x) {
    return numText(x);
}
std::string sg(double x) {
    return singleText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

// Gross and core areas, hoop lengths and the report lines that depend on the shape.
struct Section {
    double area = 0;     // S
    double core = 0;     // S1, inside the cover
    double hoop = 0;     // L1, outer hoop
    double inner = 0;    // L2, inner stirrup legs (single)
    double overlaps = 0; // m, so that L3 = L2 - m * d
    std::string line3, line4, line8, line9, line10, line12, line14, line16;
};

struct Dims {
    double b, h, b1, h1, b2, h2, n1, n2, n3, n4, n5, n6, c;
};

std::optional<Section> section(const std::string& shape, const Dims& v) {
    const double b = v.b, h = v.h, b1 = v.b1, h1 = v.h1, b2 = v.b2, h2 = v.h2, c = v.c;
    const double n1 = v.n1, n2 = v.n2, n3 = v.n3, n4 = v.n4, n5 = v.n5, n6 = v.n6;
    const std::string B = t(b), H = t(h), B1 = t(b1), H1 = t(h1), B2 = t(b2), H2 = t(h2);
    const std::string C = sg(c);
    Section s;
    if (shape == "矩型柱") {
        s.area = b * h;
        s.core = (b - 2 * c) * (h - 2 * c);
        s.hoop = 2 * (b - 2 * c + h - 2 * c);
        s.inner = single(n1 * (b - 2 * c) + n2 * (h - 2 * c));
        s.overlaps = n1 * n2;
        s.line3 = "S=b×h";
        s.line4 = " =" + B + "×" + H + "=" + t(s.area) + "mm" + sup2;
        s.line8 = "S1=(b-2×c)×(h-2×c)";
        s.line9 = "  =(" + B + "-2×" + C + ")×(" + H + "-2×" + C + ")";
        s.line10 = "  =" + t(s.core) + "mm" + sup2;
        s.line12 = "L1 =2×(b-2×c+h-2×c)=";
        s.line14 = "L2 =n1×(b-2×c)+n2×(h-2×c)=";
        s.line16 = "L3 =L2-n1×n2×d=";
    } else if (shape == "L型柱") {
        s.area = b * (h + h1) + b1 * h;
        s.core = (b - 2 * c) * (h + h1 - 2 * c) + b1 * (h - 2 * c);
        s.hoop = 3 * b + 2 * b1 + 3 * h + 2 * h1 - 12 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 - 2 * c) +
                         n4 * (h - 2 * c));
        s.overlaps = (n1 + n3 + 1) * n2 + (n4 + 1) * n3;
        s.line3 = "S=b×(h+h1)+b1×h";
        s.line4 =
            " =" + B + "×(" + H + "+" + H1 + ")+" + B1 + "×" + H + "=" + t(s.area) + "mm" + sup2;
        s.line8 = "S1=(b-2×c)×(h+h1-2×c)+b1×(h-2×c)";
        s.line9 = "  =(" + B + "-2×" + C + ")×(" + H + "+" + H1 + "-2×" + C + " )+ " + B1 + "×(" +
                  H + "-2×" + C + ")";
        s.line10 = "  =" + t(s.core) + "mm" + sup2;
        s.line12 = "L1 =3b+2b1+3h+2h1-12c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+1)×n2+(n4+1)×n3]×d=";
    } else if (shape == "T型柱") {
        s.area = h * (b1 + b + b2) + b * h1;
        s.core = (h - 2 * c) * (b1 + b + b2 - 2 * c) + (b - 2 * c) * h1;
        s.hoop = 3 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 - 14 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 + b2 - 2 * c) +
                         n4 * (h - 2 * c));
        s.overlaps = (n1 + n3 + 1) * n2 + (n4 + 2) * n3;
        s.line3 = "S=h×(b1+b+b2)+b×h1";
        s.line4 = " =" + H + "×(" + B1 + "+" + B + "+" + B2 + ")+" + B + "×" + H1 + "=" +
                  t(s.area) + "mm" + sup2;
        s.line8 = "S1=(h-2×c)×(b1+b+b2-2×c)+(b-2×c)×h1";
        s.line9 = "  =(" + H + "-2×" + C + ")×(" + B1 + "+" + B + "+" + B2 + "-2×" + C + ")+(" + B +
                  "-2×" + C + ")×" + H1;
        s.line10 = "  =" + t(s.core) + "mm" + sup2;
        s.line12 = "L1 =3b+2b1+2b2+4h+2h1-14c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+1)×n2+(n4+2)×n3]×d=";
    } else if (shape == "Z型柱") {
        s.area = b1 * h2 + b * (h1 + h + h2) + b2 * h1;
        s.core = b1 * (h2 - 2 * c) + (b - 2 * c) * (h1 + h + h2 - 2 * c) + b2 * (h1 - 2 * c);
        s.hoop = 4 * b + 2 * b1 + 2 * b2 + 2 * h + 3 * h1 + 3 * h2 - 16 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) + n3 * (b + b2 - 2 * c) +
                         n4 * (h1 - 2 * c) + n5 * (b + b1 - 2 * c) + n6 * (h2 - 2 * c));
        s.overlaps = (n1 + n3 + n5 + 2) * n2 + (n4 + 1) * n3 + (n6 + 1) * n5;
        s.line3 = "S=b1×h2+b×(h1+h+h2)+b2×h1";
        s.line4 = " =" + B1 + "×" + H2 + "+" + B + "×(" + H1 + "+" + H + "+" + H2 + ")+" + B2 +
                  "×" + H1 + "=" + t(s.area) + "mm" + sup2;
        s.line8 = "S1=b1×(h2-2×c)+(b-2×c)×(h1+h+h2-2×c)+b2×(h1-2×c)";
        s.line9 = "  =" + B1 + "×(" + H2 + "-2×" + C + ")+(" + B + "-2×" + C + ")×(" + H1 + "+" +
                  H + "+" + H2 + "-2×" + C + ")";
        s.line10 = "  +" + B2 + "×(" + H1 + "-2×" + C + ")=" + t(s.core) + "mm" + sup2;
        s.line12 = "L1 =4b+2b1+2b2+2h+3h1+3h2-16c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b2-2c)+n4×(h1-2c)+n5×(b+b1-2c)+n6×(h2-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+n5+2)×n2+(n4+1)×n3+(n6+1)×n5]×d=";
    } else if (shape == "十型柱") {
        s.area = (b1 + b + b2) * h + b * (h1 + h2);
        s.core = (b1 + b + b2 - 2 * c) * (h - 2 * c) + (b - 2 * c) * (h1 + h2);
        s.hoop = 4 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 + 2 * h2 - 16 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) +
                         n3 * (b + b1 + b2 - 2 * c) + n4 * (h - 2 * c));
        s.overlaps = (n1 + n3 + 2) * n2 + (n4 + 2) * n3;
        s.line3 = "S=(b1+b+b2)×h+b×(h1+h2)";
        s.line4 = " =(" + B1 + "+" + B + "+" + B2 + ")×" + H + "+" + B + "×(" + H1 + "+" + H2 +
                  ")=" + t(s.area) + "mm" + sup2;
        s.line8 = "S1=(b1+b+b2-2×c)×(h-2×c)+(b-2×c)×(h1+h2)";
        s.line9 = "  =(" + B1 + "+" + B + "+" + B2 + "-2×" + C + ")×(" + H + "-2×" + C + ")+(" + B +
                  "-2×" + C + ")";
        s.line10 = "  ×(" + H1 + "+" + H2 + ")=" + t(s.core) + "mm" + sup2;
        s.line12 = "L1 =4b+2b1+2b2+4h+2h1+2h2-16c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+2)×n2+(n4+2)×n3]×d=";
    } else {
        return std::nullopt;
    }
    return s;
}

// Minimum total longitudinal ratio in percent before the steel and concrete corrections
// (GB 50010-2002 table 11.4.12-1). A short column is a frame column whose position the page
// does not know, so it takes the safe-side row of corner and transfer columns.
std::optional<double> minimumRatio(const std::string& type, const std::string& grade) {
    static const char* const grades[] = {"一级", "二级", "三级", "四级"};
    static const double middle[] = {1.0, 0.8, 0.7, 0.6};
    static const double corner[] = {1.2, 1.0, 0.9, 0.8};
    const double* row = nullptr;
    if (type == "中、边柱")
        row = middle;
    else if (type == "角柱" || type == "框支柱" || type == "短柱")
        row = corner;
    if (!row) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (grade == grades[i]) return row[i];
    return std::nullopt;
}

// Stirrup characteristic value (GB 50010-2002 table 11.4.17); 0 where the table has none.
double stirrupLambda(bool spiral, const std::string& grade, const std::string& ratio) {
    static const char* const ratios[] = {"0.3", "0.4", "0.5", "0.6", "0.7",
                                         "0.8", "0.9", "1.0", "1.05"};
    static const double table[2][3][9] = {{{0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, 0, 0},
                                           {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24},
                                           {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22}},
                                          {{0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, 0, 0},
                                           {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
                                           {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18, 0.20}}};
    int row = -1;
    if (grade == "一级")
        row = 0;
    else if (grade == "二级")
        row = 1;
    else if (grade == "三级" || grade == "四级")
        row = 2;
    if (row < 0) return 0;
    for (int i = 0; i < 9; ++i)
        if (ratio == ratios[i]) return table[spiral ? 1 : 0][row][i];
    return 0;
}

} // namespace

Form5::Form5() : Page("Form5") {
    for (TextBox* r : {&longRatio, &volRatio1, &volRatio2}) r->setBackColor(resultGreen);
    for (TextBox* r : {&minLongRatio, &minSideRatio, &lambdaV, &minVolRatio}) {
        r->setBackColor(detailRed);
        r->setForeColor(lightYellow);
    }
    report.setBackColor(reportGrey);
    report.setForeColor(reportBlue);
    for (TextBox* box : {&dimB,   &dimH,   &dimB1,  &dimH1,    &dimB2,    &dimH2,        &legsN1,
                         &legsN2, &legsN3, &legsN4, &legsN5,   &legsN6,   &cover,        &barsN1,
                         &barsD1, &barsN2, &barsD2, &stirrupD, &stirrupS, &concreteGrade})
        box->size(42);
    for (TextBox* box :
         {&longRatio, &volRatio1, &volRatio2, &minLongRatio, &minSideRatio, &lambdaV, &minVolRatio})
        box->size(64);
    shape.size(96);
    columnType.size(96);

    setLayout(column({
        framed(
            pageFrame,
            {row({stretch(), "柱类型：", shape}),
             row({
                 stack({drawingRect, drawingL, drawingT, drawingZ, drawingCross}),
                 column({
                     framed(sizes,
                            {row({"b=", dimB, "；h=", dimH}), row({labelB1, dimB1, labelH1, dimH1}),
                             row({labelB2, dimB2, labelH2, dimH2})}),
                     framed(legs, {row({"n1=", legsN1, "；n2=", legsN2}),
                                   row({labelN3, legsN3, labelN4, legsN4}),
                                   row({labelN5, legsN5, labelN6, legsN6})}),
                     framed(others,
                            {row({"保护层厚度C=", cover, "mm"}),
                             row({"纵向钢筋", barsN1, bar, barsD1, "+", barsN2, bar, barsD2}),
                             row({"箍筋为Φ", stirrupD, "@", stirrupS})}),
                     framed(provided, {row({"纵筋配筋率", longRatio, "%,"}), row({"体积配箍率："}),
                                       row({"1、扣保护层后=", volRatio1, "%"}),
                                       row({"2、扣保护层再扣箍筋=", volRatio2, "%"})}),
                     stretch(),
                 }),
                 column({
                     framed(detailing,
                            {framed(conditions, {row({"柱类型：", columnType}),
                                                 row({"抗震等级：", seismicGrade}),
                                                 row({"钢筋级别：", steelGrade}),
                                                 row({"混凝土强度等级C", concreteGrade}),
                                                 row({"柱轴压比=", axialRatio}),
                                                 row({compositeHoops, spiralHoops})}),
                             framed(minimums, {row({"纵筋配筋率≥", minLongRatio, "%"}),
                                               row({"单边配筋率≥", minSideRatio, "%"}),
                                               row({"配箍率特征值λ=", lambdaV}),
                                               row({"体积配箍率≥", minVolRatio, "%"})})}),
                     row({calc}),
                     stretch(),
                 }),
             })}),
        report,
    }));
    chooseShape();
}

void Form5::chooseShape() {
    const std::string& s = shape.text();
    const bool rect = s == "矩型柱", l = s == "L型柱", tee = s == "T型柱", z = s == "Z型柱",
               cross = s == "十型柱";
    if (!(rect || l || tee || z || cross)) return;
    drawingRect.setVisible(rect);
    drawingL.setVisible(l);
    drawingT.setVisible(tee);
    drawingZ.setVisible(z);
    drawingCross.setVisible(cross);
    auto show = [](std::initializer_list<Control*> controls, bool on) {
        for (Control* c : controls) c->setVisible(on);
    };
    show({&labelB1, &dimB1, &labelH1, &dimH1, &labelN3, &legsN3, &labelN4, &legsN4}, !rect);
    show({&labelB2, &dimB2}, tee || z || cross);
    show({&labelH2, &dimH2}, z || cross);
    show({&labelN5, &legsN5, &labelN6, &legsN6}, z);
    report.setText("");
}

void Form5::calculate() {
    // 1. Every field, hidden ones too.
    const Dims v{valOf(dimB.text()),         valOf(dimH.text()),   valOf(dimB1.text()),
                 valOf(dimH1.text()),        valOf(dimB2.text()),  valOf(dimH2.text()),
                 valOf(legsN1.text()),       valOf(legsN2.text()), valOf(legsN3.text()),
                 valOf(legsN4.text()),       valOf(legsN5.text()), valOf(legsN6.text()),
                 single(valOf(cover.text()))};
    const double n1 = valOf(barsN1.text()), d1 = valOf(barsD1.text());
    const double n2 = valOf(barsN2.text()), d2 = valOf(barsD2.text());
    const double d = single(valOf(stirrupD.text()));
    const double s = single(valOf(stirrupS.text()));

    // 2.-4. Provided ratios.
    const double as = n1 * pi * d1 * d1 / 4 + n2 * pi * d2 * d2 / 4;
    const std::optional<Section> sec = section(shape.text(), v);
    if (!sec) cannotProceed("请从列表中选择柱类型", "柱类型输入有误");
    const double rho = checkedDiv(as, sec->area, "截面面积S为0，无法计算配筋率");
    const double l3 = sec->inner - sec->overlaps * d;
    if (s == 0) cannotProceed("箍筋间距s不能为0", "箍筋输入有误");
    const double coreVolume = s * sec->core;
    const double rhoV1 = checkedDiv(d * d * pi * (sec->hoop + sec->inner) / 4, coreVolume,
                                    "扣保护层后的截面面积S1为0，无法计算体积配箍率");
    const double rhoV2 = single(checkedDiv(d * d * pi * (sec->hoop + l3) / 4, coreVolume,
                                           "扣保护层后的截面面积S1为0，无法计算体积配箍率"));
    longRatio.setText(f(100 * rho, 3));
    volRatio1.setText(f(100 * rhoV1, 3));
    volRatio2.setText(f(100 * rhoV2, 3));

    // 6.-7. Concrete: below C35 (and off the table) the page takes C35.
    const double grade = valOf(concreteGrade.text());
    double fc = 0;
    if (grade >= 20)
        if (auto concrete = gb50010_2002::concreteTable(grade)) fc = concrete->fc;
    if (fc <= 16.7) fc = 16.7;
    if (grade < 20 || grade > 80)
        message("请正确输入混凝土强度等级！", "输入有误！");
    else if (valOf(axialRatio.text()) > 1.05)
        message("轴压比不能超过1.05！", "输入有误！");

    // 8. Minimum longitudinal ratio with the steel and concrete corrections.
    std::optional<double> rhoMin = minimumRatio(columnType.text(), seismicGrade.text());
    if (rhoMin) {
        if (steelGrade.text() == "HRB400") *rhoMin -= 0.1;
        if (grade >= 60) *rhoMin += 0.1;
    }

    // 9. Stirrup characteristic value.
    double lambda = 0;
    if (seismicGrade.text() == "一级" &&
        (axialRatio.text() == "1.0" || axialRatio.text() == "1.05"))
        message("一级抗震轴压比不能超过0.9！", "输入有误！");
    else
        lambda = stirrupLambda(spiralHoops.checked(), seismicGrade.text(), axialRatio.text());

    // 10.-11. Minimum volumetric ratio; short and transfer columns have fixed minimums.
    double fyv = 0;
    if (steelGrade.text() == "HPB235")
        fyv = single(210);
    else if (steelGrade.text() == "HRB335")
        fyv = single(300);
    else if (steelGrade.text() == "HRB400")
        fyv = single(360);
    if (fyv == 0) cannotProceed("钢筋级别应为HPB235、HRB335或HRB400之一", "钢筋级别输入有误");
    double rhoVMin = single(fc * lambda / fyv);
    if (columnType.text() == "短柱") rhoVMin = single(0.012);
    if (columnType.text() == "框支柱") rhoVMin = single(0.015);

    // 12. Detailing results.
    minLongRatio.setText(rhoMin ? f(*rhoMin, 1) : "");
    lambdaV.setText(f(lambda, 2));
    minVolRatio.setText(f(100 * rhoVMin, 2));
    minSideRatio.setText(f(0.2, 1));

    // 13. Report.
    const std::string L1 = t(sec->hoop), L2 = sg(sec->inner), L3 = t(l3), S1 = t(sec->core);
    const std::string D = sg(d), Sp = sg(s);
    ReportBuilder r(76);
    r.line(1, "                 计算过程");
    r.line(2, "纵筋计算：");
    r.line(3, sec->line3);
    r.line(4, sec->line4);
    r.line(5, "ρ=As/S=", f(as, 0), "/", t(sec->area), "=",
           f(100 * rho, shape.text() == "矩型柱" ? 3 : 2), "%");
    r.line(6, "箍筋计算：");
    r.line(7, "扣保护层后的截面面积S1为：");
    r.line(8, sec->line8);
    r.line(9, sec->line9);
    r.line(10, sec->line10);
    r.line(11, "外箍筋长度为：");
    r.line(12, sec->line12, L1, "mm");
    r.line(13, "内箍筋长度为：");
    r.line(14, sec->line14, L2, "mm");
    r.line(15, "扣内箍筋重叠部分的长度L3为");
    r.line(16, sec->line16, L3, "mm");
    r.line(19, "扣保护层后体积配箍率为：");
    r.line(20, "ρv1=(L1+L2)×πr" + sup2 + "/(S1×s)");
    r.line(21, "    =(", L1, "+", L2, ")×3.14×", D, sup2 + "/4/(", S1, "×", Sp,
           ")=", f(100 * rhoV1, 3), "%");
    r.line(22, "扣内箍筋重叠部分后的体积配箍率为：");
    r.line(23, "ρv2=(L1+L3)×πr" + sup2 + "/(S1×s)");
    r.line(24, "    =(", L1, "+", L3, ")×3.14×", D, sup2 + "/4/(", S1, "×", Sp,
           ")=", f(100 * rhoV2, 3), "%");
    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form5)

} // namespace daimo
