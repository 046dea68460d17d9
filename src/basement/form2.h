#pragma once
// Two-storey basement side wall: continuous over the roof slab C (hinged), the intermediate
// floor B and the base slab A (both fixed), one cycle of moment distribution at B.
#include "app/page.h"
#include "app/signs.h"
#include "basement/form2_calc.h"

namespace daimo {

class Form2 : public Page {
public:
    Form2();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseWaterLevel();
    void chooseAirDefence();
    Form2Inputs readInputs() const;
    void calculate();

    // Drawings of the two water-level cases, one shown at a time.
    Picture& drawingFirst = picture("Picture1", "form2_first.svg", 380, 460);
    Picture& drawingSecond = picture("Picture3", "form2_second.svg", 380, 460);

    Frame& airFrame = frame("Frame1", "人防部分");
    OptionButton& airDefence = option("Option1", "人防地下室").onClick(&Form2::chooseAirDefence);
    OptionButton& ordinary =
        option("Option2", "非人防地下室", true).onClick(&Form2::chooseAirDefence);
    Label& airStoreyLabel = label("Label1", "负");
    TextBox& airStorey = text("Text35", "2", keys::storeyDigits(2)); // storey checked, 1 or 2
    Label& airStoreyText = label("Label2", "层为人防地下室；查《人防规》50038-94");
    Label& airLoadLabel = label("Label3", "表4.5.3-1外墙等效静荷载标准值=");
    TextBox& airLoad = text("Text36", "30", keys::decimal); // equivalent static load qe, kN/m²
    Label& airLoadUnit = label("Label4", "kN/m" + sup2);
    Label& airSteelLabel = label("Label5", "人防计算配筋面积Asr=");
    TextBox& airSteel = text("Text37", "").result();
    Label& airRatioLabel = label("Label6", "mm" + sup2 + "；配筋率=");
    TextBox& airRatio = text("Text38", "").result();
    Label& airRatioUnit = label("Label7", "%");

    Frame& waterFrame = frame("Frame2", "");
    ListBox& waterStorey = list("Combo1", "在地下一层", {"在地下一层", "在地下二层"})
                               .onClick(&Form2::chooseWaterLevel);

    Frame& soilFrame = frame("Frame3", "土质条件");
    TextBox& gamma = text("Text1", "18", keys::decimal);        // soil unit weight γ, kN/m³
    TextBox& gammaBuoyant = text("Text2", "11", keys::decimal); // γ′ below the water level
    TextBox& earthKo = text("Text3", "0.5", keys::decimal);     // at-rest coefficient Ko

    Frame& wallFrame = frame("Frame4", "地下室条件：");
    TextBox& levelH1 = text("Text4", "0.000", keys::decimal); // ground surface, m
    TextBox& depthH2 = text("Text5", "0.500", keys::decimal); // depths typed without "-", m
    TextBox& depthH3 = text("Text6", "1.000", keys::decimal);
    TextBox& depthH4 = text("Text7", "4.000", keys::decimal);
    TextBox& depthH5 = text("Text8", "7.500", keys::decimal);
    TextBox& thickness1 = text("Text9", "350", keys::decimal);  // wall d1, first storey, mm
    TextBox& thickness2 = text("Text10", "400", keys::decimal); // wall d2, second storey, mm
    TextBox& cover = text("Text11", "50", keys::decimal);       // cover C, mm
    TextBox& surcharge = text("Text13", "10", keys::decimal);   // p, kN/m²

    Frame& materialFrame = frame("Frame5", "材料及其它参数");
    TextBox& grade = text("Text14", "30", keys::decimal);    // concrete grade N of CN
    TextBox& steelFy = text("Text15", "300", keys::decimal); // fy, N/mm²
    TextBox& redistribution = text("Text25", "0.8", keys::decimal);

    Frame& strengthFrame = frame("Frame6", "强度计算结果");
    TextBox& requiredAs1 = text("Text12", "").result();
    TextBox& requiredAs2 = text("Text24", "").result();

    Frame& barsFrame = frame("Frame7", "侧壁实配钢筋");
    TextBox& barDiameter1 = text("Text16", "14", keys::decimal);
    TextBox& barSpacing1 = text("Text17", "120", keys::decimal);
    TextBox& providedAs1 = text("Text18", "").result();
    TextBox& ratio1 = text("Text19", "").result();
    TextBox& crack1 = text("Text28", "").result();
    TextBox& verdict1 = text("Text29", "").result();
    TextBox& barDiameter2 = text("Text20", "16", keys::decimal);
    TextBox& barSpacing2 = text("Text21", "120", keys::decimal);
    TextBox& providedAs2 = text("Text22", "").result();
    TextBox& ratio2 = text("Text23", "").result();
    TextBox& crack2 = text("Text34", "").result();
    TextBox& verdict2 = text("Text30", "").result();

    TextBox& report = memo("Text33");
    Picture& reportCover = panel("Picture2"); // blank panel over the report
    CommandButton& calc = button("Command1", "验     算").onClick(&Form2::calculate);

    // Current codes only: ψq of the surcharge in the quasi-permanent combination, laid out
    // below the surcharge; declared last so that the other controls keep their order.
    Label& psiQCaption = label("Label8", "地面堆载准永久值系数ψq=");
    TextBox& psiQ = text("Text39", "0.5", keys::decimal);
};

} // namespace daimo
