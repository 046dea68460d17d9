#pragma once
// Basement anti-floatation: water buoyancy per square metre of the bottom slab against the
// self-weights, the soil cover and the overhang soil spread over the plan.
#include "app/page.h"
#include "app/signs.h"
#include "loads/form14_calc.h"

namespace daimo {

class Form14 : public Page {
public:
    Form14();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseScreed();
    Form14Inputs readInputs() const;
    void calculate();

    Picture& drawing = picture("OLE1", "form14_section.svg", 330, 240);

    Frame& checkFrame = frame("Frame1", "抗浮计算");
    Frame& inputs = frame("Frame2", "输入数据");
    TextBox& groundH1 = text("Text1", "-0.500", keys::signedDecimal); // elevations, m
    TextBox& roofH2 = text("Text2", "-1.000", keys::signedDecimal);
    TextBox& bottomH3 = text("Text3", "-4.500", keys::signedDecimal);
    TextBox& roofD1 = text("Text4", "150"); // slab thicknesses, mm
    TextBox& bottomD2 = text("Text5", "300", keys::decimal);
    TextBox& storeyH = text("Text6", "3500");                 // storey height, mm
    TextBox& lengthA = text("Text7", "16000", keys::decimal); // plan, mm
    TextBox& widthB = text("Text8", "9000", keys::decimal);
    TextBox& overhangL = text("Text9", "500", keys::decimal); // bottom slab beyond the walls
    TextBox& wallD3 = text("Text15", "300", keys::decimal);   // retaining wall, mm
    TextBox& volumeV = text("Text16", "8");                   // beams and columns, m³
    TextBox& waterHw = text("Text10", "-0.500", keys::signedDecimal);
    TextBox& soilGamma = text("Text11", "18", keys::decimal); // kN/m³
    CheckBox& screed = check("Check1", "有否建筑垫层").onClick(&Form14::chooseScreed);
    Label& screedThicknessLabel = label("Label13", "建筑垫层厚d4=");
    TextBox& screedD4 = text("Text13", "300", keys::decimal); // mm
    Label& screedGammaLabel = label("Label14", "mm，容重γ`=");
    TextBox& screedGamma = text("Text14", "20", keys::decimal); // kN/m³
    Label& screedUnitLabel = label("Label15", "kN/m");
    Label& screedCube = label("Label16", sup3);

    Frame& outputs = frame("Frame3", "数据输出");
    TextBox& buoyancy = text("Text17", "").result();   // Fw, kN/m²
    TextBox& resistance = text("Text18", "").result(); // W, kN/m²
    TextBox& verdict = text("Text19", "").result(colors::white);

    CommandButton& calc = button("Command1", "抗浮验算").onClick(&Form14::calculate);
    TextBox& report = text("Text12", " ", keys::decimal).wrapped();
};

} // namespace daimo
