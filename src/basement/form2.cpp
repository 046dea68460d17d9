#include "basement/form2.h"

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
constexpr Rgb buttonGreen{0, 192, 0};
constexpr Rgb failColor{211, 0, 0};

const char* const firstStorey = "在地下一层";
const char* const secondStorey = "在地下二层";

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}
std::string s(double x) {
    return singleText(x);
}

// The verdict judges the width as shown, read back from its two-decimal text.
bool withinLimit(const std::string& shown) {
    auto width = toNumber(shown);
    if (!width) cannotProceed("裂缝宽度过大，无法判断，请检查实配钢筋", "裂缝宽度");
    return *width <= gb50010_2002::crackLimit;
}

void showVerdict(TextBox& box, bool ok) {
    box.setText(ok ? "满足要求" : "不满足要求");
    box.setForeColor(ok ? colors::black : failColor);
}

} // namespace

Form2::Form2() : Page("Form2") {
    for (TextBox* r : {&requiredAs1, &requiredAs2, &providedAs1, &ratio1, &crack1, &verdict1,
                       &providedAs2, &ratio2, &crack2, &verdict2, &airSteel, &airRatio})
        r->setBackColor(resultGreen);
    report.setText("计算书");
    reportCover.setVisible(false);
    drawingSecond.setVisible(false);
    calc.setBackColor(buttonGreen);
    calc.setFontSize(18);
    calc.size(72, 220);
    chooseAirDefence();

    for (TextBox* box : {&gamma,        &gammaBuoyant, &earthKo,      &levelH1,     &depthH2,
                         &depthH3,      &depthH4,      &depthH5,      &thickness1,  &thickness2,
                         &cover,        &surcharge,    &grade,        &steelFy,     &redistribution,
                         &barDiameter1, &barSpacing1,  &barDiameter2, &barSpacing2, &airLoad,
                         &ratio1,       &ratio2,       &crack1,       &crack2,      &airRatio})
        box->size(52);
    airStorey.size(32);
    grade.size(32); // two digits of the grade
    for (TextBox* box : {&requiredAs1, &requiredAs2, &providedAs1, &providedAs2}) box->size(120);
    for (TextBox* box : {&verdict1, &verdict2}) box->size(88);
    airSteel.size(64);
    waterStorey.size(120);

    setLayout(column({
        row({
            column({
                stack({drawingFirst, drawingSecond}),
                framed(airFrame,
                       {
                           row({airDefence, ordinary}),
                           row({airStoreyLabel, airStorey, airStoreyText}),
                           row({airLoadLabel, airLoad, airLoadUnit}),
                           row({airSteelLabel, airSteel, airRatioLabel, airRatio, airRatioUnit}),
                       }),
                stretch(),
            }),
            column({
                framed(waterFrame, {row({"设防水位：", waterStorey})}),
                framed(soilFrame,
                       {
                           row({"容重γ=", gamma, "kN/m" + sup3 + "；浮容重γ`=", gammaBuoyant,
                                "kN/m" + sup3 + "；"}),
                           row({"土侧压力系数Ko=", earthKo}),
                       }),
                framed(
                    wallFrame,
                    {
                        row({"H1=", levelH1, "m；H2=-", depthH2, "m；"}),
                        row({"H3=-", depthH3, "m；H4=-", depthH4, "m"}),
                        row({"H5=-", depthH5, "m；d1=", thickness1, "mm；d2=", thickness2, "mm；"}),
                        row({"保护层厚度C=", cover, "mm；；地面堆载p=", surcharge, "kN/m" + sup2}),
                    }),
                framed(materialFrame,
                       {
                           row({"混凝土强度等级为C", grade, "；钢筋抗拉强度fy=", steelFy,
                                "N/mm" + sup2}),
                           row({"强度计算时弯矩调幅系数=", redistribution}),
                       }),
                framed(strengthFrame,
                       {
                           row({"负一层计算配筋面积As1=", requiredAs1, "mm" + sup2}),
                           row({"负二层计算配筋面积As2=", requiredAs2, "mm" + sup2}),
                       }),
                framed(barsFrame,
                       {
                           row({"一层" + bar, barDiameter1, "@", barSpacing1}),
                           row({"钢筋面积As1=", providedAs1, "mm" + sup2 + "；"}),
                           row({"配筋率ρ1=", ratio1, "%"}),
                           row({"裂缝宽度ω1=", crack1, "mm；", verdict1}),
                           row({"二层" + bar, barDiameter2, "@", barSpacing2}),
                           row({"钢筋面积As2=", providedAs2, "mm" + sup2 + "；"}),
                           row({"配筋率ρ2=", ratio2, "%"}),
                           row({"裂缝宽度ω2=", crack2, "mm；", verdict2}),
                       }),
                stretch(),
            }),
        }),
        row({stack({report, reportCover}), calc}),
    }));
}

