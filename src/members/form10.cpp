#include "members/form10.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"

#include <initializer_list>
#include <vector>

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb resultBlue{0, 0, 255};

const char* const checkTitle = "  !  !  !";

std::string f2(double x) {
    return formatNumber(x, 2);
}

bool anyNegative(std::initializer_list<double> values) {
    for (double v : values)
        if (v < 0) return true;
    return false;
}

double centroid(double moment, double area) {
    return checkedDiv(moment, area, "截面面积为0，无法计算形心");
}

} // namespace

TextBox& Form10::dimension(std::string name, std::string text) {
    return this->text(std::move(name), std::move(text))
        .integerCheck({LeaveRepair::SetText, "200"})
        .size(56);
}

// Two fields send the focus to the T section's x1 and keep the rejected text.
TextBox& Form10::dimensionFocusT(std::string name, std::string text) {
    return this->text(std::move(name), std::move(text))
        .integerCheck({LeaveRepair::FocusField, "Text1"})
        .size(56);
}

Form10::Form10() : Page("Form10") {
    for (TextBox* r : {&lXc, &lYc, &tXc, &tYc, &crossXc, &crossYc, &zXc, &zYc}) {
        r->setBackColor(resultGreen);
        r->setForeColor(resultBlue);
        r->size(72);
    }

    auto fields = [](std::vector<Node> rows) {
        rows.push_back(stretch());
        return column(std::move(rows));
    };
    setLayout(column({
        row({
            framed(frameL,
                   {row({drawingL,
                         fields({row({"x1=", lX1, "mm;"}), row({"x2=", lX2, "mm"}),
                                 row({"y1=", lY1, "mm;"}), row({"y2=", lY2, "mm"}), row({calcL}),
                                 row({"xc=", lXc, "mm"}), row({"yc=", lYc, "mm"})})})}),
            framed(frameCross,
                   {row({drawingCross,
                         fields({row({"x1=", crossX1, "mm;"}), row({"x2=", crossX2, "mm"}),
                                 row({"x3=", crossX3, "mm"}), row({"y1=", crossY1, "mm;"}),
                                 row({"y2=", crossY2, "mm;"}), row({"y3=", crossY3, "mm"}),
                                 row({calcCross}), row({"xc=", crossXc, "mm"}),
                                 row({"yc=", crossYc, "mm"})})})}),
        }),
        row({
            framed(frameT,
                   {row({drawingT, fields({row({"x1=", tX1, "mm;"}), row({"x2=", tX2, "mm"}),
                                           row({"y1=", tY1, "mm;"}), row({"y2=", tY2, "mm;"}),
                                           row({"y3=", tY3, "mm"}), row({calcT}),
                                           row({"xc=", tXc, "mm"}), row({"yc=", tYc, "mm"})})})}),
            framed(frameZ,
                   {row({drawingZ,
                         fields({row({"x1=", zX1, "mm;"}), row({"x2=", zX2, "mm"}),
                                 row({"x3=", zX3, "mm"}), row({"y1=", zY1, "mm;"}),
                                 row({"y2=", zY2, "mm;"}), row({"y3=", zY3, "mm"}), row({calcZ}),
                                 row({"xc=", zXc, "mm"}), row({"yc=", zYc, "mm"})})})}),
        }),
        stretch(),
    }));
}

// L: a leg x1 wide over the full height y1 + y2, a foot x2 long and y1 thick.
void Form10::centroidL() {
    const double x1 = valOf(lX1.text()), x2 = valOf(lX2.text());
    const double y1 = valOf(lY1.text()), y2 = valOf(lY2.text());
    if (anyNegative({x1, x2, y1, y2})) {
        message("警告,你输入有误,请重新输入", checkTitle, Icon::None);
        lYc.setText("   ");
        lXc.setText("");
        return;
    }
    const double a1 = x1 * (y1 + y2), a2 = x2 * y1;
    const double xc = centroid(a1 * x1 / 2 + a2 * (x1 + x2 / 2), a1 + a2);
    const double yc = single(centroid(a1 * (y1 + y2) / 2 + a2 * y1 / 2, a1 + a2));
    lXc.setText(f2(xc));
    lYc.setText(f2(yc));
}

