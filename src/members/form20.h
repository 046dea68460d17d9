#pragma once
// Doubly reinforced rectangular section: the tension steel for a moment when the compression
// bars are already fixed.
#include "app/page.h"
#include "members/form20_calc.h"

namespace daimo {

class Form20 : public Page {
public:
    Form20();
    bool hasCurrentEdition() const override { return true; }

private:
    Form20Inputs readInputs() const;
    void calculate();

    Frame& outer = frame("Frame1(0)", "");
    Picture& drawing = picture("OLE1", "form20_section.svg", 240, 260);

    Frame& conditions = frame("Frame1(1)", "条件");
    TextBox& width = text("Text1", "250", keys::integer);            // b, mm
    TextBox& height = text("Text2", "500", keys::integer);           // h, mm
    TextBox& tensionCover = text("Text3", "35", keys::integer);      // αs, mm
    TextBox& compressionCover = text("Text13", "35", keys::integer); // αs′, mm
    TextBox& grade = text("Text4", "20", keys::integer);             // concrete grade N of CN
    TextBox& steelFy = text("Text5", "300", keys::integer);          // fy, N/mm²
    TextBox& moment = text("Text6", "180", keys::decimal);           // M, kN.m
    TextBox& barCount = text("Text7", "2", keys::integer);           // n compression bars
    TextBox& barDiameter = text("Text8", "20", keys::integer);       // d, mm

    Frame& results = frame("Frame2", "结果");
    TextBox& depthX = text("Text9", "").result(colors::green);
    TextBox& momentM1 = text("Text10", "").result(colors::green);
    TextBox& steelAs = text("Text11", "").result(colors::green);
    TextBox& ratio = text("Text14", "").result(colors::green);
    CommandButton& calc = button("Command1", "计   算").onClick(&Form20::calculate);

    TextBox& report = memo("Text12");
    Label& note = label("Label10", "当施工图完成后,建筑专业突然改变荷载,而又不想更改自己的配筋结果,"
                                   "那就用它验算一下吧,当然要在计算书中注明该梁是特别验算的了.");
};

} // namespace daimo
