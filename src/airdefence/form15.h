#pragma once
// Air-defence partition wall: a metre strip as a symmetrically reinforced, eccentrically
// compressed member under the axial force and the equivalent static load on its face.
#include "airdefence/form15_calc.h"
#include "app/page.h"

namespace daimo {

class Form15 : public Page {
public:
    Form15();

private:
    Form15Inputs readInputs() const;
    void calculate();

    Frame& pageFrame = frame("Frame1", "");
    Picture& drawing = picture("OLE1", "form15_section.svg", 300, 432);

    Frame& conditions = frame("Frame2", "条件：");
    TextBox& thickness = text("Text1", "300", keys::integer); // wall thickness d (h), mm
    TextBox& height = text("Text2", "4000", keys::integer);   // storey height L (H), mm
    TextBox& cover = text("Text3", "20", keys::integer);      // concrete cover c, mm
    TextBox& grade = text("Text4", "30", keys::integer);      // concrete grade N of CN
    ListBox& steel = list("Combo1", "HRB335", {"HPB235", "HRB335", "HRB400"});
    TextBox& axialForce = text("Text5", "1000", keys::integer); // N per metre, kN
    TextBox& airLoad = text("Text6", "90", keys::integer);      // q on the wall face, kN/m²

    Frame& results = frame("Frame3", "计算结果：");
    TextBox& state = text("Text7", "", keys::decimal).result(colors::white);
    TextBox& steelArea = text("Text9", "").result(colors::white); // As on each face, mm² per metre
    TextBox& ratio = text("Text10", "").result(colors::white);    // ρ of the gross section, %

    CommandButton& calc = button("Command1", "计      算").onClick(&Form15::calculate);
    TextBox& report = memo("Text8");
};

} // namespace daimo