// T: a stem x1 wide over the full height, a flange x2 long and y2 thick from height y1.
void Form10::centroidT() {
    const double x1 = valOf(tX1.text()), x2 = valOf(tX2.text());
    const double y1 = valOf(tY1.text()), y2 = valOf(tY2.text()), y3 = valOf(tY3.text());
    if (anyNegative({x1, x2, y1, y2, y3})) {
        message("警告,你输入有误,请重新输入", checkTitle, Icon::None);
        tXc.setText("   ");
        tYc.setText("");
        return;
    }
    const double a1 = x1 * (y1 + y2 + y3), a2 = x2 * y2;
    const double xc = centroid(a1 * x1 / 2 + a2 * (x1 + x2 / 2), a1 + a2);
    // yc is kept as a 16-bit whole number.
    const double yc =
        roundHalfEven(centroid(a1 * (y1 + y2 + y3) / 2 + a2 * (y1 + y2 / 2), a1 + a2));
    if (yc < -32768 || yc > 32767) cannotProceed("形心坐标yc超出整数范围", "输入有误");
    tXc.setText(f2(xc));
    tYc.setText(f2(yc));
}

// Cross: a bar x2 wide over the full height, arms x1 and x3 long and y2 thick from height y1.
void Form10::centroidCross() {
    const double x1 = valOf(crossX1.text()), x2 = valOf(crossX2.text()), x3 = valOf(crossX3.text());
    const double y1 = valOf(crossY1.text()), y2 = valOf(crossY2.text()), y3 = valOf(crossY3.text());
    if (anyNegative({x1, x2, x3, y1, y2, y3})) {
        message("警告,你输入有误,请重新输入", checkTitle, Icon::None);
        crossXc.setText("   ");
        crossYc.setText("");
        return;
    }
    const double a1 = x1 * y2, a2 = x2 * (y1 + y2 + y3), a3 = x3 * y2;
    const double area = a1 + a2 + a3;
    const double xc = centroid(a1 * x1 / 2 + a2 * (x1 + x2 / 2) + a3 * (x1 + x2 + x3 / 2), area);
    const double yc =
        single(centroid(a1 * (y1 + y2 / 2) + a2 * (y1 + y2 + y3) / 2 + a3 * (y1 + y2 / 2), area));
    crossXc.setText(f2(xc));
    crossYc.setText(f2(yc));
}

// Z: a web x2 wide over the full height, a top flange x1 long and y3 thick on the left and a
// bottom flange x3 long and y1 thick on the right.
void Form10::centroidZ() {
    const double x1 = valOf(zX1.text()), x2 = valOf(zX2.text()), x3 = valOf(zX3.text());
    const double y1 = valOf(zY1.text()), y2 = valOf(zY2.text()), y3 = valOf(zY3.text());
    if (anyNegative({x1, x2, x3, y1, y2, y3})) {
        message("警告,你输入有误,请重新输入", checkTitle, Icon::None);
        zXc.setText("   ");
        zYc.setText("");
        return;
    }
    const double a1 = x1 * y3, a2 = x2 * (y1 + y2 + y3), a3 = x3 * y1;
    const double area = a1 + a2 + a3;
    const double xc = centroid(a1 * x1 / 2 + a2 * (x1 + x2 / 2) + a3 * (x1 + x2 + x3 / 2), area);
    const double yc =
        single(centroid(a1 * (y1 + y2 + y3 / 2) + a2 * (y1 + y2 + y3) / 2 + a3 * y1 / 2, area));
    zXc.setText(f2(xc));
    zYc.setText(f2(yc));
}

DAIMO_REGISTER_PAGE(Form10)

} // namespace daimo
