#pragma once
// A small page for the framework's tests: two framed option groups (the second holding a
// nested frame with a group of its own), a group on the page itself, check boxes, a list,
// fields with key rules and leave checks, result fields and a report.
#include "app/errors.h"
#include "app/numbers.h"
#include "app/page.h"
#include "app/report.h"

#include <string>
#include <utility>

namespace daimo::testing_pages {

class SamplePage : public Page {
public:
    explicit SamplePage(std::string name = "Sample", std::string caption = "样例")
        : Page(std::move(name), std::move(caption)) {
        setLayout(column({
            framed(frameA, {row({optionA1, optionA2}), row({"宽b=", width, unitLabel})}),
            framed(frameB,
                   {row({optionB1, optionB2}), framed(frameC, {row({optionC1, optionC2})})}),
            row({optionP1, optionP2}),
            row({checkA, checkB, steel}),
            row({"n=", count, "根，s=", spacing, "mm"}),
            row({"层", storey, "地貌", terrain, "备注", note}),
            row({calculate, hiddenBox, disabledBox, drawing}),
            row({"总宽", totalWidth, "每米根数", perMetre}),
            report,
        }));
        hiddenBox.setVisible(false);
        disabledBox.setEnabled(false);
        calculate.handler = [this] { calculateDefault(); };
    }

    // Writes the first result, then divides by the spacing (zero cannot proceed).
    void calculateDefault() {
        const double b = valOf(width.text());
        totalWidth.setText(formatNumber(b * valOf(count.text()), 0));
        const double n = checkedDiv(1000, valOf(spacing.text()), "间距不能为零");
        perMetre.setText(numText(n));
        ReportBuilder r(3);
        r.line(1, "b=", numText(b), "mm");
        r.line(3, "n=", numText(n), "根/m");
        report.setText(r.text());
        if (n > 10) message("间距过小", "提示", Icon::None);
    }

    Frame& frameA = frame("Frame1", "甲");
    OptionButton& optionA1 = option("Option1", "一", true);
    OptionButton& optionA2 = option("Option2", "二");
    TextBox& width = text("Text1", "300", keys::decimal);
    Label& unitLabel = label("Label1", "mm");
    Frame& frameB = frame("Frame2", "乙");
    OptionButton& optionB1 = option("Option3", "三", true);
    OptionButton& optionB2 = option("Option4", "四");
    Frame& frameC = frame("Frame3", "丙");
    OptionButton& optionC1 = option("Option5", "五", true);
    OptionButton& optionC2 = option("Option6", "六");
    OptionButton& optionP1 = option("Option7", "七", true);
    OptionButton& optionP2 = option("Option8", "八");
    CheckBox& checkA = check("Check1", "人防", true);
    CheckBox& checkB = check("Check2", "抗震");
    ListBox& steel = list("Combo1", "HRB335", {"HPB235", "HRB335", "HRB400"});
    TextBox& count = text("Text2", "4", keys::integer).integerCheck({LeaveRepair::SetText, "200"});
    TextBox& spacing =
        text("Text3", "150", keys::integer).integerCheck({LeaveRepair::FocusField, "Text1"});
    TextBox& storey = text("Text4", "1", keys::storeyDigits(2));
    TextBox& terrain = text("Text5", "B", keys::terrainLetter);
    TextBox& note = text("Text6", "");
    CommandButton& calculate = button("Command1", "计算");
    TextBox& hiddenBox = text("Text7", "");
    TextBox& disabledBox = text("Text8", "");
    Picture& drawing = picture("Picture1", "sample.svg", 200, 100);
    TextBox& totalWidth = text("Text10", "").result();
    TextBox& perMetre = text("Text11", "").lock().result();
    TextBox& report = memo("Text9");
};

} // namespace daimo::testing_pages
