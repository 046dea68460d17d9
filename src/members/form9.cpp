#include "members/form9.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"

#include <cmath>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr double pi = 3.1415926;

const char* const badInput = "请正确输入";
const char* const badInputTitle = "输入数据有误";

// Strength of a grade list text " I", "II", "III" (leading blanks ignored); 0 for any other.
double gradeStrength(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::string grade = first == std::string::npos ? "" : text.substr(first);
    if (grade == "I") return 210;
    if (grade == "II") return 300;
    if (grade == "III") return 360;
    return 0;
}

} // namespace

Form9::Form9() : Page("Form9") {
    for (TextBox* r : {&topBars, &bottomBars, &barsPerSide, &capacity, &yc, &rampHx})
        r->setBackColor(resultGreen);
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
                        row({"集中荷载承载力F=", capacity, "kN"}), row({calcTransverse})}),
                framed(interpolationFrame,
                       {row({"X1=", x1, ";Y1=", y1}), row({"X2=", x2, ";Y2=", y2}),
                        row({"XC=", xc, ";YC=", yc}), row({calcInterpolation})}),
            }),
        }),
        framed(
            rampFrame,
            {row({rampDrawing,
                  framed(rampInputs, {row({"底标高H1=", rampH1}), row({"顶标高H2=", rampH2}),
                                      row({"水平总距离L=", rampL}), row({"梁水平距离X=", rampX})}),
                  framed(rampOutputs, {row({"梁标高Hx=", rampHx}), row({calcRamp})}), stretch()})}),
        stretch(),
    }));
}

void Form9::beamBars() {
    try {
        const double b = valOf(beamB.text()), c = valOf(beamCover.text());
        const double d = valOf(beamD.text());
        // Clear spacings of top and bottom bars (GB 50010-2002 9.2.1).
        const double st = 1.5 * d < 30 ? 30 : 1.5 * d;
        const double sb = d < 25 ? 25 : d;
        const double n1 = roundTowardZero(checkedDiv(b + st - 2 * c, d + st, badInput));
        const double n2 = roundTowardZero(single(checkedDiv(b + sb - 2 * c, d + sb, badInput)));
        topBars.setText(numText(n1));
        bottomBars.setText(singleText(n2));
        topSpacing.setText(numText(st));
    } catch (const CannotProceed&) {
        cannotProceed(badInput, badInputTitle);
    }
}

void Form9::columnBars() {
    const double b = valOf(columnB.text()), c = valOf(columnCover.text());
    const double d = valOf(columnD.text());
    // Bars at a clear spacing of 50 mm.
    const double n = single(checkedDiv(b + 50 - 2 * c, d + 50, "钢筋直径d加50为0，无法计算"));
    barsPerSide.setText(singleText(roundTowardZero(n)));
}

void Form9::transverse() {
    const double ns = valOf(stirrupCount.text()), ds = valOf(stirrupD.text());
    const double nh = valOf(hangerCount.text()), dh = valOf(hangerD.text());
    const double alpha = single(valOf(hangerAngle.text()));
    double fyv = ds <= 10 ? 210 : 300;
    if (const double grade = gradeStrength(stirrupGrade.text())) fyv = grade;
    const double fy = gradeStrength(hangerGrade.text());
    const double asv = 2 * ns * pi * ds * ds / 4; // stirrups on both sides of the load
    const double ash = 2 * nh * pi * dh * dh / 4; // two legs per hanger bar
    const double f = (fyv * asv + fy * ash * std::sin(alpha * pi / 180)) / 1000;
    capacity.setText(numText(f));
}

void Form9::rampElevation() {
    const double h1 = valOf(rampH1.text()), h2 = valOf(rampH2.text());
    const double l = valOf(rampL.text()), x = valOf(rampX.text());
    if (h2 > h1 && x > 0 && l > 0) {
        rampHx.setText(singleText(h1 + (h2 - h1) * x / l));
    } else {
        message(badInput, badInputTitle);
        rampHx.setText("笨蛋");
    }
}

void Form9::interpolate() {
    try {
        const auto px1 = toNumber(x1.text()), py1 = toNumber(y1.text());
        const auto px2 = toNumber(x2.text()), py2 = toNumber(y2.text());
        const auto pxc = toNumber(xc.text());
        if (!px1 || !py1 || !px2 || !py2 || !pxc) cannotProceed(badInput);
        const double y = *py1 + checkedDiv((*pxc - *px1) * (*py2 - *py1), *px2 - *px1, badInput);
        yc.setText(singleText(single(y)));
    } catch (const CannotProceed&) {
        cannotProceed(badInput, badInputTitle);
    }
}

DAIMO_REGISTER_PAGE(Form9)

} // namespace daimo
