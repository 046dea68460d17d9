#include "basement/form3.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb buttonGreen{0, 192, 0};
constexpr Rgb lockedGrey{128, 128, 128}; // the greyed text stays legible on it

// The verdict judges the width as shown, read back from its two-decimal text.
std::string verdictOf(const std::string& shown) {
    auto width = toNumber(shown);
    if (!width) cannotProceed("裂缝宽度过大，无法判断，请检查实配钢筋", "裂缝宽度");
    return *width <= gb50010_2002::crackLimit ? "满足要求" : "不满足要求";
}

// Compression zone of the air-defence section: the moment enters with a fixed factor 0.8.
double airZone(double ho, double m, double fcr) {
    const double root =
        checkedSqrt(ho * ho - 2 * 0.8 * m * 1000000 / 1 / fcr / 1000, "人防弯矩过大，请加大墙厚");
    return ho - root;
}

} // namespace

Form3::Form3() : Page("Form3") {
    for (TextBox* r : {&providedAs1, &ratio1, &crack1, &verdict1, &providedAs2, &ratio2, &crack2,
                       &verdict2, &providedAs3, &ratio3, &crack3, &verdict3, &airSteelTop,
                       &airRatioTop, &airSteelBottom, &airRatioBottom})
        r->setBackColor(resultGreen);
    waterHead.setBackColor(lockedGrey);
    waterHead.setEnabled(false);
    waterHead.setLocked(true);
    report.setText("计算书");
    calc.setBackColor(buttonGreen);
    calc.setFontSize(18);
    calc.size(72, 220);
    chooseAirDefence();

    for (TextBox* box :
         {&gamma,          &gammaBuoyant,   &earthKo,       &soilCover,    &storey1,
          &storey2,        &storey3,        &thickness1,    &thickness2,   &thickness3,
          &waterDepth,     &waterHead,      &surcharge,     &grade,        &steelFy,
          &redistribution, &barDiameter1,   &barSpacing1,   &barDiameter2, &barSpacing2,
          &barDiameter3,   &barSpacing3,    &airLoad,       &ratio1,       &ratio2,
          &ratio3,         &crack1,         &crack2,        &crack3,       &airSteelTop,
          &airRatioTop,    &airSteelBottom, &airRatioBottom})
        box->size(52);
    airStorey.size(32);
    grade.size(32); // two digits of the grade
    for (TextBox* box : {&providedAs1, &providedAs2, &providedAs3}) box->size(120);
    for (TextBox* box : {&verdict1, &verdict2, &verdict3}) box->size(88);

    auto bars = [](const char* storey, TextBox& dia, TextBox& spacing, TextBox& area,
                   TextBox& ratio, const char* n, TextBox& crack, TextBox& verdict) {
        return column({
            row({std::string(storey) + bar, dia, "@", spacing}),
            row({std::string("钢筋面积As") + n + "=", area, "mm" + sup2 + "；"}),
            row({std::string("配筋率ρ") + n + "=", ratio, "%"}),
            row({"裂缝宽度=", crack, "mm；", verdict}),
        });
    };

    setLayout(column({
        row({
            column({
                drawing,
                framed(
                    airFrame,
                    {
                        row({airDefence, ordinary}),
                        row({airStoreyLabel, airStorey, airStoreyText}),
                        row({airLoadLabel, airLoad, airLoadUnit}),
                        row({airTopLabel, airSteelTop, airTopRatioLabel, airRatioTop, airTopUnit}),
                        row({airBottomLabel, airSteelBottom, airBottomRatioLabel, airRatioBottom,
                             airBottomUnit}),
                        row({minimumRatio}),
                    }),
                stretch(),
            }),
            framed(inputFrame,
                   {
                       framed(soilFrame,
                              {
                                  row({"容重γ=", gamma, "kN/m" + sup3 + "；浮容重γ`=", gammaBuoyant,
                                       "kN/m" + sup3 + "；"}),
                                  row({"土侧压力系数Ko=", earthKo}),
                              }),
                       framed(wallFrame,
                              {
                                  row({"Lo=", soilCover, "mm；L1=", storey1, "mm；"}),
                                  row({"L2=", storey2, "mm；L3=", storey3, "mm；"}),
                                  row({"d1=", thickness1, "mm；d2=", thickness2,
                                       "mm；d3=", thickness3, "mm；"}),
                                  row({"H1=", waterDepth, "mm；H2=", waterHead, "mm；"}),
                                  row({"地面堆载p=", surcharge, "kN/m" + sup2}),
                              }),
                       framed(materialFrame,
                              {
                                  row({"混凝土强度等级为C", grade, "；钢筋抗拉强度fy=", steelFy,
                                       "N/mm" + sup2}),
                                  row({"强度计算时弯矩调幅系数=", redistribution}),
                              }),
                       framed(barsFrame,
                              {
                                  bars("一层", barDiameter1, barSpacing1, providedAs1, ratio1, "1",
                                       crack1, verdict1),
                                  bars("二层", barDiameter2, barSpacing2, providedAs2, ratio2, "2",
                                       crack2, verdict2),
                                  bars("三层", barDiameter3, barSpacing3, providedAs3, ratio3, "3",
                                       crack3, verdict3),
                              }),
                       stretch(),
                   }),
        }),
        row({report, calc}),
    }));
}

