#include "members/form20.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form20::Form20() : Page("Form20") {
    moment.reads(Reads::Number); // a negative moment has no steel area
    for (TextBox* r : {&depthX, &momentM1, &steelAs, &ratio}) r->size(80);
    for (TextBox* box : {&width, &height, &tensionCover, &compressionCover, &grade, &steelFy,
                         &moment, &barCount, &barDiameter})
        box->size(56);
    report.setBackColor(colors::lightOrange);
    note.setForeColor(colors::red);

    setLayout(column({
        row({
            framed(outer, {row({
                              drawing,
                              column({
                                  framed(conditions,
                                         {
                                             row({"b=", width, "mm,h=", height,
                                                  "mm,受拉区αs=", tensionCover, "mm，"}),
                                             row({"受压区αs`=", compressionCover, "mm，"}),
                                             row({"混凝土强度等级C", grade, "钢筋fy=", steelFy,
                                                  "N/mm" + sup2}),
                                             row({"设计弯距M=", moment, "kN.m，"}),
                                             row({"受压区配筋：", barCount, "φ", barDiameter}),
                                         }),
                                  row({
                                      framed(results,
                                             {
                                                 row({"受压区高度x=", depthX, "mm"}),
                                                 // M − fy′·As′·(ho − as′): the compression zone's
                                                 // share, not the bars'.
                                                 row({"受压区混凝土分担弯矩M1=", momentM1, "kN.m"}),
                                                 row({"受弯钢筋面积As=", steelAs, "mm" + sup2}),
                                                 row({"配筋率ρ=", ratio, "%"}),
                                             }),
                                      column({stretch(), calc, stretch()}),
                                  }),
                              }),
                          })}),
            stretch(),
        }),
        row({note}),
        report,
    }));
}

Form20Inputs Form20::readInputs() const {
    Form20Inputs in;
    in.b = valOf(width.text());
    in.h = valOf(height.text());
    in.as = valOf(tensionCover.text());
    in.asc = valOf(compressionCover.text());
    in.grade = valOf(grade.text());
    in.fy = valOf(steelFy.text());
    in.m = valOf(moment.text());
    in.n = valOf(barCount.text());
    in.d = single(valOf(barDiameter.text()));
    return in;
}

void Form20::calculate() {
    const Form20Inputs in = readInputs();
    Notices said;
    const Form20Code& code = form20Code(effectiveEdition());
    const Form20Results out = runCalculation(said, [&] { return code.calculate(in, said); });
    // Writing a value that is no number still refuses: what was said comes first.
    runCalculation(said, [&] {
        momentM1.setText(formatNumber(out.m1 / 1000000, 2));
        depthX.setText(formatNumber(out.x, 0));
        steelAs.setText(formatNumber(out.as2, 0));
        ratio.setText(formatNumber(out.rho, 2));
        report.setText(code.report(in, out));
        return 0;
    });
    // The checks after the report: the first that fails empties it.
    switch (out.check) {
    case Form20Check::Passed:
        break;
    case Form20Check::Grade:
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        break;
    case Form20Check::Diameter:
        said.say("请正确输入钢筋直径！", "有这么大的钢筋吗？！");
        break;
    case Form20Check::NoRoot:
        said.say("截面不够", "请重新输入");
        break;
    case Form20Check::OverReinforced:
        said.say("x > ξ，超筋", "请重新输入");
        break;
    case Form20Check::Ratio:
        said.say("配筋率超" + numText(form20RatioLimit) + "，", "请重新输入");
        break;
    }
    if (out.check != Form20Check::Passed) report.setText("");
    show(said);
}

DAIMO_REGISTER_PAGE(Form20)

} // namespace daimo
