#include "loads/form12.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form12::Form12() : Page("Form12") {
    for (Label* h : {&concreteHeading, &environmentHeading, &steelHeading})
        h->setForeColor(colors::blue);
    ratioMin.setForeColor(colors::red);
    blinding.setVisible(false);
    for (TextBox* box :
         {&grade,  &fc,        &ft,    &fck,      &ftk,    &cover,  &fy,     &es, &barD, &barS,
          &weight, &thickness, &ratio, &ratioMin, &loadN1, &loadN2, &loadN3, &x2, &y2,   &x3})
        box->size(56);
    for (TextBox* box : {&ec, &area, &xib, &centroidX, &centroidY}) box->size(110);
    environment.size(56);
    environmentNow.size(56);
    memberType.size(90);

    setLayout(row({
        framed(dataFrame,
               {
                   row({concreteHeading}),
                   row({"C", grade, ",fc=", fc, "N/mm" + sup2 + "； ft=", ft, "N/mm" + sup2}),
                   row({"fck=", fck, "N/mm" + sup2 + "； ftk=", ftk, "N/mm" + sup2}),
                   row({"Ec=", ec, "N/mm" + sup2}),
                   row({environmentHeading}),
                   row({"类别：", stack({environment, environmentNow}), "构件类型：", memberType,
                        blinding}),
                   row({"保护层厚度=", cover, "mm"}),
                   row({steelHeading}),
                   row({"级别：I", classI, ";II", classII, ";III", classIII, "fy=", fy,
                        "N/mm" + sup2}),
                   row({"Es=", es, "N/mm" + sup2}),
                   row({"Φ", barD, "@", barS}),
                   row({"As=", area, "mm" + sup2 + "；每根钢筋重G=", weight, "kg/m"}),
                   row({"构件厚=", thickness, "mm；ξb=", xib, "。"}),
                   row({"配筋率As/bh=", ratio, "%；ρmin=", ratioMin, "%(地基板为0.15%)"}),
                   row({query}),
                   stretch(),
               }),
        framed(centroidFrame,
               {
                   drawing,
                   framed(centroidData,
                          {
                              row({"N1=", loadN1, "kN", "X2=", x2, "mm"}),
                              row({"N2=", loadN2, "kN", "Y2=", y2, "mm"}),
                              row({"N3=", loadN3, "kN", "X3=", x3, "mm"}),
                              row({centroidButton}),
                              row({"X=", centroidX, "mm"}),
                              row({"Y=", centroidY, "mm"}),
                          }),
                   stretch(),
               }),
    }));
    environment.setCode2002Only();
    environmentNow.setCurrentEditionOnly();
    environmentNow.setVisible(false);
}

Form12LookupInputs Form12::readLookupInputs() const {
    Form12LookupInputs in;
    in.d = valOf(barD.text());
    in.s = valOf(barS.text());
    in.grade = valOf(grade.text());
    in.thickness = valOf(thickness.text());
    in.steel = classI.checked()     ? SteelClass::I
               : classIII.checked() ? SteelClass::III
                                    : SteelClass::II;
    in.memberType = memberType.text();
    in.environment =
        effectiveEdition() == Edition::Current ? environmentNow.text() : environment.text();
    in.blinding = blinding.checked();
    return in;
}

void Form12::lookUp() {
    const Form12LookupInputs in = readLookupInputs();
    Notices said;
    const Form12LookupResults out =
        runCalculation(said, [&] { return form12LookUp(in, effectiveEdition(), said); });
    show(said);
    es.setText(numText(out.es));
    cover.setText(out.cover.c ? numText(*out.cover.c) : "");
    fy.setText(numText(out.fy));
    if (out.concrete) {
        fc.setText(numText(out.concrete->fc));
        ft.setText(numText(out.concrete->ft));
        fck.setText(numText(out.concrete->fck));
        ftk.setText(numText(out.concrete->ftk));
        ec.setText(numText(out.concrete->ec));
    } else {
        for (TextBox* box : {&fc, &ft, &fck, &ftk}) box->setText("");
        ec.setText(numText(0));
    }
    if (out.spacingGiven) {
        area.setText(numText(roundHalfEven(out.as)));
        weight.setText(formatNumber(out.weight, 3));
    }
    ratio.setText(formatNumber(out.ratio, 3));
    ratioMin.setText(formatNumber(out.rhoMin, 3));
    xib.setText(formatNumber(out.xib, 4));
}

Form12CentroidInputs Form12::readCentroidInputs() const {
    Form12CentroidInputs in;
    in.n1 = valOf(loadN1.text());
    in.n2 = valOf(loadN2.text());
    in.n3 = valOf(loadN3.text());
    in.x2 = valOf(x2.text());
    in.x3 = valOf(x3.text());
    in.y2 = single(valOf(y2.text()));
    return in;
}

void Form12::centroid() {
    const Form12Centroid out = form12Centroid(readCentroidInputs());
    centroidX.setText(numText(out.x));
    centroidY.setText(numText(out.y));
}

DAIMO_REGISTER_PAGE(Form12)

} // namespace daimo
