#include "airdefence/form15.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form15::Form15() : Page("Form15") {
    for (TextBox* box : {&thickness, &height, &cover, &grade, &axialForce, &airLoad}) box->size(64);
    steel.size(88);
    state.setForeColor(colors::blue);
    state.size(96);
    steelArea.size(72);
    ratio.size(56);
    report.setBackColor(colors::paleCyan);

    setLayout(column({framed(
        pageFrame, {
                       row({
                           drawing,
                           column({
                               framed(conditions,
                                      {
                                          row({"墙厚d=", thickness, "mm"}),
                                          row({"层高L=", height, "mm"}),
                                          row({"保护层厚c=", cover, "mm"}),
                                          row({"混凝土强度等级为C", grade}),
                                          row({"钢筋类别 ", steel}),
                                          row({"轴力N=", axialForce, "kN"}),
                                          row({"人防荷载q=", airLoad, "kN/m" + sup2}),
                                      }),
                               framed(results,
                                      {
                                          row({"偏心状态：", state}),
                                          row({"配筋面积：", steelArea, "配筋率=", ratio, "%"}),
                                      }),
                               row({calc}),
                               stretch(),
                           }),
                           stretch(),
                       }),
                       report,
                   })}));
}

Form15Inputs Form15::readInputs() const {
    Form15Inputs in;
    in.d = valOf(thickness.text());
    in.L = valOf(height.text());
    in.c = valOf(cover.text());
    in.grade = valOf(grade.text());
    in.N = single(valOf(axialForce.text()));
    in.q = valOf(airLoad.text());
    in.steel = steel.text();
    return in;
}

void Form15::calculate() {
    const Form15Inputs in = readInputs();
    const Form15Results out = form15Calculate(in);
    if (out.computed) {
        state.setText(out.large ? "大偏心受压" : "小偏心受压");
        steelArea.setText(formatNumber(out.asShown(), 0));
        ratio.setText(formatNumber(out.rho, 2));
        report.setText(form15Report(in, out));
    }
    // The grade and the code's minimums come after the report, each emptying it.
    show(out.checks);
    if (!out.checks.messages.empty()) report.setText("");
}

DAIMO_REGISTER_PAGE(Form15)

} // namespace daimo
