#pragma once
// Single-storey basement side wall: fixed at the base slab, propped at the roof slab.
#include "app/page.h"
#include "app/signs.h"
#include "basement/form1_calc.h"

namespace daimo {

class Form1 : public Page {
public:
    Form1();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseWaterLevel();
    void chooseAirDefence();
    Form1Inputs readInputs() const;
    void calculate();

    Frame& pageFrame = frame("Frame1", "单层地下室计算");
    Picture& drawingBelow = picture("Picture1", "form1_below.svg", 336, 367);
    Picture& drawingAbove = picture("Picture3", "form1_above.svg", 369, 354);
    OptionButton& waterAbove =
        option("Option4", "高于顶板", true).onClick(&Form1::chooseWaterLevel);
    OptionButton& waterBelow = option("Option3", "低于顶板").onClick(&Form1::chooseWaterLevel);

    Frame& conditions = frame("Frame2", "条件");
    TextBox& gamma = text("Text1", "18", keys::decimal);        // soil unit weight γ, kN/m³
    TextBox& gammaBuoyant = text("Text2", "11", keys::decimal); // γ′ below the water level
    TextBox& earthK = text("Text3", "0.5", keys::decimal);      // at-rest coefficient K
    TextBox& levelH1 = text("Text4", "0.00");                   // ground surface, m
    TextBox& depthH2 = text("Text5", "0.5", keys::decimal);     // depths typed without "-", m
    TextBox& depthH3 = text("Text6", "2.00", keys::decimal);
    TextBox& depthH4 = text("Text7", "4.5", keys::decimal);
    TextBox& thickness = text("Text8", "350", keys::decimal); // wall thickness d, mm
    TextBox& cover = text("Text9", "50", keys::decimal);      // cover c on the water side, mm
    TextBox& surcharge = text("Text10", "20", keys::decimal); // q, kN/m²
    TextBox& grade = text("Text11", "30", keys::decimal);     // concrete grade N of CN
    TextBox& steelFy = text("Text12", "300", keys::decimal);  // fy, N/mm²
    TextBox& redistribution = text("Text22", "0.8", keys::decimal);
    OptionButton& ordinary = option("Option1", "非人防", true).onClick(&Form1::chooseAirDefence);
    OptionButton& airDefence = option("Option2", "人防").onClick(&Form1::chooseAirDefence);
    Label& airLoadLabel = label("Label13", " 等效荷载为");
    TextBox& airLoad = text("Text13", "55", keys::decimal); // equivalent static load qe, kN/m²
    Label& airLoadUnit = label("Label14", "kN/m" + sup2);

    Frame& strengthOut = frame("Frame3", "强度输出");
    TextBox& requiredAs = text("Text14", "", keys::decimal).result();

    Frame& crackOut = frame("Frame4", "裂缝输出");
    TextBox& barDiameter = text("Text15", "16", keys::decimal);
    TextBox& barSpacing = text("Text16", "100", keys::decimal);
    TextBox& providedAs = text("Text17", "").lock().result();
    TextBox& ratio = text("Text18", "").result();
    TextBox& crack = text("Text19", "").result();
    TextBox& verdict = text("Text21", "").result();

    CommandButton& calc = button("Command1", "计算").onClick(&Form1::calculate);
    TextBox& report = memo("Text20");
    Picture& reportCover = panel("Picture2"); // blank panel over the report

    // Current codes only: ψq of the surcharge in the quasi-permanent combination, laid out
    // below the surcharge; declared last so that the other controls keep their order.
    Label& psiQCaption = label("Label15", "地面堆载准永久值系数ψq=");
    TextBox& psiQ = text("Text23", "0.5", keys::decimal);
};

} // namespace daimo
