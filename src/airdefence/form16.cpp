#include "airdefence/form16.h"

#include "app/menu.h"
#include "app/numbers.h"

#include <array>
#include <initializer_list>
#include <string>

namespace daimo {
namespace {

void showRow(TextBox& as, TextBox& rho, const Form16Section& row, double asMin, double rhoMin) {
    const bool minimum = !row.has || row.as < asMin;
    as.setText(formatNumber(minimum ? asMin : row.as, 0));
    rho.setText(formatNumber(minimum ? rhoMin : row.rho, 2));
}

} // namespace

Form16::Form16() : Page("Form16") {
    for (Control* c : std::initializer_list<Control*>{&airDefence, &ordinary, &modeLabel})
        c->setForeColor(colors::red);
    conditions.setForeColor(colors::blue);
    results.setForeColor(colors::blue);
    report.setBackColor(colors::lightOrange);
    for (TextBox* box : {&longSpan, &shortSpan, &thickness, &cover, &grade, &deadLoad, &liveLoad,
                         &airLoad, &moment, &redistribution})
        box->size(56);
    for (TextBox* box : {&as1, &rho1, &as2, &rho2, &as3, &rho3, &as4, &rho4}) box->size(64);
    mode.size(128);
    support.size(112);
    steel.size(88);
    for (Control* c : std::initializer_list<Control*>{
             &liveLabel, &liveLoad, &liveUnit, &momentLabel, &moment, &momentUnit, &sizeLabel,
             &drawingLongHinged, &drawingShortHinged, &drawingAdjacentHinged})
        c->setVisible(false);

    auto resultRow = [](Label& caption, TextBox& as, Label& unit, TextBox& rho, Label& percent) {
        return row({caption, as, unit, rho, percent});
    };
    setLayout(column(
        {framed(pageFrame,
                {row({
                    column({stack({drawingFixed, drawingLongHinged, drawingShortHinged,
                                   drawingAdjacentHinged}),
                            report}),
                    column({
                        framed(conditions,
                               {
                                   row({airDefence, ordinary}),
                                   row({modeLabel, mode, support}),
                                   row({stack({longLabel, sizeLabel}), longSpan, longUnit,
                                        shortLabel, shortSpan, shortUnit}),
                                   row({"厚度h=", thickness, "mm", "保护层c=", cover, "mm"}),
                                   row({"材料：", "混凝土强度等级为C", grade, "钢筋类别：", steel}),
                                   row({"荷载：恒载g=", deadLoad, "kN/m" + sup2, liveLabel,
                                        liveLoad, liveUnit}),
                                   row({airLabel, airLoad, airUnit}),
                                   row({momentLabel, moment, momentUnit}),
                                   row({redistributionLabel, redistribution}),
                               }),
                        row({calc}),
                        framed(results, {resultRow(row1Label, as1, row1Unit, rho1, row1Percent),
                                         resultRow(row2Label, as2, row2Unit, rho2, row2Percent),
                                         resultRow(row3Label, as3, row3Unit, rho3, row3Percent),
                                         resultRow(row4Label, as4, row4Unit, rho4, row4Percent)}),
                        stretch(),
                    }),
                })})}));
}

void Form16::chooseSlab() {
    const bool air = airDefence.checked();
    for (Control* c : std::initializer_list<Control*>{&airLabel, &airLoad, &airUnit})
        c->setVisible(air);
    for (Control* c : std::initializer_list<Control*>{&liveLabel, &liveLoad, &liveUnit})
        c->setVisible(!air);
    report.setText("");
}

void Form16::chooseMode() {
    const bool loads = mode.text() == "已知荷载求配筋";
    if (!loads && mode.text() != "已知弯矩求配筋") return;
    for (Control* c : std::initializer_list<Control*>{&longLabel,
                                                      &longUnit,
                                                      &shortLabel,
                                                      &longSpan,
                                                      &shortSpan,
                                                      &shortUnit,
                                                      &redistributionLabel,
                                                      &redistribution,
                                                      &row2Label,
                                                      &as2,
                                                      &row2Unit,
                                                      &rho2,
                                                      &row2Percent,
                                                      &row3Label,
                                                      &as3,
                                                      &row3Unit,
                                                      &rho3,
                                                      &row3Percent,
                                                      &row4Label,
                                                      &as4,
                                                      &row4Unit,
                                                      &rho4,
                                                      &row4Percent})
        c->setVisible(loads);
    for (Control* c :
         std::initializer_list<Control*>{&sizeLabel, &momentLabel, &moment, &momentUnit})
        c->setVisible(!loads);
    // The moment mode has one section, for the typed moment.
    row1Label.setCaption(loads ? "跨中Asx=" : "As=");
    for (TextBox* box : {&deadLoad, &liveLoad, &airLoad}) box->setEnabled(loads);
    report.setText("");
}

void Form16::chooseSupport() {
    const std::array<Picture*, 4> drawings{&drawingFixed, &drawingLongHinged, &drawingShortHinged,
                                           &drawingAdjacentHinged};
    const auto chosen = slabSupport(support.text());
    if (!chosen) return;
    for (std::size_t i = 0; i < drawings.size(); ++i)
        drawings[i]->setVisible(i == static_cast<std::size_t>(*chosen));
}

Form16Inputs Form16::readInputs() const {
    // qe and μ are held in single precision.
    Form16Inputs in;
    in.lx = valOf(longSpan.text()), in.ly = valOf(shortSpan.text());
    in.h = valOf(thickness.text()), in.c = valOf(cover.text());
    in.grade = valOf(grade.text());
    in.g = valOf(deadLoad.text()), in.q = valOf(liveLoad.text());
    in.qe = single(valOf(airLoad.text()));
    in.m = valOf(moment.text());
    in.mu = single(valOf(redistribution.text()));
    in.air = airDefence.checked();
    in.mode = mode.text();
    in.support = support.text();
    in.steel = steel.text();
    return in;
}

void Form16::showResults(const Form16Results& out) {
    showRow(as1, rho1, out.rows[0], out.asMin, out.rhoMin);
    if (!out.loads) return;
    showRow(as2, rho2, out.rows[1], out.asMin, out.rhoMin);
    showRow(as3, rho3, out.rows[2], out.asMin, out.rhoMin);
    showRow(as4, rho4, out.rows[3], out.asMin, out.rhoMin);
}

void Form16::calculate() {
    const Form16Inputs in = readInputs();
    Notices said;
    const Form16Results out = runCalculation(said, [&] { return form16Calculate(in, said); });
    if (out.gradeOutOfRange) {
        report.setText("");
    } else {
        showResults(out);
        const std::string text = form16Report(in, out);
        report.setText(out.reportEmptied ? "" : text);
    }
    show(said);
}

DAIMO_REGISTER_PAGE(Form16)

} // namespace daimo
