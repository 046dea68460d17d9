#include "basement/form2.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "app/verdict.h"

namespace daimo {
namespace {

const VerdictLook verdictLook = VerdictLook().fore(colors::black, colors::failRed);

} // namespace

Form2::Form2() : Page("Form2") {
    report.setText("计算书");
    reportCover.setVisible(false);
    drawingSecond.setVisible(false);
    calc.setBackColor(colors::buttonGreen);
    calc.setFontSize(18);
    calc.size(72, 40);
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
                           row({airSteelLabel, airSteel}),
                           row({airRatioLabel, airRatio, airRatioUnit}),
                       }),
                framed(waterFrame, {row({"设防水位：", waterStorey})}),
                framed(soilFrame,
                       {
                           row({"容重γ=", gamma, "kN/m" + sup3 + "；浮容重γ`=", gammaBuoyant,
                                "kN/m" + sup3 + "；"}),
                           row({"土侧压力系数Ko=", earthKo}),
                       }),
                stretch(),
            }),
            column({
                framed(
                    wallFrame,
                    {
                        row({"H1=", levelH1, "m；H2=-", depthH2, "m；"}),
                        row({"H3=-", depthH3, "m；H4=-", depthH4, "m"}),
                        row({"H5=-", depthH5, "m；d1=", thickness1, "mm；d2=", thickness2, "mm；"}),
                        row({"保护层厚度C=", cover, "mm；；地面堆载p=", surcharge, "kN/m" + sup2}),
                        row({psiQCaption, psiQ}),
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
                           row({"一层" + bar, barDiameter1, "@", barSpacing1,
                                "钢筋面积As1=", providedAs1, "mm" + sup2 + "；"}),
                           row({"配筋率ρ1=", ratio1, "%", "裂缝宽度ω1=", crack1, "mm；", verdict1}),
                           row({"二层" + bar, barDiameter2, "@", barSpacing2,
                                "钢筋面积As2=", providedAs2, "mm" + sup2 + "；"}),
                           row({"配筋率ρ2=", ratio2, "%", "裂缝宽度ω2=", crack2, "mm；", verdict2}),
                       }),
                row({calc}),
                stretch(),
            }),
        }),
        stack({report, reportCover}),
    }));
    // Read only by the current edition: not on the 2002 page.
    psiQ.size(52);
    for (Control* c : {static_cast<Control*>(&psiQCaption), static_cast<Control*>(&psiQ)}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
}

void Form2::chooseWaterLevel() {
    const std::string& level = waterStorey.text();
    if (level == form2::firstStorey) {
        drawingFirst.setVisible(true);
        drawingSecond.setVisible(false);
    } else if (level == form2::secondStorey) {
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

Form2Inputs Form2::readInputs() const {
    Form2Inputs in;
    in.g = valOf(gamma.text());
    in.gb = valOf(gammaBuoyant.text());
    in.ko = valOf(earthKo.text());
    in.h1Level = valOf(levelH1.text());
    in.h2Depth = valOf(depthH2.text());
    in.h3Depth = valOf(depthH3.text());
    in.h4Depth = valOf(depthH4.text());
    in.h5Depth = valOf(depthH5.text());
    in.d1 = valOf(thickness1.text());
    in.d2 = valOf(thickness2.text());
    in.c = valOf(cover.text());
    in.p = valOf(surcharge.text());
    in.psiQ = valOf(psiQ.text());
    in.n = valOf(grade.text());
    in.fy = valOf(steelFy.text());
    in.mu = single(valOf(redistribution.text()));
    in.air = airDefence.checked();
    in.waterStorey = waterStorey.text();
    in.barDiameter1Text = barDiameter1.text();
    in.barSpacing1Text = barSpacing1.text();
    in.barDiameter2Text = barDiameter2.text();
    in.barSpacing2Text = barSpacing2.text();
    in.airLoadText = airLoad.text();
    in.airStoreyText = airStorey.text();
    in.depthH3Text = depthH3.text();
    in.depthH4Text = depthH4.text();
    in.edition = effectiveEdition();
    return in;
}

void Form2::calculate() {
    const Form2Inputs in = readInputs();
    Notices said;
    const Form2Results out = runCalculation(said, [&] { return form2Calculate(in, said); });
    requiredAs1.setText(numText(out.as1));
    requiredAs2.setText(numText(out.as2));
    providedAs1.setText(numText(out.asp1));
    providedAs2.setText(singleText(out.asp2));
    ratio1.setText(formatNumber(out.ratio1, 2));
    ratio2.setText(formatNumber(out.ratio2, 2));
    crack1.setText(formatNumber(out.omega1, 2));
    crack2.setText(formatNumber(out.omega2, 2));
    // The air-defence storey also needs the minimum steel under blast load.
    showVerdict(verdict1, out.ok1 && !(in.air && out.storey == 1 && !out.airMin.ok), verdictLook);
    showVerdict(verdict2, out.ok2 && !(in.air && out.storey == 2 && !out.airMin.ok), verdictLook);
    if (in.air) {
        reportCover.setVisible(out.airThin);
        airSteel.setText(formatNumber(out.asr, 0));
        airRatio.setText(formatNumber(out.airRatio, 2));
    }
    report.setText(out.badLevels ? "" : form2Report(in, out));
    show(said);
}

DAIMO_REGISTER_PAGE(Form2)

} // namespace daimo