void Form3::chooseAirDefence() {
    const bool on = airDefence.checked();
    for (Control* c : std::initializer_list<Control*>{
             &airStoreyLabel, &airStorey, &airStoreyText, &airLoadLabel, &airLoad, &airLoadUnit,
             &airTopLabel, &airSteelTop, &airTopRatioLabel, &airRatioTop, &airTopUnit,
             &airBottomLabel, &airSteelBottom, &airBottomRatioLabel, &airRatioBottom,
             &airBottomUnit, &minimumRatio})
        c->setEnabled(on);
}

void Form3::calculate() {
    Result v;
    // 1. Fields, lengths in mm; H2 is the depth of water over the base slab.
    v.g = valOf(gamma.text());
    v.gb = valOf(gammaBuoyant.text());
    v.ko = valOf(earthKo.text());
    v.lo = valOf(soilCover.text());
    v.l1 = valOf(storey1.text());
    v.l2 = valOf(storey2.text());
    v.l3 = valOf(storey3.text());
    v.h1 = valOf(waterDepth.text());
    v.p = valOf(surcharge.text());
    v.fy = valOf(steelFy.text());
    v.mu = single(valOf(redistribution.text()));
    v.h2 = v.lo + v.l1 + v.l2 + v.l3 - v.h1;
    waterHead.setText(numText(v.h2));
    if (v.mu > 1) message("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");

    // 2. Concrete, C20 to C60; α1 = 1 and β1 = 0.8 throughout.
    auto gradeNumber = toNumber(grade.text());
    if (!gradeNumber) cannotProceed("混凝土强度等级应为一个数，如30", "混凝土强度等级输入有误");
    auto concrete = gb50010_2002::concreteTable(*gradeNumber);
    if (!concrete || *gradeNumber < 20 || *gradeNumber > 60)
        cannotProceed("混凝土强度等级应为C20～C60之一", "混凝土强度等级输入有误");
    v.grade = *gradeNumber;
    v.fc = concrete->fc;
    v.ftk = concrete->ftk;
    if (v.grade == 30 || v.grade == 35)
        minimumRatio.setCaption("受弯构件最小配筋率为0.25%");
    else if (v.grade >= 40)
        minimumRatio.setCaption("受弯构件最小配筋率为0.3%");

    // 3. Storey holding the design water level.
    if (v.h1 >= v.lo + v.l1 + v.l2)
        v.waterCase = 3;
    else if (v.h1 >= v.lo + v.l1)
        v.waterCase = 2;
    else
        v.waterCase = 1;

    // 4. Pressures at D, C, B and A, kN/m².
    const double ko = v.ko, g = v.g, gb = v.gb, lo = v.lo, l1 = v.l1, l2 = v.l2, h1 = v.h1,
                 h2 = v.h2;
    v.q1 = ko * v.p;
    v.q2 = 0.001 * ko * g * h1;
    v.q3 = 0.001 * ko * gb * h2;
    v.q4 = 0.001 * 10 * h2;
    v.qD = v.q1 + 0.001 * ko * g * lo;
    v.qA = v.q1 + v.q2 + v.q3 + v.q4;
    const double wet = ko * gb + 10; // buoyant earth and water below the water level
    switch (v.waterCase) {
    case 1:
        v.qC = v.q1 + v.q2 + 0.001 * wet * (lo + l1 - h1);
        v.qB = v.q1 + v.q2 + 0.001 * wet * (lo + l1 + l2 - h1);
        break;
    case 2:
        v.qC = v.q1 + 0.001 * ko * g * (lo + l1);
        v.qB = v.q1 + v.q2 + 0.001 * wet * (h2 - v.l3);
        break;
    default:
        v.qC = v.q1 + 0.001 * ko * g * (lo + l1);
        v.qB = v.q1 + 0.001 * ko * g * (lo + l1 + l2) + 0.001 * wet * h2;
    }

    // 5. Fixed-end moments, factor 1.2, spans in m.
    const double s1 = 0.001 * l1, s2 = 0.001 * l2, s3 = 0.001 * v.l3;
    v.mcd = 1.2 * (7 * v.qD + 8 * v.qC) * s1 * s1 / 120;
    if (v.waterCase == 1) {
        v.mcb = 1.2 * v.qC * s2 * s2 / 12 + 1.2 * (v.qB - v.qC) * s2 * s2 / 30;
        v.mbc = 1.2 * v.qC * s2 * s2 / 12 + 1.2 * (v.qB - v.qC) * s2 * s2 / 20;
        v.mba = 1.2 * v.qB * s3 * s3 / 12 + 1.2 * (v.qA - v.qB) * s3 * s3 / 30;
        v.mab = 1.2 * v.qB * s3 * s3 / 12 + 1.2 * (v.qA - v.qB) * s3 * s3 / 20;
    } else {
        v.mcb = 1.2 * v.qC * s2 * s2 / 12;
        v.mbc = 1.2 * (v.qB - v.qC) * s2 * s2 / 20 + v.mcb;
        v.mba = 1.2 * v.qB * s3 * s3 / 12;
        v.mab = 1.2 * (v.qA - v.qB) * s3 * s3 / 20 + v.mba;
    }

    // 6. Line stiffnesses (L in mm) and distribution factors at C and B.
    Storey& st1 = v.storeys[0];
    Storey& st2 = v.storeys[1];
    Storey& st3 = v.storeys[2];
    st1.d = valOf(thickness1.text());
    st2.d = valOf(thickness2.text());
    st3.d = valOf(thickness3.text());
    v.i1 = checkedDiv(0.001 * st1.d * st1.d * st1.d, 12 * l1, "地下一层层高L1不能为0");
    v.i2 = checkedDiv(0.001 * st2.d * st2.d * st2.d, 12 * l2, "地下二层层高L2不能为0");
    v.i3 = checkedDiv(0.001 * st3.d * st3.d * st3.d, 12 * v.l3, "地下三层层高L3不能为0");
    const char* noStiffness = "线刚度之和为0，请检查墙厚和层高";
    if (v.waterCase == 1) {
        const double sum = 3 * v.i1 + 4 * v.i2;
        v.muCD = checkedDiv(3 * v.i1, sum, noStiffness);
        v.muCB = checkedDiv(4 * v.i2, sum, noStiffness);
    } else {
        v.muCD = checkedDiv(v.i1, v.i1 + v.i2, noStiffness);
        v.muCB = checkedDiv(v.i2, v.i1 + v.i2, noStiffness);
    }
    v.muBC = checkedDiv(v.i2, v.i2 + v.i3, noStiffness);
    v.muBA = single(v.i3 / (v.i2 + v.i3));

    // 7. Three cycles of distribution and carry-over, as the report's table writes them.
    const double muCD = v.muCD, muCB = v.muCB, muBC = v.muBC, muBA = v.muBA;
    const double dC = v.mcb - v.mcd, dB = v.mba - v.mbc;
    auto& dist = v.distributed;
    auto& carry = v.carried;
    dist[0] = {muCD * dC, muCB * dC, muBC * dB, muBA * dB};
    carry[0] = {muBC * dB / 2, muCB * dC / 2, muBA * dB / 2};
    dist[1] = {muCD * carry[0][0], muCB * carry[0][0], muBC * muCB * dC / 2, muBA * muCB * dC / 2};
    carry[1] = {muBC * muCB * dC / 4, muCB * muBC * dB / 4, muBA * muCB * dC / 4};
    dist[2] = {muCD * carry[1][0], muCB * carry[1][0], muBC * carry[1][1], muBA * carry[1][1]};
    carry[2] = {muBC * muCB * muBC * dB / 8, muCB * muBC * muCB * dC / 8,
                muBA * muCB * muBC * dB / 8};
    v.endCD = -v.mcd - dist[0][0] + dist[1][0] - dist[2][0];
    v.endCB =
        v.mcb - dist[0][1] - carry[0][0] + dist[1][1] + carry[1][0] - dist[2][1] - carry[2][0];
    v.endBC =
        -v.mbc - dist[0][2] - carry[0][1] + dist[1][2] + carry[1][1] - dist[2][2] - carry[2][1];
    v.endBA = v.mba - dist[0][3] + dist[1][3] - dist[2][3];
    v.endAB = -v.mab - carry[0][2] + carry[1][2] - carry[2][2];

    // 8.-10. Support moments, redistributed, and the steel at each storey's bottom support.
    v.mc = v.endCB;
    v.mb = v.endBA;
    v.ma = -v.endAB;
    st1.m = v.mu * v.mc;
    st2.m = v.mu * v.mb;
    st3.m = v.mu * v.ma;
    v.xib = gb50010_2002::limitCompressionRatio(0.8, v.fy, v.grade, 200000, gb50010_2002::Strain::Uncapped);
    const char* thin[] = {"负一层侧墙厚度不够，请加大墙厚d1", "负二层侧墙厚度不够，请加大墙厚d2",
                          "负三层侧墙厚度不够，请加大墙厚d3"};
    for (int k = 0; k < 3; ++k) {
        Storey& st = v.storeys[static_cast<std::size_t>(k)];
        st.ho = st.d - 50;
        auto flex = gb50010_2002::rectFlexure(st.m, st.ho, v.fc, 1, 1000, v.fy);
        if (!flex) cannotProceed(thin[k], "侧墙厚度不够");
        st.x = flex->x;
    }
    st3.x = single(st3.x);
    for (Storey& st : v.storeys) st.as = checkedDiv(v.fc * 1000 * st.x, v.fy, "钢筋强度fy不能为0");

    // 11.-14. Bars provided, crack widths under Mk = M / 1.2 (cover 50), verdicts as shown.
    st1.mk = v.mc / 1.2;
    st2.mk = v.mb / 1.2;
    st3.mk = v.ma / 1.2;
    TextBox* const diameters[] = {&barDiameter1, &barDiameter2, &barDiameter3};
    TextBox* const spacings[] = {&barSpacing1, &barSpacing2, &barSpacing3};
    TextBox* const areas[] = {&providedAs1, &providedAs2, &providedAs3};
    TextBox* const ratios[] = {&ratio1, &ratio2, &ratio3};
    TextBox* const cracks[] = {&crack1, &crack2, &crack3};
    TextBox* const verdicts[] = {&verdict1, &verdict2, &verdict3};
    for (std::size_t k = 0; k < 3; ++k) {
        Storey& st = v.storeys[k];
        st.deq = valOf(diameters[k]->text());
        st.asp = gb50010_2002::barAreaPerMetre(st.deq, valOf(spacings[k]->text()));
        areas[k]->setText(numText(st.asp));
        ratios[k]->setText(formatNumber(gb50010_2002::reinforcementRatio(st.asp, st.ho), 2));
    }
    st3.deq = single(st3.deq);
    for (std::size_t k = 0; k < 3; ++k) {
        Storey& st = v.storeys[k];
        st.crack = gb50010_2002::crackWidth(st.mk, st.asp, st.d, st.ho, v.ftk, st.deq,
                                      gb50010_2002::Cover::Fifty, 0, gb50010_2002::PsiFloor::Floor);
        if (st.crack.rhote == 0.01) v.rhoteNote = true;
    }
    st3.crack.omega = single(st3.crack.omega);
    for (std::size_t k = 0; k < 3; ++k) {
        cracks[k]->setText(formatNumber(v.storeys[k].crack.omega, 2));
        verdicts[k]->setText(verdictOf(cracks[k]->text()));
    }

    // 15. Air-defence check of one storey (grade-6 basement), top and bottom of its span.
    v.air = airDefence.checked();
    if (v.air) {
        v.qe = valOf(airLoad.text());
        v.fcr = 1.5 * v.fc;
        const double fy = valOf(steelFy.text());
        if (fy == 300)
            v.factor = 1.35;
        else if (fy == 360)
            v.factor = 1.2;
        else
            cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        v.fyr = v.factor * fy;
        const double storey = valOf(airStorey.text());
        v.airStorey = storey == 1 ? 1 : storey == 2 ? 2 : storey == 3 ? 3 : 0;
        if (v.airStorey == 3) {
            v.span = v.l3;
            v.mr = v.qe * v.l3 * v.l3 * 0.000001 / 12;
            v.mr1 = v.mb / 1.2 + v.mr;
            v.mr2 = v.ma / 1.2 + v.mr;
        } else if (v.airStorey == 2) {
            v.span = v.l2;
            v.mr = v.qe * v.l2 * v.l2 * 0.000001 / 12;
            v.mr1 = v.mc / 1.2 + v.mr;
            v.mr2 = v.mb / 1.2 + v.mr;
        } else if (v.airStorey == 1) {
            v.span = v.l1;
            v.mr = v.qe * v.l1 * v.l1 * 0.000001 / 8;
            v.mr1 = 0;
            v.mr2 = v.mc / 1.2 + v.mr;
        }
        // Another storey number has no section: moments, x and steel stay 0.
        if (v.airStorey != 0) {
            v.airHo = v.storeys[static_cast<std::size_t>(v.airStorey - 1)].d - 50;
            v.x1 = airZone(v.airHo, v.mr1, v.fcr);
            v.x2 = single(airZone(v.airHo, v.mr2, v.fcr));
        }
        v.asr1 = checkedDiv(v.fcr * 1000 * v.x1, v.fyr, "人防钢筋强度fyr不能为0");
        v.asr2 = checkedDiv(v.fcr * 1000 * v.x2, v.fyr, "人防钢筋强度fyr不能为0");
        auto airRatio = [&](double asr) {
            if (v.airStorey == 0) return 0.0;
            return checkedDiv(0.1 * asr, v.airHo, "人防计算截面有效高度ho不能为0");
        };
        airSteelTop.setText(formatNumber(v.asr1, 0));
        airRatioTop.setText(formatNumber(airRatio(v.asr1), 2));
        airSteelBottom.setText(formatNumber(v.asr2, 0));
        airRatioBottom.setText(formatNumber(airRatio(v.asr2), 2));
    }

    // 16. Report.
    report.setText(buildReport(v));
}

DAIMO_REGISTER_PAGE(Form3)

} // namespace daimo
