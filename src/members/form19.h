#pragma once
// Section conversion: the moment a rectangular beam carries with its tension steel, and the
// tension steel the same moment needs in another rectangle, with a flange, or with
// compression steel.
#include "app/page.h"
#include "members/form19_calc.h"

namespace daimo {

class Form19 : public Page {
public:
    Form19();
    bool hasCurrentEdition() const override { return true; }

private:
    Form19Inputs readInputs() const;
    void showResults(const Form19Results& out);
    void convert(Form19Results (*conversion)(const Form19Inputs&, Notices&));
    void convertRectangle();
    void convertTee();
    void convertDoubly();

    Frame& change = frame("Frame1", "配筋变化");
    Frame& original = frame("Frame3", "原条件");
    TextBox& width = text("Text1", "200", keys::integer);     // b, mm
    TextBox& height = text("Text2", "500", keys::integer);    // h, mm
    TextBox& cover = text("Text3", "35", keys::integer);      // αs, mm
    TextBox& grade = text("Text5", "30", keys::decimalSlash); // concrete grade N of CN
    ListBox& steel = list("Combo2", "HRB335", {"HPB235", "HRB335", "HRB400"});
    TextBox& steelArea = text("Text4", "3000", keys::integer); // As1, mm²

    Frame& rectangle = frame("Frame2", "截面转换");
    TextBox& newWidth = text("Text6", "250", keys::decimalSlash);  // b′, mm
    TextBox& newHeight = text("Text7", "700", keys::decimalSlash); // h′, mm
    TextBox& newCover = text("Text8", "35", keys::integer);        // αs′, mm
    TextBox& newGrade = text("Text9", "30", keys::integer);        // C′
    ListBox& newSteel = list("Combo1", "HRB335", {"HPB235", "HRB335", "HRB400"});
    CommandButton& convertRect = button("Command1", "换   算").onClick(&Form19::convertRectangle);

    Frame& flange = frame("Frame4", "矩型转换为T型");
    TextBox& flangeWidth = text("Text13", "1000", keys::integer);    // bf, mm
    TextBox& flangeThickness = text("Text15", "100", keys::integer); // hf, mm
    Label& teeType = label("Label22", "");
    CommandButton& convertFlange = button("Command2", "换   算").onClick(&Form19::convertTee);

    Frame& doubly = frame("Frame5", "单筋截面转换为双筋截面");
    TextBox& compressionArea = text("Text14", "1257", keys::integer); // As′, mm²
    CommandButton& convertCompression =
        button("Command3", "换   算").onClick(&Form19::convertDoubly);

    TextBox& moment = text("Text11", "").result(colors::green);
    TextBox& convertedAs = text("Text10", "").result(colors::blue);
    TextBox& convertedRatio = text("Text12", "").result(colors::green);

    Label& note = label("Label21", "配筋面积出来了,但有几根梁是红的,调整重跑又要等多半小时,"
                                   "嫌麻烦那就用他吧,");
};

} // namespace daimo
