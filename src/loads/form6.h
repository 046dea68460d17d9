#pragma once
// Characteristic wind load at one height with the along-wind vibration factor (GB 50009-2001).
#include "app/page.h"
#include "app/signs.h"
#include "loads/form6_calc.h"

namespace daimo {

class Form6 : public Page {
public:
    Form6();

    bool hasCurrentEdition() const override { return true; }

private:
    Form6Inputs readInputs() const;
    void calculate();

    Frame& inputs = frame("Frame1", "输入条件");
    TextBox& basicPressure = text("Text1", "0.75", keys::decimal); // w0, kN/m²
    TextBox& shapeFactor = text("Text2", "1.3", keys::decimal);    // μs
    TextBox& totalHeight = text("Text3", "50", keys::decimal);     // H, m
    TextBox& totalWidth = text("Text4", "20", keys::decimal);      // B, m
    TextBox& pointHeight = text("Text5", "10", keys::decimal);     // z, m
    TextBox& terrain = text("Text6", "A", keys::terrainLetter);    // roughness class A..D
    OptionButton& frameStructure = option("Option1", "框架、框--剪结构", true);
    OptionButton& shearWall = option("Option2", "剪力墙结构");
    // The damping ratio ζ1 of 8.4.4 (0.05 for reinforced concrete): read by the current edition
    // only, and shown only there.
    Label& dampingCaption = label("Label10", "阻尼比ζ1=");
    TextBox& damping = text("Text11", "0.05", keys::decimal);

    Frame& outputs = frame("Frame2", "输出结果");
    TextBox& heightFactor = text("Text7", "").result();     // μz
    TextBox& vibrationFactor = text("Text10", "").result(); // βz
    TextBox& windLoad = text("Text8", "").result();         // wk, kN/m²
    Label& windLoadSquare = label("Label9", sup2);

    CommandButton& calc = button("Command1", "计算").onClick(&Form6::calculate);
    TextBox& report = memo("Text9");
};

} // namespace daimo
