#include "members/form10.h"

#include "app/menu.h"
#include "app/numbers.h"

#include <vector>

namespace daimo {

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

TextBox& Form10::coordinate(std::string name) {
    TextBox& box = text(std::move(name), "").result().size(72);
    box.setForeColor(colors::blue);
    return box;
}

Form10::Form10() : Page("Form10") {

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

void Form10::showCentroid(const Form10Results& out, TextBox& xc, TextBox& yc, TextBox& spaced) {
    if (out.rejected) {
        spaced.setText("   ");
        (&spaced == &xc ? yc : xc).setText("");
        return;
    }
    xc.setText(formatNumber(out.xc, 2));
    yc.setText(formatNumber(out.yc, 2));
}

void Form10::centroidL() {
    const Form10Inputs in{valOf(lX1.text()), valOf(lX2.text()), 0,
                          valOf(lY1.text()), valOf(lY2.text()), 0};
    Notices said;
    const Form10Results out = runCalculation(said, [&] { return form10CentroidL(in, said); });
    showCentroid(out, lXc, lYc, lYc);
    show(said);
}

void Form10::centroidT() {
    const Form10Inputs in{valOf(tX1.text()), valOf(tX2.text()), 0,
                          valOf(tY1.text()), valOf(tY2.text()), valOf(tY3.text())};
    Notices said;
    const Form10Results out = runCalculation(said, [&] { return form10CentroidT(in, said); });
    showCentroid(out, tXc, tYc, tXc);
    show(said);
}

void Form10::centroidCross() {
    const Form10Inputs in{valOf(crossX1.text()), valOf(crossX2.text()), valOf(crossX3.text()),
                          valOf(crossY1.text()), valOf(crossY2.text()), valOf(crossY3.text())};
    Notices said;
    const Form10Results out = runCalculation(said, [&] { return form10CentroidCross(in, said); });
    showCentroid(out, crossXc, crossYc, crossXc);
    show(said);
}

void Form10::centroidZ() {
    const Form10Inputs in{valOf(zX1.text()), valOf(zX2.text()), valOf(zX3.text()),
                          valOf(zY1.text()), valOf(zY2.text()), valOf(zY3.text())};
    Notices said;
    const Form10Results out = runCalculation(said, [&] { return form10CentroidZ(in, said); });
    showCentroid(out, zXc, zYc, zXc);
    show(said);
}

DAIMO_REGISTER_PAGE(Form10)

} // namespace daimo
