#include "loads/form14.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form14::Form14() : Page("Form14") {
    for (TextBox* r : {&buoyancy, &resistance}) r->size(96);
    verdict.size(200, 40);
    for (TextBox* box :
         {&groundH1, &roofH2, &bottomH3, &roofD1, &bottomD2, &storeyH, &lengthA, &widthB,
          &overhangL, &wallD3, &volumeV, &waterHw, &soilGamma, &screedD4, &screedGamma})
        box->size(64);
    report.setBackColor(colors::lightCyan);
    report.size(0, 260);
    chooseScreed();

    setLayout(column({
        row({
            column({drawing, stretch()}),
            framed(
                checkFrame,
                {
                    framed(
                        inputs,
                        {
                            row({"H1=", groundH1, "m，H2=", roofH2, "m，", "H3=", bottomH3, "m"}),
                            row({"d1=", roofD1, "mm，d2=", bottomD2, "mm，", "h=", storeyH, "mm"}),
                            row({"A=", lengthA, "mm，B=", widthB, "mm，", "L=", overhangL, "mm"}),
                            row({"d3=", wallD3, "mm"}),
                            row({"扣板厚后的梁柱总体积V=", volumeV, "m" + sup3}),
                            row({"设防水位标高Hw=", waterHw, "m"}),
                            row({"覆土容重γ=", soilGamma, "kN/m" + sup3}),
                            row({screed}),
                            row({screedThicknessLabel, screedD4, screedGammaLabel, screedGamma,
                                 screedUnitLabel, screedCube}),
                        }),
                    framed(outputs,
                           {
                               row({"水浮力=", buoyancy, "kN/m" + sup2 + "，",
                                    "抗浮力=", resistance, "kN/m" + sup2}),
                               row({verdict}),
                           }),
                    row({calc}),
                }),
        }),
        report,
    }));
}

void Form14::chooseScreed() {
    const bool on = screed.checked();
    for (Control* c :
         std::initializer_list<Control*>{&screedThicknessLabel, &screedD4, &screedGammaLabel,
                                         &screedGamma, &screedUnitLabel, &screedCube})
        c->setEnabled(on);
}

Form14Inputs Form14::readInputs() const {
    // Elevations in m, lengths in mm; the screed fields are read whether enabled or not.
    Form14Inputs in;
    in.H1 = valOf(groundH1.text());
    in.H2 = valOf(roofH2.text());
    in.H3 = valOf(bottomH3.text());
    in.Hw = valOf(waterHw.text());
    in.d1 = valOf(roofD1.text());
    in.d2 = valOf(bottomD2.text());
    in.h = valOf(storeyH.text());
    in.A = valOf(lengthA.text());
    in.B = valOf(widthB.text());
    in.L = valOf(overhangL.text());
    in.d3 = valOf(wallD3.text());
    in.V = single(valOf(volumeV.text()));
    in.gamma = valOf(soilGamma.text());
    in.d4 = valOf(screedD4.text());
    in.gammaScreed = valOf(screedGamma.text());
    in.withScreed = screed.checked();
    return in;
}

void Form14::calculate() {
    const Form14Inputs in = readInputs();
    const Form14Results out = form14Calculate(in, effectiveEdition());
    verdict.setFontSize(20);
    verdict.setForeColor(colors::white);
    verdict.setBackColor(out.met ? colors::blue : colors::red);
    verdict.setText(out.met ? "满足要求" : "不满足要求");
    buoyancy.setText(formatNumber(out.Fw, 2));
    resistance.setText(formatNumber(out.W, 2));
    report.setText(form14Report(in, out, effectiveEdition()));

    // Elevations are judged only now; the results above stay.
    if (out.badElevations) {
        message("请正确输入标高", "输入有误");
        report.setFontSize(50);
        report.setForeColor(colors::red);
        report.setText("大笨蛋");
    }
}

DAIMO_REGISTER_PAGE(Form14)

} // namespace daimo
