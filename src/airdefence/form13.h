#pragma once
// Slab under a concentrated force on a rectangular area a × b: local bearing under the area and
// punching shear of the slab.
#include "airdefence/form13_calc.h"
#include "app/page.h"

namespace daimo {

class Form13 : public Page {
public:
    Form13();
    bool hasCurrentEdition() const override { return true; }

private:
    void check();
    Form13Inputs readInputs() const;
    void showResults(const Form13Results& out);

    Frame& pageFrame = frame("Frame1", "");
    Picture& drawing = picture("OLE1", "form13_local_load.svg", 320, 360);

    Frame& conditions = frame("Frame2", "条件");
    TextBox& lengthA = text("Text1", "250", keys::decimal); // a, the longer side, mm
    TextBox& widthB = text("Text2", "200", keys::decimal);  // b, mm
    TextBox& depth = text("Text3", "85", keys::decimal);    // ho of the slab, mm
    TextBox& grade = text("Text4", "20", keys::decimal);    // concrete grade N of CN
    TextBox& force = text("Text6", "30", keys::decimal);    // F, kN

    Frame& results = frame("Frame3", "结果");
    Label& bearingVerdict = label("Label4", "局部抗压满足");
    Label& punchingVerdict = label("Label5", "抗冲满足");

    CommandButton& calc = button("Command1", "验算").onClick(&Form13::check);
    TextBox& report = memo("Text5");
};

} // namespace daimo