void Form2::chooseWaterLevel() {
    const std::string& level = waterStorey.text();
    if (level == firstStorey) {
        drawingFirst.setVisible(true);
        drawingSecond.setVisible(false);
    } else if (level == secondStorey) {
        drawingFirst.setVisible(false);
        drawingSecond.setVisible(true);
    }
}

void Form2::chooseAirDefence() {
    const bool on = airDefence.checked();
    for (Control* c : std::initializer_list<Control*>{
             &airStoreyLabel, &airStorey, &airStoreyText, &airLoadLabel, &airLoad, &airLoadUnit,
             &airSteelLabel, &airSteel, &airRatioLabel, &airRatio, &airRatioUnit})
        c->setEnabled(on);
}

void Form2::calculate() {
    // 1. Fields; levels in m, depths typed without their minus signs.
    const double g = valOf(gamma.text());
    const double gb = valOf(gammaBuoyant.text());
    const double ko = valOf(earthKo.text());
    const double H1 = valOf(levelH1.text()), H2 = valOf(depthH2.text());
    const double H3 = valOf(depthH3.text()), H4 = valOf(depthH4.text());
    const double H5 = valOf(depthH5.text());
    const double h1 = H2 - H1, h2 = H3 - H2, h3 = H4 - H3, h4 = H5 - H4;
    const double d1 = valOf(thickness1.text()), d2 = valOf(thickness2.text());
    const double c = valOf(cover.text());
    const double p = valOf(surcharge.text());
    const double n = valOf(grade.text());
    const double fy = valOf(steelFy.text());
    const double mu = single(valOf(redistribution.text()));
    const double ho1 = d1 - c;
    const double ho2 = single(d2 - c);

    // Water in the first storey: C-B spans the water level; in the second: B-A does.
    const bool first = waterStorey.text() == firstStorey;
    if (!first && waterStorey.text() != secondStorey)
        cannotProceed("设防水位请选择\"在地下一层\"或\"在地下二层\"", "设防水位输入有误");
    const double L1 = first ? h2 + h3 : h2;
    const double L2 = first ? h4 : h3 + h4;

    // 2. A redistribution factor above 1 is reported, the calculation goes on with it.
    if (mu > 1) message("弯矩调幅系数输入不对,,结果不对", "请输入0~1之间的数字");

    // 3. Concrete, C20 to C80.
    auto concrete = gb50010_2002::concreteTable(n);
    if (!concrete || n < 20)
        cannotProceed("混凝土强度等级应为C20～C80之一", "混凝土强度等级输入有误");
    const double fc = concrete->fc, ftk = concrete->ftk, alpha1 = concrete->alpha1;

    // 4. Pressures at C, B and A, kN/m².
    const double q1 = p * ko;
    double q2, q3, q4, qB;
    const double qC = q1 + h1 * g * ko;
    if (first) {
        q2 = (h1 + h2) * g * ko;
        q3 = (h3 + h4) * gb * ko;
        q4 = (h3 + h4) * 10;
        qB = q1 + q2 + h3 * gb * ko + h3 * 10;
    } else {
        q2 = (h1 + h2 + h3) * g * ko;
        q3 = h4 * gb * ko;
        q4 = h4 * 10;
        qB = q1 + (h1 + h2) * g * ko;
    }
    const double qA = q1 + q2 + q3 + q4;

    // 5. Fixed-end moments, factored by 1.35: C-B hinged at C, B-A fixed at both ends.
    const double mbc = 1.35 * (7 * qC + 8 * qB) * L1 * L1 / 120;
    const double mba = 1.35 * qB * L2 * L2 / 12;
    const double mab = 1.35 * (qA - qB) * L2 * L2 / 20 + mba;

    // 6. One cycle of moment distribution at B, carried over to A.
    const double i1 = checkedDiv(0.001 * d1 * d1 * d1, L1 * 12, "地下一层层高L1不能为0");
    const double i2 = checkedDiv(0.001 * d2 * d2 * d2, L2 * 12, "地下二层层高L2不能为0");
    const double muBC = checkedDiv(i1, i1 + i2, "两层侧墙的线刚度之和为0，请检查墙厚");
    const double muBA = single(i2 / (i1 + i2));
    const double unbalance = mba - mbc;
    const double distBC = muBC * unbalance, distBA = muBA * unbalance;
    const double carryA = muBA * unbalance / 2;
    const double MB = mbc + distBC;
    const double MA = mab + carryA;

    // 7.-9. Redistributed moments and the steel of each storey (α1 taken as 1).
    const double mb = mu * MB, ma = mu * MA;
    const double xib =
        gb50010_2002::limitCompressionRatio(concrete->beta1, fy, n, 200000, gb50010_2002::Strain::Uncapped);
    auto flex1 = gb50010_2002::rectFlexure(mb, ho1, fc, 1, 1000, fy);
    if (!flex1) cannotProceed("负一层侧墙厚度不够，请加大墙厚d1", "侧墙厚度不够");
    auto flex2 = gb50010_2002::rectFlexure(ma, ho2, fc, 1, 1000, fy);
    if (!flex2) cannotProceed("负二层侧墙厚度不够，请加大墙厚d2", "侧墙厚度不够");
    const double x1 = flex1->x, x2 = flex2->x;
    const double as1 = checkedDiv(x1 * 1000 * fc, fy, "钢筋强度fy不能为0");
    const double as2 = checkedDiv(x2 * 1000 * fc, fy, "钢筋强度fy不能为0");
    requiredAs1.setText(t(as1));
    requiredAs2.setText(t(as2));

    // 10.-11. Characteristic moments and the bars provided.
    const double mk1 = MB / 1.35, mk2 = MA / 1.35;
    const double deq1 = valOf(barDiameter1.text()), deq2 = valOf(barDiameter2.text());
    const double asp1 = gb50010_2002::barAreaPerMetre(deq1, valOf(barSpacing1.text()));
    const double asp2 = single(gb50010_2002::barAreaPerMetre(deq2, valOf(barSpacing2.text())));
    providedAs1.setText(t(asp1));
    providedAs2.setText(s(asp2));
    ratio1.setText(f(gb50010_2002::reinforcementRatio(asp1, ho1), 2));
    ratio2.setText(f(gb50010_2002::reinforcementRatio(asp2, ho2), 2));

    // 12.-13. Crack widths with the cover of the field, ψ as computed; verdicts as shown.
    const gb50010_2002::CrackResult cr1 = gb50010_2002::crackWidth(
        mk1, asp1, d1, ho1, ftk, deq1, gb50010_2002::Cover::Field, c, gb50010_2002::PsiFloor::NoFloor);
    const gb50010_2002::CrackResult cr2 = gb50010_2002::crackWidth(
        mk2, asp2, d2, ho2, ftk, deq2, gb50010_2002::Cover::Field, c, gb50010_2002::PsiFloor::NoFloor);
    crack1.setText(f(cr1.omega, 2));
    crack2.setText(f(cr2.omega, 2));
    showVerdict(verdict1, withinLimit(crack1.text()));
    showVerdict(verdict2, withinLimit(crack2.text()));

    // 14. Air-defence materials; the steel factor is defined for fy 300 and 360 only.
    const double fcr = 1.5 * fc;
    double factor = 0;
    if (fy == 300)
        factor = 1.35;
    else if (fy == 360)
        factor = 1.2;
    const double fyr = factor * fy;

    // 15. Air-defence check of the storey in the air-defence field (grade-6 basement).
    ReportBuilder r(74);
    if (airDefence.checked()) {
        if (factor == 0) cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        const double qe = valOf(airLoad.text());
        const double storey = valOf(airStorey.text());
        // Another storey number leaves the moments, the section and the steel at 0.
        double ho = 0, mr = 0, mr1 = 0, mr2 = 0;
        std::string hoText = "0";
        if (storey == 2) {
            ho = ho2, hoText = s(ho2);
            mr = qe * L2 * L2 / 12;
            mr1 = mk1 + mr;
            mr2 = mk2 + mr;
            r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/12=", t(qe), "×", f(L2, 2),
                   sup2 + "/12=", f(mr, 2), "kN.m");
            r.line(68, "         标准弯距组合：顶端弯距Mr1=", f(mk1, 2), "+", f(mr, 2), "=",
                   f(mr1, 2), "kN.m");
            r.line(69, "                       底端弯距Mr2=", f(mk2, 2), "+", t(mr), "=", f(mr2, 2),
                   "kN.m");
        } else if (storey == 1) {
            ho = ho1, hoText = t(ho1);
            mr = qe * L1 * L1 / 8;
            mr2 = mr + mk1;
            r.line(67, "         人防弯距Mr=qe×L" + sup2 + "/8=", t(qe), "×", f(L1, 2),
                   sup2 + "/8=", f(mr, 2), "kN.m");
            r.line(68, "         标准弯距组合：顶端弯距Mr1=0");
            r.line(69, "                       底端弯距Mr2=", f(mk1, 2), "+", f(mr, 2), "=",
                   f(mr2, 2), "kN.m");
        }
        const double root = ho * ho - 1000000 * mr2 * 2 / alpha1 / fcr / 1000;
        double x = 0;
        if (root >= 0) {
            reportCover.setVisible(false);
            x = ho - std::sqrt(root);
        } else {
            message("请加大墙厚", "侧墙厚度不够");
            reportCover.setVisible(true);
        }
        const double asr = single(x * 1000 * fcr / fyr);
        airSteel.setText(f(asr, 0));
        const bool section = storey == 1 || storey == 2;
        airRatio.setText(
            f(section ? checkedDiv(0.1 * asr, ho, "人防计算截面有效高度ho不能为0") : 0, 2));

        r.line(63, "      5、人防计算：");
        r.line(64, "         本工程负", airStorey.text(),
               "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=", t(qe),
               "kN/m" + sup2);
        r.line(65, "         材料调整：混凝土fcr=1.5×", t(fc), "=", t(fcr),
               "N/mm" + sup2 + "，钢筋抗拉强度为", t(factor), "×", t(fy), "=", t(fyr),
               "N/mm" + sup2);
        r.line(66, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(70, "         受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fcr/b)");
        r.line(71, "                    =", hoText, "-√( ", hoText, sup2 + "- 2×", f(mr2, 2),
               "×1000000/", t(alpha1), "/", t(fcr), "/1000)=", f(x, 2), "mm<ξb×ho=", f(xib * ho, 2),
               "mm");
        r.line(72, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(73, "                     =", t(alpha1), "×", t(fcr), "×1000×", f(x, 2), "/", t(fyr),
               "=", f(asr, 0), "mm" + sup2);
        r.line(74, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }

    // 16. Report.
    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
    r.line(3, "条件：1、土质参数：容重γ=", t(g), "kN/mm" + sup3 + "，浮容重γ` = ", t(gb),
           "kN/mm" + sup3 + "，静止土压力系数Ko=", f(ko, 2));
    if (first)
        r.append(3, "，设防水位标高H3=-", depthH3.text(), "mm；(在负一层)");
    else
        r.append(3, "，设防水位标高H4=-", depthH4.text(), "mm；(在负二层)");
    r.line(4, "      2、地下室参数：覆土层厚h1=", f(h1, 2), "mm，地下一层层高L1=", f(L1, 2),
           "mm，地下二层层高L2=", f(L2, 2), "mm；");
    r.line(5, "                     地面堆载p=", t(p),
           "kN/mm" + sup2 + "，侧壁厚度：地下一层d1=", t(d1), "mm；地下二层d2=", t(d2), "mm；");
    r.line(6, "                     临水面保护层为", t(c), "mm；");
    r.line(7, "      3、材料参数：混凝土强度等级为C", t(n), "，fc=", t(fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", t(fy), "N/mm" + sup2 + "；");
    r.line(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(10, "         堆载折算为土压力   q1=Ko×p=", f(ko, 2), "×", t(p), "=", f(q1, 2),
           "kN/mm" + sup2);
    if (first) {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=", f(ko, 2), "×", t(g), "×",
               t(h1 + h2), "=", f(q2, 2), "kN/mm" + sup2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=", f(ko, 2), "×", t(gb), "×",
               t(h3 + h4), "=", f(q3, 2), "kN/mm" + sup2);
        r.line(13, "         水压力             q4=γw×(h3 + h4)=10×", t(h3 + h4), "=", f(q4, 2),
               "kN/mm" + sup2);
    } else {
        r.line(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=", f(ko, 2), "×", t(g), "×",
               t(h1 + h2 + h3), "=", f(q2, 2), "kN/mm" + sup2);
        r.line(12, "         地下水位以下土压力 q3=Ko×γ`×h4=", f(ko, 2), "×", t(gb), "×", t(h4),
               "=", f(q3, 2), "kN/mm" + sup2);
        r.line(13, "         水压力             q4=γw×h4=10×", t(h4), "=", f(q4, 2),
               "kN/mm" + sup2);
    }
    r.line(14, "         qC=q1+Ko×γ×h1=", f(qC, 2), "kN/mm" + sup2);
    if (first)
        r.line(15, "         qB=q1+q2+ko×γ`×h3+γw×h3=", f(qB, 2), "kN/mm" + sup2);
    else
        r.line(15, "         qB=q1+Ko×γ×(h1+h2)=", f(qB, 2), "kN/mm" + sup2);
    r.line(16, "         qA=q1+q2+q3+q4=", f(qA, 2), "kN/mm" + sup2);
    r.line(18, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
    r.line(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
    r.line(20, "         Mcb=0；        ");
    r.line(21, "         Mbc=1.35×(7×qC+8×qB)×L1" + sup2 + "/120=", f(mbc, 2), " kN.m ");
    r.line(22, "         Mba=1.35×qB×L2" + sup2 + "/12=", f(mba, 2), " kN.m ");
    r.line(23, "         Mab=1.35×(qA-qB)×L2" + sup2 + "/20+Mba=", f(mab, 2), " kN.m ");
    r.line(24, "         弯距分配：");
    r.line(25, "                       C点：              B点：                     A点：");
    r.line(26, "         截面：              1000×", t(d1), "                 1000×", t(d2));
    r.line(27, "         线刚度i=I/L：       ", f(i1, 2), "   " + sup6Stiffness + "             ",
           f(i2, 2));
    r.line(28, "         分配系数μ：                 ", f(muBC, 2), "；", f(muBA, 2),
           "；                  0");
    r.line(29, "         固端弯距：                 -", f(mbc, 2), "；+", f(mba, 2),
           "；               -", f(mab, 2));
    r.line(30, "         开始分配：                  -", f(distBC, 2), "；-", f(distBA, 2),
           "                   0");
    r.line(31, "                                         0；0                      -",
           f(carryA, 2));
    r.line(32, "         支座弯距：              ∑=-", f(MB, 2), "；∑=", f(mba - distBA, 2),
           "            ∑=-", f(MA, 2));
    r.line(33, "      3、强度计算：");
    r.line(34, "         支座调幅后mb=", f(mu, 2), "×", f(MB, 2), "=", f(mb, 2),
           " kN.m；ma=", f(mu, 2), "×", f(MA, 2), "=", f(ma, 2), " kN.m");
    r.line(35, "         根据规范公式7.1.4：   ξb=β÷{1+", t(fy), "÷[20000×(0.0033-<", t(n),
           "-50>×100000)]}=", f(xib, 4));
    r.line(36, "         根据规范公式7.2.1-1：受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fc/b)");
    r.line(37, "         x1=", t(ho1), "-√( ", t(ho1), sup2 + "- 2×", f(mb, 0), "×1000000/1.0/",
           t(fc), "/1000)=", f(x1, 2), "mm<ξb×ho=", f(xib * ho1, 2), "mm");
    r.line(38, "         x2=", s(ho2), "-√( ", s(ho2), sup2 + "- 2×", f(ma, 0), "×1000000/1.0/",
           t(fc), "/1000)=", f(x2, 2), "mm<ξb×ho=", f(xib * ho2, 2), "mm");
    r.line(39, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");
    r.line(40, "         As1=", t(alpha1), " ×", t(fc), "×1000×", f(x1, 2), "/", t(fy), "=",
           f(as1, 0), "mm" + sup2);
    r.line(41, "         As2=", t(alpha1), "×", t(fc), "×1000×", f(x2, 2), "/", t(fy), "=",
           f(as2, 0), "mm" + sup2);
    r.line(42, "      4、裂缝计算：");
    r.line(43, "         弯距标准值：Mk1=", f(MB, 0), "/1.35=", f(mk1, 0), "kN.m ； Mk2=", f(MA, 0),
           "/1.35=", f(mk2, 0), "kN.m");
    r.line(44, "         实配钢筋为：负一层" + bar, barDiameter1.text(), "@", barSpacing1.text(),
           "钢筋面积As1=", f(asp1, 0), "mm" + sup2);
    r.line(45, "         实配钢筋为：负二层" + bar, barDiameter2.text(), "@", barSpacing2.text(),
           "钢筋面积As2=", f(asp2, 0), "mm" + sup2);
    r.line(46, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
    r.line(47, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000");
    r.line(48, "         对矩形截面的受弯构件：Ate=0.5×b×h");
    r.line(49, "                     负一层： Ate1=0.5×1000×", t(d1), "=", t(cr1.ate), "mm" + sup2);
    r.line(50, "                     负二层： Ate2=0.5×1000×", t(d2), "=", t(cr2.ate), "mm" + sup2);
    r.line(51, "                     负一层： ρte1=As1/Ate1=", f(asp1, 0), "/", t(cr1.ate), "=",
           f(cr1.rhoteRaw, 4));
    r.line(52, "                     负二层： ρte2=As2/Ate2=", f(asp2, 0), "/", t(cr2.ate), "=",
           f(cr2.rhoteRaw, 4));
    if (cr1.floored || cr2.floored)
        r.line(53, "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
    r.line(54, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
    r.line(55, "                     负一层： σsk1=", f(mk1, 0), "×1000000/(0.87×", t(ho1), "×",
           f(asp1, 0), ")=", f(cr1.sigmask, 0), "N/mm" + sup2);
    r.line(56, "                     负二层： σsk2=", f(mk2, 0), "×1000000/(0.87×", s(ho2), "×",
           f(asp2, 0), ")=", f(cr2.sigmask, 0), "N/mm" + sup2);
    r.line(57, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
    r.line(58, "                     负一层：   ψ1=1.1-0.65×", t(ftk), "/", f(cr1.rhote, 2), "/",
           f(cr1.sigmask, 0), "/", "=", f(cr1.psi, 4));
    r.line(59, "                     负二层：   ψ2=1.1-0.65×", t(ftk), "/", f(cr2.rhote, 2), "/",
           f(cr2.sigmask, 0), "/", "=", f(cr2.psi, 4));
    r.line(60, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
    r.line(61, "                     负一层：ωmax1=2.1×", f(cr1.psi, 4), "×", f(cr1.sigmask, 0),
           "×(1.9×", t(c), "+0.08×", t(deq1), "/", f(cr1.rhote, 2), ")/200000=", f(cr1.omega, 2),
           "mm");
    r.line(62, "                     负二层：ωmax2=2.1×", f(cr2.psi, 4), "×", f(cr2.sigmask, 0),
           "×(1.9×", t(c), "+0.08×", t(deq2), "/", f(cr2.rhote, 2), ")/200000=", f(cr2.omega, 2),
           "mm");
    report.setText(r.text());

    // 17. Elevations last: the report is withdrawn, the result fields stay.
    if (h1 < 0 || h2 < 0 || h3 < 0 || h4 < 0) {
        message("标高输入不对,", "请按图示输入");
        report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form2)

} // namespace daimo
