#include "members/form19.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb lightYellow{255, 255, 192};
constexpr Rgb noteRed{255, 0, 0};

// Concrete of C20..C80 only.
std::optional<gb50010_2002::ConcreteProps> concreteOf(double grade) {
    if (grade < 20 || grade > 80) return std::nullopt;
    return gb50010_2002::concreteTable(grade);
}

// fy of a list text; 0 for a text that is no grade.
double steelStrength(const std::string& grade) {
    const auto steel = gb50010_2002::steelTable(grade);
    return steel ? steel->fy : 0;
}

// Limit relative depth of the compression zone by concrete grade and bar grade; 0 where the
// table has no value (a grade above C50 not in steps of 5, a bar grade that is no list item).
double limitDepth(double grade, const std::string& steel) {
    struct Row {
        double grade, hpb235, hrb335, hrb400;
    };
    static const Row rows[] = {
        {50, 0.614, 0.55, 0.518},  {55, 0.604, 0.541, 0.508}, {60, 0.594, 0.531, 0.499},
        {65, 0.584, 0.522, 0.49},  {70, 0.575, 0.512, 0.481}, {75, 0.565, 0.503, 0.472},
        {80, 0.555, 0.493, 0.463},
    };
    const Row* row = grade <= 50 ? &rows[0] : nullptr;
    for (const Row& r : rows)
        if (grade > 50 && grade == r.grade) row = &r;
    if (!row) return 0;
    if (steel == "HPB235") return row->hpb235;
    if (steel == "HRB335") return row->hrb335;
    if (steel == "HRB400") return row->hrb400;
    return 0;
}

} // namespace

Form19::Form19() : Page("Form19") {
    for (TextBox* box : {&width, &height, &cover, &grade, &steelArea, &newWidth, &newHeight,
                         &newCover, &newGrade, &flangeWidth, &flangeThickness, &compressionArea})
        box->size(56);
    steel.size(88);
    newSteel.size(88);
    for (TextBox* r : {&moment, &convertedAs, &convertedRatio}) r->size(88);
    moment.setBackColor(green);
    convertedRatio.setBackColor(green);
    convertedAs.setBackColor(blue);
    convertedAs.setForeColor(lightYellow);
    teeType.setForeColor(blue);
    teeType.setVisible(false);
    teeType.size(150);
    note.setForeColor(noteRed);

    setLayout(column({
        framed(change,
               {
                   row({
                       framed(original,
                              {
                                  row({"原宽度b=", width, "mm"}),
                                  row({"原高度h=", height, "mm"}),
                                  row({"原αs=", cover, "mm"}),
                                  row({"原混凝土强度等级C", grade}),
                                  row({"原钢筋类别：", steel}),
                                  row({"原配筋面积As1=", steelArea, "mm" + sup2}),
                                  stretch(),
                              }),
                       column({
                           framed(rectangle,
                                  {
                                      row({"换算宽度b=", newWidth, "mm", "换算高度h=", newHeight,
                                           "mm", "换算αs=", newCover, "mm"}),
                                      row({"换算混凝土强度等级C", newGrade, "钢筋类别：", newSteel,
                                           stretch(), convertRect}),
                                  }),
                           framed(flange, {row({"翼缘宽度bf`=", flangeWidth, "mm",
                                                "翼缘高度hf`=", flangeThickness, "mm"}),
                                           row({teeType, stretch(), convertFlange})}),
                           framed(doubly, {row({"受压钢筋面积As`=", compressionArea, "mm" + sup2,
                                                stretch(), convertCompression})}),
                       }),
                   }),
                   row({"设计弯矩M=", moment, "kN.m", "换算后配筋面积As2=", convertedAs,
                        "mm" + sup2, "配筋率ρ=", convertedRatio, "%", stretch()}),
               }),
        row({note, stretch()}),
        stretch(),
    }));
}

