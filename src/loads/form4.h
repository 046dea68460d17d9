#pragma once
// Rectangular water tank: bottom slab as a plate fixed on four edges, side wall as a one-metre
// strip under triangular water pressure; ultimate moments and crack widths of the given bars.
#include "app/page.h"
#include "loads/form4_calc.h"

namespace daimo {

class Form4 : public Page {
public:
    Form4();
    bool hasCurrentEdition() const override { return true; }

private:
    Form4Inputs readInputs() const;
    void calculate();

    Frame& pageFrame = frame("Frame1", "");
    Picture& drawing = picture("OLE1", "form4_tank.svg", 336, 320);
    TextBox& xSupportD = text("Text1", "10", keys::integer); // bottom slab bars, mm
    TextBox& xSupportS = text("Text2", "120", keys::integer);
    TextBox& xSpanD = text("Text3", "8", keys::integer);
    TextBox& xSpanS = text("Text4", "120", keys::integer);
    TextBox& ySupportD = text("Text5", "10", keys::integer);
    TextBox& ySupportS = text("Text6", "100", keys::integer);
    TextBox& ySpanD = text("Text7", "8", keys::decimal);
    TextBox& ySpanS = text("Text8", "100", keys::integer);
    TextBox& spanX = text("Text9", "4000", keys::integer);  // the longer span, mm
    TextBox& spanY = text("Text10", "3000", keys::integer); // the shorter span l, mm
    TextBox& wallThickness = text("Text11", "150", keys::integer);
    TextBox& waterDepth = text("Text12", "2000", keys::integer); // on the bottom slab, mm
    TextBox& slabThickness = text("Text13", "160", keys::integer);
    TextBox& wallD = text("Text17", "10", keys::integer);
    TextBox& wallS = text("Text18", "120", keys::integer);
    TextBox& wallHeight = text("Text19", "2500", keys::integer); // also the head on the wall

    Frame& conditions = frame("Frame2", "条件");
    TextBox& grade = text("Text14", "25", keys::decimal);
    ListBox& wallSteel = list("Combo2", "HPB235", {"HPB235", "HRB335", "HRB400"}); // 2002 only
    ListBox& slabSteel = list("Combo1", "HPB235", {"HPB235", "HRB335", "HRB400"}); // 2002 only
    // The steels of the current edition, GB 50010-2010 table 4.2.3-1.
    ListBox& wallSteelNow =
        list("Combo3", "HRB400", {std::begin(form4CurrentSteels), std::end(form4CurrentSteels)});
    ListBox& slabSteelNow =
        list("Combo4", "HRB400", {std::begin(form4CurrentSteels), std::end(form4CurrentSteels)});

    CommandButton& calc = button("Command1", "计算").onClick(&Form4::calculate);
    TextBox& slabCrack = text("Text16", "").result();
    TextBox& wallCrack = text("Text20", "").result();
    TextBox& report = memo("Text15");
};

} // namespace daimo
