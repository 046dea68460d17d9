#include "members/form18.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form18::Form18() : Page("Form18") {
    // A negative moment has no steel area; the seismic grade is one of the list's.
    moment.reads(Reads::Number);
    seismicGrade.itemsOnly().named("抗震等级");
    for (TextBox* r :
         {&depthX, &steelAs, &stirrupAsv, &supportAs, &midspanAs, &seismicAsv, &fullLengthAsv})
        r->size(72);
    for (TextBox* box : {&width, &height, &cover, &flangeWidth, &webHeight, &grade, &steelFy,
                         &stirrupFyv, &spacing, &moment, &shearForce, &torque, &axial})
        box->size(56);
    seismicGrade.size(56);
    bending.setEnabled(false);
    shear.setEnabled(false);
    chooseSection();
    toggleTorsion();

    setLayout(column({
        row({
            column({stack({drawingRect, drawingTee}), row({calc, stretch()}), stretch()}),
            column({
                framed(
                    conditions,
                    {
                        row({"截面类型：", rectangular, tee}),
                        row({"受力类型：弯", bending, "剪", shear, "扭", torsion}),
                        row({"b=", width, "mm,h=", height, "mm,αs=", cover, "mm"}),
                        row({flangeB, flangeWidth, flangeHw, webHeight, flangeMm}),
                        row({"混凝土强度等级C", grade, "钢筋fy=", steelFy, "N/mm" + sup2}),
                        row({"箍筋fyv=", stirrupFyv, "N/mm" + sup2 + " ，间距为", spacing, "mm"}),
                        row({"设计弯距M=", moment, "kN.m，设计剪力V=", shearForce, "kN"}),
                        row({torqueT, torque, torqueN, axial, torqueKn}),
                    }),
                framed(results, {row({"x=", depthX, "mm,As=", steelAs,
                                      "mm" + sup2 + " ，Asv=", stirrupAsv, "mm" + sup2})}),
                framed(detailing,
                       {
                           row({seismicGrade, "级抗震等级", transfer}),
                           row({"As支座=", supportAs, "mm" + sup2 + " ，跨中=", midspanAs,
                                "mm" + sup2}),
                           row({"Asv=", seismicAsv, "mm" + sup2 + "，全长Asv2=", fullLengthAsv,
                                "mm" + sup2}),
                       }),
            }),
            stretch(),
        }),
        report,
    }));
}

void Form18::chooseSection() {
    const bool isTee = tee.checked();
    for (Control* c : flangeRow) c->setVisible(isTee);
    drawingTee.setVisible(isTee);
    drawingRect.setVisible(!isTee);
}

void Form18::toggleTorsion() {
    for (Control* c : torsionRow) c->setVisible(torsion.checked());
}

Form18Inputs Form18::readInputs() const {
    // Fields, hidden ones included; the shear force in N.
    Form18Inputs in;
    in.b = valOf(width.text());
    in.h = valOf(height.text());
    in.as = valOf(cover.text());
    in.grade = valOf(grade.text());
    in.fy = valOf(steelFy.text());
    in.m = valOf(moment.text());
    in.v = 1000 * valOf(shearForce.text());
    in.fyv = valOf(stirrupFyv.text());
    in.s = valOf(spacing.text());
    in.bf = valOf(flangeWidth.text());
    in.t = valOf(torque.text());
    in.n = single(valOf(axial.text()));
    in.webHeightText = webHeight.text();
    in.isTee = tee.checked();
    in.withTorsion = torsion.checked();
    in.isTransfer = transfer.checked();
    in.seismicText = seismicGrade.text();
    return in;
}

void Form18::calculate() {
    const Form18Inputs in = readInputs();
    Notices said;
    const Form18Code& code = form18Code(effectiveEdition());
    const Form18Results out = runCalculation(said, [&] { return code.calculate(in, said); });
    // Writing a value that is no number still refuses: what was said comes first.
    runCalculation(said, [&] {
        supportAs.setText(formatNumber(out.asSupport, 0));
        midspanAs.setText(formatNumber(out.asMidspan, 0));
        fullLengthAsv.setText(formatNumber(out.asvMin, 2));
        depthX.setText(formatNumber(out.x, 2));
        steelAs.setText(formatNumber(out.steel, 0));
        // The current page shows the stirrups its report ends with: the governing one of the
        // shear, seismic and minimum areas.
        const bool governing = effectiveEdition() == Edition::Current && out.hasFinal;
        const double asvResult = governing ? out.finalAsv : out.asv0;
        stirrupAsv.setText(asvResult < 0 ? "0" : formatNumber(asvResult, 2));
        // A negative area is none required, shown as "0" as Text9 shows it.
        const double asvShown = in.isTransfer ? out.asvMin : out.asvE;
        seismicAsv.setText(asvShown < 0 ? "0" : formatNumber(asvShown, 2));
        report.setText(code.report(in, out));
        return 0;
    });
    show(said);
}

DAIMO_REGISTER_PAGE(Form18)

} // namespace daimo