std::optional<Form19::Given> Form19::given(bool as1Single, bool gradeMessage) {
    Given g{};
    g.b = valOf(width.text());
    g.h = valOf(height.text());
    g.as = valOf(cover.text());
    const double C = valOf(grade.text());
    const double as1raw = valOf(steelArea.text());
    const double as1 = as1Single ? single(as1raw) : as1raw;

    if (gradeMessage && (C < 20 || C > 80)) {
        message("请正确输入混凝土强度等级！", "你存心出错吗？！");
        return std::nullopt;
    }
    const auto concrete = concreteOf(C);
    if (!concrete) cannotProceed("原混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    g.fc = concrete->fc;
    g.alpha1 = concrete->alpha1;
    g.fy = steelStrength(steel.text());
    if (g.fy == 0) cannotProceed("原钢筋类别应为HPB235、HRB335或HRB400之一", "钢筋类别输入有误");
    g.h0 = g.h - g.as;
    if (g.b == 0) cannotProceed("原宽度b不能为0", "截面输入有误");
    if (g.h0 == 0) cannotProceed("原截面有效高度h-αs不能为0", "截面输入有误");
    g.xib = limitDepth(C, steel.text());

    // Depth of the compression zone of the provided steel, at most the effective depth.
    double x = as1 * g.fy / (g.alpha1 * g.fc * g.b);
    if (x >= g.h0) {
        x = g.h0;
        message("全钢结构吗？", "够黑的了！");
    }
    g.m = g.alpha1 * g.fc * g.b * x * (g.h0 - x / 2) / 1000000;
    return g;
}

void Form19::showResults(double m, double as2, double rho) {
    moment.setText(formatNumber(m, 2));
    convertedAs.setText(formatNumber(as2, 0));
    convertedRatio.setText(formatNumber(rho, 2));
}

void Form19::showOverReinforced(double m) {
    message("超筋！", "请加大截面");
    moment.setText(formatNumber(m, 2));
    convertedAs.setText("");
    convertedRatio.setText("");
}

void Form19::convertRectangle() {
    // The new section first: nothing is shown when it cannot be calculated.
    const double b2 = valOf(newWidth.text());
    const double h2 = valOf(newHeight.text());
    const double as2 = valOf(newCover.text());
    const double C2 = valOf(newGrade.text());
    const auto concrete2 = concreteOf(C2);
    if (!concrete2)
        cannotProceed("换算混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const double fy2 = steelStrength(newSteel.text());
    if (fy2 == 0) cannotProceed("钢筋类别应为HPB235、HRB335或HRB400之一", "钢筋类别输入有误");
    const double h02 = h2 - as2;
    if (b2 == 0) cannotProceed("换算宽度b不能为0", "截面输入有误");
    if (h02 == 0) cannotProceed("换算截面有效高度h-αs不能为0", "截面输入有误");
    const double xib2 = single(limitDepth(C2, newSteel.text()));

    const Given g = *given(true, false);
    const double block = concrete2->alpha1 * concrete2->fc * b2;
    const double q = 2 * 1000000 * g.m / block;
    // Without a real root the section is as over-reinforced as with x beyond xib h0.
    if (!(h02 * h02 > q)) {
        showOverReinforced(g.m);
        return;
    }
    const double x2 = h02 - std::sqrt(h02 * h02 - q);
    if (x2 > xib2 * h02) {
        showOverReinforced(g.m);
        return;
    }
    const double steel2 = block * x2 / fy2;
    showResults(g.m, steel2, single(100 * steel2 / (b2 * h02)));
}

void Form19::convertTee() {
    const auto g = given(false, true);
    if (!g) return;
    const double bf = valOf(flangeWidth.text());
    const double hf = valOf(flangeThickness.text());
    const double a = g->alpha1 * g->fc;
    const double mNmm = 1000000 * g->m;
    const double h0sq = g->h0 * g->h0;
    double rho = 0;
    teeType.setVisible(true);
    if (mNmm <= a * bf * hf * (g->h0 - 0.5 * hf)) {
        // Neutral axis in the flange: a rectangle of width bf, no xib check.
        teeType.setCaption("为第一类“T”型截面");
        const double q = checkedDiv(2 * mNmm, a * bf, "翼缘宽度bf不能为0");
        if (h0sq > q) {
            const double x2 = g->h0 - std::sqrt(h0sq - q);
            const double steel2 = single(a * bf * x2 / g->fy);
            rho = single(100 * steel2 / (g->b * g->h0));
            showResults(g->m, steel2, rho);
        } else {
            message("超筋！", "请加大截面");
        }
    } else {
        teeType.setCaption("为第二类“T”型截面");
        const double asf = a * (bf - g->b) * hf / g->fy;
        const double mf = a * (bf - g->b) * hf * (g->h0 - 0.5 * hf);
        const double q = 2 * (mNmm - mf) / (a * g->b);
        if (!(h0sq > q)) {
            showOverReinforced(g->m);
        } else {
            const double x2 = g->h0 - std::sqrt(h0sq - q);
            if (x2 > g->xib * g->h0) {
                showOverReinforced(g->m);
            } else {
                const double steel2 = single(asf + a * g->b * x2 / g->fy);
                rho = single(100 * steel2 / (g->b * g->h0));
                showResults(g->m, steel2, rho);
            }
        }
    }
    if (bf < g->b)
        message("这叫翼缘吗？！", "怎么搞的？！");
    else if (hf >= g->h)
        message("这叫腹板吗？！", "怎么搞的？！");
    else if (rho > 2.5)
        message("配筋率超2.5，", "请重新输入");
}

void Form19::convertDoubly() {
    const auto g = given(false, true);
    if (!g) return;
    const double asc = single(valOf(compressionArea.text()));
    const double a = g->alpha1 * g->fc;
    const double mPrime = g->fy * asc * (g->h0 - g->as); // compression steel at αs
    const double q = 2 * (1000000 * g->m - mPrime) / (a * g->b);
    const double h0sq = g->h0 * g->h0;
    double x2 = 0, rho = 0;
    if (h0sq > q) {
        x2 = g->h0 - std::sqrt(h0sq - q);
        if (x2 < 2 * g->as) x2 = 2 * g->as;
        const double steel2 = asc + a * g->b * x2 / g->fy;
        rho = single(100 * steel2 / (g->b * g->h0));
        showResults(g->m, steel2, rho);
    } else {
        message("超筋！", "请加大截面");
    }
    if (x2 > g->xib * g->h0)
        message("超筋！", "请加大截面");
    else if (rho > 2.5)
        message("配筋率超2.5，", "请重新输入");
}

DAIMO_REGISTER_PAGE(Form19)

} // namespace daimo
