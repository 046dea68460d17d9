#include "basement/form1.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "app/verdict.h"

namespace daimo {

Form1::Form1() : Page("Form1") {
    grade.reads(Reads::OwnCheck); // the grade's own message when it is no number
    providedAs.setEnabled(false);
    reportCover.setVisible(false);
    for (Control* c : {static_cast<Control*>(&airLoadLabel), static_cast<Control*>(&airLoad),
                       static_cast<Control*>(&airLoadUnit)})
        c->setEnabled(false);
    for (TextBox* box :
         {&gamma, &gammaBuoyant, &depthH2, &depthH3, &depthH4, &thickness, &cover, &surcharge,
          &grade, &steelFy, &redistribution, &airLoad, &barDiameter, &barSpacing, &ratio, &crack})
        box->size(50);
    levelH1.size(50);
    verdict.size(96);
    requiredAs.size(96);
    providedAs.size(80);

    setLayout(column({
        framed(
            pageFrame,
            {row({
                stack({drawingBelow, drawingAbove}),
                column({
                    row({"设防水位：", waterAbove, waterBelow}),
                    framed(conditions,
                           {
                               row({"土参数：容重γ=", gamma,
                                    "kN/m" + sup3 + "，浮容重γ =", gammaBuoyant, "kN/m" + sup3}),
                               row({"静止土压力系数K=", earthK}),
                               row({"墙参数：H1=", levelH1, "m；H2=-", depthH2, "m；"}),
                               row({"H3=-", depthH3, "m；H4=-", depthH4, "m", "d=", thickness,
                                    "mm；"}),
                               row({"保护层厚", cover, "mm；", "堆载q=", surcharge, "kN/m" + sup2}),
                               row({"其它参数：混凝土强度等级为Ｃ", grade, "钢筋强度fy=", steelFy,
                                    "N/mm" + sup2}),
                               row({"弯矩调幅系数=", redistribution, "人防参数：", ordinary,
                                    airDefence}),
                               row({airLoadLabel, airLoad, airLoadUnit, psiQCaption, psiQ}),
                           }),
                    framed(strengthOut, {row({"计算配筋面积As=", requiredAs, "mm" + sup2})}),
                    framed(crackOut,
                           {row({"实配钢筋为φ", barDiameter, "@", barSpacing,
                                 "，配筋面积As=", providedAs, "mm" + sup2}),
                            row({"配筋率ρ=", ratio, "%", "裂缝宽度ω=", crack, "mm", verdict})}),
                    // After the crack check, where Enter in the last field leads.
                    row({calc}),
                    stretch(),
                }),
            })}),
        stack({report, reportCover}),
    }));
    // Read only by the current edition: not on the 2002 page.
    psiQ.size(50);
    for (Control* c : {static_cast<Control*>(&psiQCaption), static_cast<Control*>(&psiQ)}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
}

void Form1::chooseWaterLevel() {
    const bool above = waterAbove.checked();
    drawingAbove.setVisible(above);
    drawingBelow.setVisible(!above);
    reportCover.setVisible(false);
}

void Form1::chooseAirDefence() {
    const bool on = airDefence.checked();
    airLoadLabel.setEnabled(on);
    airLoad.setEnabled(on);
    airLoadUnit.setEnabled(on);
}

Form1Inputs Form1::readInputs() const {
    Form1Inputs in;
    in.g = valOf(gamma.text());
    in.gb = valOf(gammaBuoyant.text());
    in.k = valOf(earthK.text());
    in.h1Level = valOf(levelH1.text());
    in.h2Depth = valOf(depthH2.text());
    in.h3Depth = valOf(depthH3.text());
    in.h4Depth = valOf(depthH4.text());
    in.d = valOf(thickness.text());
    in.c = valOf(cover.text());
    in.q = valOf(surcharge.text());
    in.psiQ = valOf(psiQ.text());
    in.n = single(valOf(grade.text()));
    in.fy = valOf(steelFy.text());
    in.mu = single(valOf(redistribution.text()));
    in.above = waterAbove.checked();
    in.air = airDefence.checked();
    in.gradeText = grade.text();
    in.barDiameterText = barDiameter.text();
    in.barSpacingText = barSpacing.text();
    in.airLoadText = airLoad.text();
    in.edition = effectiveEdition();
    return in;
}

void Form1::calculate() {
    const Form1Inputs in = readInputs();
    Notices said;
    const Form1Results out = runCalculation(said, [&] { return form1Calculate(in, said); });
    if (out.stopped) {
        report.setText("");
        show(said);
        return;
    }
    reportCover.setVisible(out.thin);
    requiredAs.setText(formatNumber(out.as, 4));
    providedAs.setText(numText(out.asp));
    ratio.setText(formatNumber(out.ratio, 2));
    // The air-defence wall also needs the minimum steel under blast load.
    showVerdict(verdict, out.crackOk && (!in.air || out.airMin.ok),
                VerdictLook().fore(colors::nearBlack, colors::failRed));
    crack.setText(formatNumber(out.omega, 4));
    report.setText(form1Report(in, out));
    show(said);
}

DAIMO_REGISTER_PAGE(Form1)

} // namespace daimo
