#include "basement/form3.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "app/verdict.h"

namespace daimo {

Form3::Form3() : Page("Form3") {
    grade.reads(Reads::OwnCheck);         // the grade's own message when it is no number
    waterHead.setBackColor(colors::grey); // the greyed text stays legible on it
    waterHead.setEnabled(false);
    waterHead.setLocked(true);
    report.setText("计算书");
    calc.setBackColor(colors::buttonGreen);
    calc.setFontSize(18);
    calc.size(72, 40);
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
    airStoreyText.size(180);
    for (TextBox* box :
         {&barDiameter1, &barSpacing1, &barDiameter2, &barSpacing2, &barDiameter3, &barSpacing3})
        box->size(44);
    grade.size(32); // two digits of the grade
    for (TextBox* box : {&providedAs1, &providedAs2, &providedAs3}) box->size(120);
    for (TextBox* box : {&verdict1, &verdict2, &verdict3}) box->size(88);

    auto bars = [](const char* storey, TextBox& dia, TextBox& spacing, TextBox& area,
                   TextBox& ratio, const char* n, TextBox& crack, TextBox& verdict) {
        return column({
            row({std::string(storey) + bar, dia, "@", spacing, std::string("钢筋面积As") + n + "=",
                 area, "mm" + sup2 + "；"}),
            row({std::string("配筋率ρ") + n + "=", ratio, "%", "裂缝宽度=", crack, "mm；",
                 verdict}),
        });
    };

    setLayout(column({
        row({
            column({
                drawing,
                framed(airFrame,
                       {
                           row({airDefence, ordinary}),
                           row({airStoreyLabel, airStorey, airStoreyText}),
                           row({airLoadLabel, airLoad, airLoadUnit}),
                           row({airTopLabel, airSteelTop}),
                           row({airTopRatioLabel, airRatioTop, airTopUnit}),
                           row({airBottomLabel, airSteelBottom}),
                           row({airBottomRatioLabel, airRatioBottom, airBottomUnit}),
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
                                  row({"土侧压力系数Ko=", earthKo, psiQCaption, psiQ}),
                              }),
                       framed(wallFrame,
                              {
                                  row({
                                      column({row({"Lo=", soilCover, "mm；"}),
                                              row({"L1=", storey1, "mm；"}),
                                              row({"L2=", storey2, "mm；"}),
                                              row({"L3=", storey3, "mm；"})}),
                                      column({row({"d1=", thickness1, "mm；"}),
                                              row({"d2=", thickness2, "mm；"}),
                                              row({"d3=", thickness3, "mm；"})}),
                                      column({row({"H1=", waterDepth, "mm；"}),
                                              row({"H2=", waterHead, "mm；"}),
                                              row({"地面堆载p=", surcharge, "kN/m" + sup2})}),
                                  }),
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
            calc,
        }),
        report,
    }));
    // Read only by the current edition: not on the 2002 page.
    psiQ.size(52);
    for (Control* c : {static_cast<Control*>(&psiQCaption), static_cast<Control*>(&psiQ)}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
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

Form3Inputs Form3::readInputs() const {
    Form3Inputs in;
    in.g = valOf(gamma.text());
    in.gb = valOf(gammaBuoyant.text());
    in.ko = valOf(earthKo.text());
    in.lo = valOf(soilCover.text());
    in.l1 = valOf(storey1.text());
    in.l2 = valOf(storey2.text());
    in.l3 = valOf(storey3.text());
    in.h1 = valOf(waterDepth.text());
    in.p = valOf(surcharge.text());
    in.psiQ = valOf(psiQ.text());
    in.fy = valOf(steelFy.text());
    in.mu = single(valOf(redistribution.text()));
    in.air = airDefence.checked();
    in.gradeText = grade.text();
    in.thicknessText = {thickness1.text(), thickness2.text(), thickness3.text()};
    in.barDiameterText = {barDiameter1.text(), barDiameter2.text(), barDiameter3.text()};
    in.barSpacingText = {barSpacing1.text(), barSpacing2.text(), barSpacing3.text()};
    in.airLoadText = airLoad.text();
    in.airStoreyText = airStorey.text();
    in.edition = effectiveEdition();
    return in;
}

void Form3::calculate() {
    const Form3Inputs in = readInputs();
    Notices said;
    const Form3Results out = runCalculation(said, [&] { return form3Calculate(in, said); });
    waterHead.setText(numText(out.h2));
    if (!out.minimumRatio.empty()) minimumRatio.setCaption(out.minimumRatio);
    TextBox* const areas[] = {&providedAs1, &providedAs2, &providedAs3};
    TextBox* const ratios[] = {&ratio1, &ratio2, &ratio3};
    TextBox* const cracks[] = {&crack1, &crack2, &crack3};
    TextBox* const verdicts[] = {&verdict1, &verdict2, &verdict3};
    for (std::size_t k = 0; k < 3; ++k) {
        const Form3Storey& st = out.storeys[k];
        areas[k]->setText(numText(st.asp));
        ratios[k]->setText(formatNumber(st.ratio, 2));
        cracks[k]->setText(formatNumber(st.omega, 2));
        // The air-defence storey also needs the minimum steel under blast load.
        const bool airShort = in.air && out.airStorey == static_cast<int>(k) + 1 && !out.airMin.ok;
        showVerdict(*verdicts[k], st.crackOk && !airShort, VerdictLook());
    }
    if (in.air) {
        airSteelTop.setText(formatNumber(out.asr1, 0));
        airRatioTop.setText(formatNumber(out.ratioTop, 2));
        airSteelBottom.setText(formatNumber(out.asr2, 0));
        airRatioBottom.setText(formatNumber(out.ratioBottom, 2));
    }
    report.setText(form3Report(in, out));
    show(said);
}

DAIMO_REGISTER_PAGE(Form3)

} // namespace daimo
