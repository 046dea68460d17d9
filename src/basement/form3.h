#pragma once
// Three-storey basement side wall: continuous over the roof slab D (hinged), the floors C and B
// and the base slab A (fixed), moment distribution written out over three cycles.
#include "app/page.h"
#include "app/signs.h"
#include "basement/form3_calc.h"

namespace daimo {

class Form3 : public Page {
public:
    Form3();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseAirDefence();
    Form3Inputs readInputs() const;
    void calculate();

    Picture& drawing = picture("Picture1", "form3_wall.svg", 348, 257);

    Frame& airFrame = frame("Frame1", "人防部分");
    OptionButton& airDefence = option("Option1", "人防地下室").onClick(&Form3::chooseAirDefence);
    OptionButton& ordinary =
        option("Option2", "非人防地下室", true).onClick(&Form3::chooseAirDefence);
    Label& airStoreyLabel = label("Label1", "负");
    TextBox& airStorey = text("Text35", "3", keys::storeyDigits(3)); // storey checked, 1 to 3
    Label& airStoreyText = label("Label2", "层为人防地下室；查《人防规》50038-94表4.5.3-1外墙");
    Label& airLoadLabel = label("Label3", "等效静荷载标准值=");
    TextBox& airLoad = text("Text36", "30", keys::decimal); // equivalent static load qe, kN/m²
    Label& airLoadUnit = label("Label4", "kN/m" + sup2);
    Label& airTopLabel = label("Label5", "计算配筋面积顶端=");
    TextBox& airSteelTop = text("Text37", "").result();
    Label& airTopRatioLabel = label("Label6", "mm" + sup2 + "；配筋率=");
    TextBox& airRatioTop = text("Text38", "").result();
    Label& airTopUnit = label("Label7", "%");
    Label& airBottomLabel = label("Label8", "底端=");
    TextBox& airSteelBottom = text("Text39", "").result();
    Label& airBottomRatioLabel = label("Label9", "mm" + sup2 + "；配筋率=");
    TextBox& airRatioBottom = text("Text40", "").result();
    Label& airBottomUnit = label("Label10", "%");
    Label& minimumRatio = label("Label26", "受弯构件最小配筋率为0.25%");

    Frame& inputFrame = frame("Frame2", "");
    Frame& soilFrame = frame("Frame3", "土质条件");
    TextBox& gamma = text("Text1", "18", keys::decimal);        // soil unit weight γ, kN/m³
    TextBox& gammaBuoyant = text("Text2", "11", keys::decimal); // γ′ below the water level
    TextBox& earthKo = text("Text3", "0.5", keys::decimal);     // at-rest coefficient Ko

    Frame& wallFrame = frame("Frame4", "地下室条件：");
    TextBox& soilCover = text("Text4", "500", keys::decimal); // Lo, soil over the roof slab, mm
    TextBox& storey1 = text("Text5", "3500", keys::decimal);  // storey heights L1..L3, mm
    TextBox& storey2 = text("Text6", "3500", keys::decimal);
    TextBox& storey3 = text("Text7", "3200", keys::decimal);
    TextBox& thickness1 = text("Text8", "350", keys::decimal); // wall d1..d3, mm
    TextBox& thickness2 = text("Text9", "450", keys::decimal);
    TextBox& thickness3 = text("Text10", "500", keys::decimal);
    TextBox& waterDepth = text("Text11", "1000", keys::decimal); // H1, water level below ground
    TextBox& waterHead =
        text("Text12", ""); // H2, depth of water over the base, written by the calculation
    TextBox& surcharge = text("Text13", "10", keys::decimal); // p, kN/m²

    Frame& materialFrame = frame("Frame5", "材料及其它参数");
    TextBox& grade = text("Text14", "30", keys::decimal);    // concrete grade N of CN
    TextBox& steelFy = text("Text15", "300", keys::decimal); // fy, N/mm²
    TextBox& redistribution = text("Text41", "0.8", keys::decimal);

    Frame& barsFrame = frame("Frame6", "侧壁实配钢筋");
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
    TextBox& barDiameter3 = text("Text24", "16", keys::decimal);
    TextBox& barSpacing3 = text("Text25", "100", keys::decimal);
    TextBox& providedAs3 = text("Text26", "").result();
    TextBox& ratio3 = text("Text27", "").result();
    TextBox& crack3 = text("Text31", "").result();
    TextBox& verdict3 = text("Text32", "").result();

    TextBox& report = memo("Text33");
    CommandButton& calc = button("Command1", "验     算").onClick(&Form3::calculate);

    // Current codes only: ψq of the surcharge in the quasi-permanent combination, laid out
    // below the surcharge; declared last so that the other controls keep their order.
    Label& psiQCaption = label("Label27", "地面堆载准永久值系数ψq=");
    TextBox& psiQ = text("Text42", "0.5", keys::decimal);
};

} // namespace daimo
