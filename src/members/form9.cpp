#include "members/form9.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"

namespace daimo {

Form9::Form9() : Page("Form9") {
    topSpacing.setVisible(false);
    for (TextBox* box :
         {&beamB,   &beamCover,   &beamD,        &topBars,  &bottomBars,  &columnB, &columnCover,
          &columnD, &barsPerSide, &stirrupCount, &stirrupD, &hangerCount, &hangerD, &hangerAngle,
          &x1,      &y1,          &x2,           &y2,       &xc,          &yc})
        box->size(56);
    for (TextBox* box : {&rampH1, &rampH2, &rampL, &rampX, &rampHx}) box->size(72);
    capacity.size(130);
    stirrupGrade.size(56);
    hangerGrade.size(56);

    setLayout(column({
        row({
            column({
                framed(beamFrame,
                       {row({beamSketch,
                             column({row({"b=", beamB, "mm；"}), row({"c=", beamCover, "mm；"}),
                                     row({"d=", beamD, "mm"}), row({"梁面筋可排根数n1=", topBars}),
                                     row({"梁底筋可排根数n2=", bottomBars}),
                                     row({topSpacing, calcBeam}), stretch()})})}),
                framed(columnFrame,
                       {row({columnDrawing, column({row({"柱宽度b=", columnB, "mm"}),
                                                    row({"保护层c=", columnCover, "mm"}),
                                                    row({"钢筋直径d=", columnD, "mm"}),
                                                    row({"钢筋每边可排", barsPerSide, "根"}),
                                                    row({calcColumn}), stretch()})})}),
            }),
            column({
                framed(transverseFrame,
                       {row({transverseDrawing}),
                        framed(transverseInputs, {row({"密箍为每边", stirrupCount, "φ", stirrupD,
                                                       ",钢筋等级", stirrupGrade, "级"}),
                                                  row({"吊筋为", hangerCount, "φ", hangerD,
                                                       ",   钢筋等级", hangerGrade, "级"}),
                                                  row({"α=", hangerAngle})}),
                        row({"集中荷载承载力F=", capacity, "kN", calcTransverse})}),
                framed(interpolationFrame,
                       {row({"X1=", x1, ";Y1=", y1}), row({"X2=", x2, ";Y2=", y2}),
                        row({"XC=", xc, ";YC=", yc, calcInterpolation})}),
            }),
        }),
        framed(
            rampFrame,
            {row({rampDrawing,
                  framed(rampInputs, {row({"底标高H1=", rampH1, "顶标高H2=", rampH2}),
                                      row({"水平总距离L=", rampL, "梁水平距离X=", rampX})}),
                  framed(rampOutputs, {row({"梁标高Hx=", rampHx}), row({calcRamp})}), stretch()})}),
        stretch(),
    }));
}

void Form9::beamBars() {
    // A field that holds no number is refused naming it; a reading or a step that cannot
    // proceed gives the tool's own message.
    const std::string b = beamB.text(), c = beamCover.text(), d = beamD.text();
    try {
        const Form9BeamInputs in{valOf(b), valOf(c), valOf(d)};
        const Form9BeamResults out = form9BeamBars(in);
        topBars.setText(numText(out.n1));
        bottomBars.setText(singleText(out.n2));
        topSpacing.setText(numText(out.st));
    } catch (const CannotProceed&) {
        cannotProceed(form9BadInput, form9BadInputTitle);
    }
}

void Form9::columnBars() {
    const Form9ColumnInputs in{valOf(columnB.text()), valOf(columnCover.text()),
                               valOf(columnD.text())};
    barsPerSide.setText(singleText(roundTowardZero(form9ColumnBars(in))));
}

void Form9::transverse() {
    const Form9TransverseInputs in{valOf(stirrupCount.text()),
                                   valOf(stirrupD.text()),
                                   valOf(hangerCount.text()),
                                   valOf(hangerD.text()),
                                   single(valOf(hangerAngle.text())),
                                   stirrupGrade.text(),
                                   hangerGrade.text()};
    capacity.setText(numText(form9Transverse(in, effectiveEdition())));
}

void Form9::rampElevation() {
    const Form9RampInputs in{valOf(rampH1.text()), valOf(rampH2.text()), valOf(rampL.text()),
                             valOf(rampX.text())};
    Notices said;
    const Form9RampResults out = runCalculation(said, [&] { return form9Ramp(in, said); });
    rampHx.setText(out.rising ? singleText(out.hx) : "笨蛋");
    show(said);
}

void Form9::interpolate() {
    const std::string x1t = x1.text(), y1t = y1.text(), x2t = x2.text(), y2t = y2.text(),
                      xct = xc.text();
    try {
        const Form9InterpolationInputs in{toNumber(x1t), toNumber(y1t), toNumber(x2t),
                                          toNumber(y2t), toNumber(xct)};
        yc.setText(singleText(form9Interpolate(in)));
    } catch (const CannotProceed&) {
        cannotProceed(form9BadInput, form9BadInputTitle);
    }
}

DAIMO_REGISTER_PAGE(Form9)

} // namespace daimo
