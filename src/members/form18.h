#pragma once
// Beam reinforcement: bending of a rectangular or T section, shear with and without seismic
// action, seismic detailing minimums and the combined shear-torsion checks.
#include "app/page.h"
#include "members/form18_calc.h"

#include <vector>

namespace daimo {

class Form18 : public Page {
public:
    Form18();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseSection();
    void toggleTorsion();
    Form18Inputs readInputs() const;
    void calculate();

    Picture& drawingRect = picture("OLE1", "form18_rect.svg", 260, 250);
    Picture& drawingTee = picture("OLE2", "form18_tee.svg", 260, 250);

    Frame& conditions = frame("Frame1", "条件");
    OptionButton& rectangular = option("Option1", "矩形", true).onClick(&Form18::chooseSection);
    OptionButton& tee = option("Option2", "T型").onClick(&Form18::chooseSection);
    CheckBox& bending = check("Check1", "", true);
    CheckBox& shear = check("Check3", "", true);
    CheckBox& torsion = check("Check2", "").onClick(&Form18::toggleTorsion);
    TextBox& width = text("Text1", "300", keys::decimal);  // web width b, mm
    TextBox& height = text("Text2", "600", keys::decimal); // section height h, mm
    TextBox& cover = text("Text3", "35", keys::decimal);   // αs to the tension bars, mm
    Label& flangeB = label("Label5", "bf=");
    TextBox& flangeWidth = text("Text17", "1200"); // bf, mm
    Label& flangeHw = label("Label6", "mm，hw=");
    TextBox& webHeight = text("Text11", "400"); // hw, mm
    Label& flangeMm = label("Label7", "mm");
    TextBox& grade = text("Text4", "25", keys::decimal);        // concrete grade N of CN
    TextBox& steelFy = text("Text5", "300", keys::decimal);     // longitudinal bars fy, N/mm²
    TextBox& stirrupFyv = text("Text12", "210");                // stirrups fyv, N/mm²
    TextBox& spacing = text("Text13", "100");                   // stirrup spacing s, mm
    TextBox& moment = text("Text6", "200", keys::decimal);      // M, kN.m
    TextBox& shearForce = text("Text10", "100", keys::decimal); // V, kN
    Label& torqueT = label("Label10", "设计扭距T=");
    TextBox& torque = text("Text20", "20", keys::decimal); // T, kN.m
    Label& torqueN = label("Label11", "kN.m，设计轴力N=");
    TextBox& axial = text("Text21", "100", keys::decimal); // N with the torque, kN
    Label& torqueKn = label("Label12", "kN");
    // The flange row shows with the T section, the torque row while torsion is ticked.
    const std::vector<Control*> flangeRow{&flangeB, &flangeWidth, &flangeHw, &webHeight, &flangeMm};
    const std::vector<Control*> torsionRow{&torqueT, &torque, &torqueN, &axial, &torqueKn};

    Frame& results = frame("Frame2", "计算结果");
    TextBox& depthX = text("Text7", "").result();
    TextBox& steelAs = text("Text8", "").result();
    TextBox& stirrupAsv = text("Text9", "").result();

    Frame& detailing = frame("Frame3", "构造要求");
    ListBox& seismicGrade = list("Combo1", "二", {"一", "二", "三", "四"});
    CheckBox& transfer = check("Check4", "框支梁");
    TextBox& supportAs = text("Text14", "").result();
    TextBox& midspanAs = text("Text15", "").result();
    TextBox& seismicAsv = text("Text16", "").result();
    TextBox& fullLengthAsv = text("Text19", "").result();

    CommandButton& calc = button("Command1", "计算").onClick(&Form18::calculate);
    TextBox& report = memo("Text18");
};

} // namespace daimo
