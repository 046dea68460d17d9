#include "members/form7.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

#include <algorithm>

namespace daimo {

namespace {

// An area in a result field: whole mm² rounded as the report rounds it, without grouping.
std::string areaText(double area) {
    std::string t = formatNumber(area, 0);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return t;
}

} // namespace

Form7::Form7() : Page("Form7") {
    report.setBackColor(colors::lightOrange);
    report.setText("计算书\r\n");
    for (TextBox* box : {&moment, &momentRatio, &axial, &shear, &width, &depth, &length, &grade,
                         &barFy, &stirrupFy, &spacing, &cover})
        box->size(64);
    barArea.size(96);
    stirrupArea.size(96);

    setLayout(row({
        column({
            framed(conditions,
                   {
                       row({"弯距 M=", moment, "kN.m"}),
                       row({momentRatioCaption, momentRatio}),
                       row({"轴力 N=", axial, "kN"}),
                       row({"剪力 V=", shear, "kN"}),
                       row({"柱宽 b=", width, "mm"}),
                       row({"柱高 h=", depth, "mm"}),
                       row({"柱计算长度Lo=", length, "mm"}),
                       row({"混凝土强度等级=C", grade}),
                       row({"纵筋强度设计值fy=", barFy, "N/mm" + sup2}),
                       row({"箍筋强度设计值fyv=", stirrupFy, "N/mm" + sup2}),
                       row({"箍筋间距S=", spacing, "mm"}),
                       row({"保护层厚度=", cover, "mm"}),
                   }),
            framed(strengthOut,
                   {
                       row({calc}),
                       row({"纵筋面积As=", barArea, "mm" + sup2}),
                       row({"箍筋面积Asv=", stirrupArea, "mm" + sup2}),
                   }),
            stretch(),
        }),
        report,
    }));
    // Read only by the current edition: not on the 2002 page.
    for (Control* c :
         {static_cast<Control*>(&momentRatioCaption), static_cast<Control*>(&momentRatio)}) {
        c->setCurrentEditionOnly();
        c->setVisible(false);
    }
}

void Form7::calculate() {
    report.setText("");
    const Form7Inputs in = readInputs();
    if (effectiveEdition() == Edition::Current) {
        const Form7CurrentResults out = form7CalculateCurrent(in);
        barArea.setText(areaText(out.as));
        stirrupArea.setText(out.asv <= 0 ? "按构造配置" : areaText(out.asv));
        report.setText(form7ReportCurrent(in, out));
        return;
    }
    const Form7Results out = form7Calculate(in);
    // No steel or stirrups needed by the section is the detailing case, zero included.
    barArea.setText(out.as <= 0 ? "按构造配置" : areaText(out.as));
    stirrupArea.setText(out.asv <= 0 ? "按构造配置" : areaText(out.asv));
    report.setText(form7Report(in, out));
}

Form7Inputs Form7::readInputs() const {
    Form7Inputs in;
    in.m = valOf(moment.text()), in.n = valOf(axial.text());
    in.v = single(valOf(shear.text()));
    in.lo = valOf(length.text()), in.b = valOf(width.text()), in.h = valOf(depth.text());
    in.s = valOf(spacing.text()), in.grade = valOf(grade.text());
    in.fy = valOf(barFy.text()), in.fyv = valOf(stirrupFy.text());
    in.cover = valOf(cover.text());
    in.m1Ratio = valOf(momentRatio.text());
    in.gradeText = grade.text(), in.widthText = width.text(), in.depthText = depth.text();
    return in;
}

DAIMO_REGISTER_PAGE(Form7)

} // namespace daimo
