#pragma once
// Eccentrically compressed rectangular column: symmetric longitudinal steel for large or small
// eccentricity with the amplification η, and the shear stirrups with λ and the axial force.
#include "app/page.h"
#include "members/form7_calc.h"

namespace daimo {

class Form7 : public Page {
public:
    Form7();
    bool hasCurrentEdition() const override { return true; }

private:
    void calculate();
    Form7Inputs readInputs() const;

    Frame& conditions = frame("Frame1", "条件");
    TextBox& moment = text("Text1", "200", keys::decimal); // M, kN.m
    // M1/M2 of the end moments, positive in single curvature: read by the current edition only,
    // and shown only there.
    Label& momentRatioCaption = label("Label1", "M1/M2=");
    TextBox& momentRatio = text("Text14", "1", keys::signedDecimal);
    TextBox& axial = text("Text2", "3000", keys::decimal);     // N, kN
    TextBox& shear = text("Text10", "100", keys::decimal);     // V, kN (single)
    TextBox& width = text("Text4", "600", keys::decimal);      // b, mm
    TextBox& depth = text("Text5", "600", keys::decimal);      // h, mm, in the plane of M
    TextBox& length = text("Text3", "4500", keys::decimal);    // Lo, mm
    TextBox& grade = text("Text6", "30", keys::decimal);       // concrete grade N of CN
    TextBox& barFy = text("Text7", "300", keys::decimal);      // fy, N/mm²
    TextBox& stirrupFy = text("Text11", "210", keys::decimal); // fyv, N/mm²
    TextBox& spacing = text("Text12", "100", keys::decimal);   // s, mm
    TextBox& cover = text("Text13", "30", keys::integer);      // c, mm

    Frame& strengthOut = frame("Frame2", "强度输出");
    CommandButton& calc = button("Command1", "配筋计算").onClick(&Form7::calculate);
    TextBox& barArea = text("Text8", "").result();
    TextBox& stirrupArea = text("Text9", "").result();

    TextBox& report = memo("Text22");
};

} // namespace daimo
