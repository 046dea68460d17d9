#include "loads/form4.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {
namespace {

constexpr const char* gradeText = "请正确输入混凝土强度等级！";
constexpr const char* gradeTitle = "你存心出错吗？！";

} // namespace

Form4::Form4() : Page("Form4") {
    for (TextBox* box : {&xSupportD, &xSupportS, &xSpanD, &xSpanS, &ySupportD, &ySupportS, &ySpanD,
                         &ySpanS, &spanX, &spanY, &wallThickness, &waterDepth, &slabThickness,
                         &wallD, &wallS, &wallHeight}) {
        box->setBackColor(colors::black);
        box->setForeColor(colors::yellow);
        box->size(48);
    }
    for (TextBox* r : {&slabCrack, &wallCrack}) r->size(72);
    grade.size(48);
    for (ListBox* l : {&wallSteel, &slabSteel, &wallSteelNow, &slabSteelNow}) l->size(90);

    setLayout(column({framed(
        pageFrame, {row({
                       column({
                           drawing,
                           row({"底板X向支座 Asxt：φ", xSupportD, "@", xSupportS}),
                           row({"底板X向跨中 Asxd：φ", xSpanD, "@", xSpanS}),
                           row({"底板Y向支座 Asyt：φ", ySupportD, "@", ySupportS}),
                           row({"底板Y向跨中 Asyd：φ", ySpanD, "@", ySpanS}),
                           row({"侧墙 As：φ", wallD, "@", wallS}),
                           row({"Lx=", spanX, "Ly=", spanY, "t=", wallThickness}),
                           row({"Hw=", waterDepth, "h=", slabThickness, "L=", wallHeight}),
                       }),
                       column({
                           framed(conditions,
                                  {
                                      row({"混凝土强度等级为C", grade}),
                                      row({"钢筋等级为:侧墙用", stack({wallSteel, wallSteelNow})}),
                                      row({"底板用", stack({slabSteel, slabSteelNow})}),
                                  }),
                           row({calc}),
                           row({"最大裂缝宽度：底板为", slabCrack, "mm"}),
                           row({"侧墙为", wallCrack, "mm"}),
                           report,
                       }),
                   })})}));
    wallSteel.setCode2002Only();
    slabSteel.setCode2002Only();
    for (ListBox* l : {&wallSteelNow, &slabSteelNow}) {
        l->setCurrentEditionOnly();
        l->setVisible(false);
    }
}

Form4Inputs Form4::readInputs() const {
    Form4Inputs in;
    in.edition = effectiveEdition();
    const bool now = in.edition == Edition::Current;
    in.lx = valOf(spanX.text());
    in.ly = valOf(spanY.text());
    in.n = valOf(grade.text());
    in.slabSteel = (now ? slabSteelNow : slabSteel).text();
    in.wallSteel = (now ? wallSteelNow : wallSteel).text();
    in.depth = waterDepth.text();
    in.slabThickness = slabThickness.text();
    in.wallThickness = wallThickness.text();
    in.wallHeight = wallHeight.text();
    in.xSupportD = xSupportD.text();
    in.xSupportS = xSupportS.text();
    in.xSpanD = xSpanD.text();
    in.xSpanS = xSpanS.text();
    in.ySupportD = ySupportD.text();
    in.ySupportS = ySupportS.text();
    in.ySpanD = ySpanD.text();
    in.ySpanS = ySpanS.text();
    in.wallD = wallD.text();
    in.wallS = wallS.text();
    return in;
}

void Form4::calculate() {
    const Form4Inputs in = readInputs();
    const Form4Results out = form4Calculate(in);
    if (out.stop == Form4Stop::SpansSwapped) {
        message("请正确输入长短边！", "程序默认X方向为长边！");
        return;
    }
    if (out.stop == Form4Stop::GradeOutOfRange) {
        message(gradeText, gradeTitle);
        return;
    }
    report.setText(form4Report(in, out));
    slabCrack.setText(formatNumber(out.slab.omega, 3));
    wallCrack.setText(formatNumber(out.wall.omega, 3));

    // The first failed check empties the report; the crack widths stay.
    auto fail = [&](const char* text, const char* title) {
        message(text, title);
        report.setText("");
    };
    switch (out.failure) {
    case Form4Failure::None:
        break;
    case Form4Failure::Grade:
        fail(gradeText, gradeTitle);
        break;
    case Form4Failure::XSupport:
        fail("请加强X方向面筋！", "X方向面筋不够！");
        break;
    case Form4Failure::XSpan:
        fail("请加强X方向底筋！", "X方向底筋不够！");
        break;
    case Form4Failure::YSupport:
        fail("请加强Y方向面筋！", "Y方向面筋不够！");
        break;
    case Form4Failure::YSpan:
        fail("请加强Y方向底筋！", "Y方向底筋不够！");
        break;
    case Form4Failure::Wall:
        fail("请加强侧墙钢筋！", "侧墙钢筋不够！");
        break;
    }
}

DAIMO_REGISTER_PAGE(Form4)

} // namespace daimo
