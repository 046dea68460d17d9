#include "members/form5.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"
#include "design/gb50010_2002/column_detailing.h"

#include <initializer_list>

namespace daimo {

// A detailing minimum: a result field in yellow on red.
TextBox& Form5::minimum(std::string name, KeyRule keys) {
    TextBox& box = text(std::move(name), "", keys).result(colors::red);
    box.setForeColor(colors::lightYellow);
    return box;
}

Form5::Form5() : Page("Form5") {
    // Bar counts: a negative one has no steel ratio.
    barsN1.reads(Reads::Number).named("纵向钢筋根数");
    barsN2.reads(Reads::Number).named("第二组纵向钢筋根数");
    report.setBackColor(colors::lightGrey);
    report.setForeColor(colors::blue);
    for (TextBox* box : {&dimB,   &dimH,   &dimB1,  &dimH1,    &dimB2,    &dimH2,        &legsN1,
                         &legsN2, &legsN3, &legsN4, &legsN5,   &legsN6,   &cover,        &barsN1,
                         &barsD1, &barsN2, &barsD2, &stirrupD, &stirrupS, &concreteGrade})
        box->size(42);
    for (TextBox* box :
         {&longRatio, &volRatio1, &volRatio2, &minLongRatio, &minSideRatio, &lambdaV, &minVolRatio})
        box->size(64);
    shape.size(96);
    columnType.size(96);

    setLayout(column({
        framed(pageFrame,
               {row({stretch(), "柱类型：", shape}),
                row({
                    column({stack({drawingRect, drawingL, drawingT, drawingZ, drawingCross}),
                            framed(currentConditions, {row({"纵筋级别：", barSteel}),
                                                       row({framedStructure}), row({siteIVTall})}),
                            stretch()}),
                    column({
                        framed(sizes, {row({"b=", dimB, "；h=", dimH}),
                                       row({labelB1, dimB1, labelH1, dimH1}),
                                       row({labelB2, dimB2, labelH2, dimH2})}),
                        framed(legs, {row({"n1=", legsN1, "；n2=", legsN2}),
                                      row({labelN3, legsN3, labelN4, legsN4}),
                                      row({labelN5, legsN5, labelN6, legsN6})}),
                        framed(others,
                               {row({"保护层厚度C=", cover, "mm"}),
                                row({"纵向钢筋", barsN1, bar, barsD1, "+", barsN2, bar, barsD2}),
                                row({"箍筋为Φ", stirrupD, "@", stirrupS})}),
                        framed(provided, {row({"纵筋配筋率", longRatio, "%,", "体积配箍率："}),
                                          row({"1、扣保护层后=", volRatio1, "%"}),
                                          row({"2、扣保护层再扣箍筋=", volRatio2, "%"})}),
                        stretch(),
                    }),
                    column({
                        framed(detailing,
                               {framed(conditions,
                                       {row({"柱类型：", columnType}),
                                        row({"抗震等级：", seismicGrade}),
                                        row({"钢筋级别：", stack({steelGrade, stirrupSteel})}),
                                        row({"混凝土强度等级C", concreteGrade}),
                                        row({"柱轴压比=", axialRatio}),
                                        row({compositeHoops, spiralHoops})}),
                                framed(minimums, {row({"纵筋配筋率≥", minLongRatio, "%"}),
                                                  row({"单边配筋率≥", minSideRatio, "%"}),
                                                  row({"配箍率特征值λ=", lambdaV}),
                                                  row({"体积配箍率≥", minVolRatio, "%"})})}),
                        row({calc}),
                        stretch(),
                    }),
                })}),
        report,
    }));
    chooseShape();
    steelGrade.setCode2002Only();
    for (Control* c : std::initializer_list<Control*>{&stirrupSteel, &currentConditions, &barSteel,
                                                      &framedStructure, &siteIVTall}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
}

void Form5::chooseShape() {
    const std::string& s = shape.text();
    const bool rect = s == "矩型柱", l = s == "L型柱", tee = s == "T型柱", z = s == "Z型柱",
               cross = s == "十型柱";
    if (!(rect || l || tee || z || cross)) return;
    drawingRect.setVisible(rect);
    drawingL.setVisible(l);
    drawingT.setVisible(tee);
    drawingZ.setVisible(z);
    drawingCross.setVisible(cross);
    auto show = [](std::initializer_list<Control*> controls, bool on) {
        for (Control* c : controls) c->setVisible(on);
    };
    show({&labelB1, &dimB1, &labelH1, &dimH1, &labelN3, &legsN3, &labelN4, &legsN4}, !rect);
    show({&labelB2, &dimB2}, tee || z || cross);
    show({&labelH2, &dimH2}, z || cross);
    show({&labelN5, &legsN5, &labelN6, &legsN6}, z);
    report.setText("");
}

Form5Inputs Form5::readInputs() const {
    Form5Inputs in;
    in.shape = shape.text();
    in.b = valOf(dimB.text()), in.h = valOf(dimH.text());
    in.b1 = valOf(dimB1.text()), in.h1 = valOf(dimH1.text());
    in.b2 = valOf(dimB2.text()), in.h2 = valOf(dimH2.text());
    in.n1 = valOf(legsN1.text()), in.n2 = valOf(legsN2.text()), in.n3 = valOf(legsN3.text());
    in.n4 = valOf(legsN4.text()), in.n5 = valOf(legsN5.text()), in.n6 = valOf(legsN6.text());
    in.c = single(valOf(cover.text()));
    in.barsN1 = valOf(barsN1.text()), in.barsD1 = valOf(barsD1.text());
    in.barsN2 = valOf(barsN2.text()), in.barsD2 = valOf(barsD2.text());
    in.d = single(valOf(stirrupD.text()));
    in.s = single(valOf(stirrupS.text()));
    in.concreteGrade = concreteGrade.text(), in.axialRatio = axialRatio.text();
    in.columnType = columnType.text(), in.seismicGrade = seismicGrade.text();
    in.steelGrade = steelGrade.text();
    in.spiral = spiralHoops.checked();
    in.stirrupSteel = stirrupSteel.text(), in.barSteel = barSteel.text();
    in.framed = framedStructure.checked(), in.siteIVTall = siteIVTall.checked();
    return in;
}

void Form5::calculate() {
    const Form5Inputs in = readInputs();
    Notices said;
    const Edition edition = effectiveEdition();
    const Form5Results out =
        runCalculation(said, [&] { return form5Calculate(in, edition, said); });
    longRatio.setText(formatNumber(100 * out.rho, 3));
    volRatio1.setText(formatNumber(100 * out.rhoV1, 3));
    volRatio2.setText(formatNumber(100 * out.rhoV2, 3));
    // The current table's notes add 0.05: two decimals there.
    minLongRatio.setText(out.rhoMin ? formatNumber(*out.rhoMin, edition == Edition::Current ? 2 : 1)
                                    : "");
    lambdaV.setText(formatNumber(out.lambda, 2));
    minVolRatio.setText(formatNumber(100 * out.rhoVMin, 2));
    minSideRatio.setText(formatNumber(gb50010_2002::minimumSideRatio, 1));
    report.setText(form5Report(in, out, edition));
    show(said);
}

DAIMO_REGISTER_PAGE(Form5)

} // namespace daimo
