#include "loads/form6.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form6::Form6() : Page("Form6") {
    for (TextBox* r : {&heightFactor, &vibrationFactor, &windLoad}) r->size(72);
    for (TextBox* box : {&basicPressure, &shapeFactor, &totalHeight, &totalWidth, &pointHeight,
                         &terrain, &damping})
        box->size(64);
    report.setText(" ");

    setLayout(column({
        row({
            framed(inputs,
                   {
                       row({"基本风压ωo=", basicPressure, "kN/m" + sup2}),
                       row({"风荷载体型系数μs=", shapeFactor}),
                       row({"结构总高度H=", totalHeight, "m"}),
                       row({"结构总宽度B=", totalWidth, "m"}),
                       row({"计算点高度z=", pointHeight, "m"}),
                       row({"地面粗糙度为", terrain}),
                       row({frameStructure, shearWall}),
                       row({dampingCaption, damping}),
                   }),
            column({
                framed(outputs,
                       {
                           row({"风压高度变化系数=", heightFactor}),
                           row({"顺风风振系数βz=", vibrationFactor}),
                           row({"风荷载标准值Wk=", windLoad, "kN/m", windLoadSquare}),
                       }),
                row({calc}),
                stretch(),
            }),
        }),
        report,
    }));
    // Read only by the current edition: not on the 2002 page.
    for (Control* c : {static_cast<Control*>(&dampingCaption), static_cast<Control*>(&damping)}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
}

Form6Inputs Form6::readInputs() const {
    Form6Inputs in;
    in.w0 = valOf(basicPressure.text());
    in.mus = valOf(shapeFactor.text());
    in.H = valOf(totalHeight.text());
    in.B = valOf(totalWidth.text());
    in.z = valOf(pointHeight.text());
    in.terrain = terrain.text();
    in.frameStructure = frameStructure.checked();
    in.zeta1 = valOf(damping.text());
    return in;
}

void Form6::calculate() {
    const Form6Inputs in = readInputs();
    Notices said;
    if (effectiveEdition() == Edition::Current) {
        const Form6CurrentResults out =
            runCalculation(said, [&] { return form6CalculateCurrent(in, said); });
        show(said);
        heightFactor.setText(formatNumber(out.muz, 2));
        vibrationFactor.setText(formatNumber(out.betaz, 2));
        windLoad.setText(formatNumber(out.wk, 2));
        report.setText(form6ReportCurrent(in, out));
        return;
    }
    const Form6Results out = runCalculation(said, [&] { return form6Calculate(in, said); });
    // The warning comes before the fields, whose texts may still refuse a value that is no number.
    show(said);
    heightFactor.setText(formatNumber(out.muz, 2));
    vibrationFactor.setText(formatNumber(out.betaz, 2));
    windLoad.setText(formatNumber(out.wk, 2));
    report.setText(form6Report(in, out));
}

DAIMO_REGISTER_PAGE(Form6)

} // namespace daimo
