#pragma once
// Two-way roof slab, air-defence or ordinary: bottom and top steel per metre from the handbook
// moment coefficients of its support condition, or the steel for one given moment.
#include "airdefence/form16_calc.h"
#include "app/page.h"
#include "app/signs.h"

namespace daimo {

class Form16 : public Page {
public:
    Form16();

private:
    void chooseSlab();
    void chooseMode();
    void chooseSupport();
    void calculate();
    Form16Inputs readInputs() const;
    void showResults(const Form16Results& out);

    Frame& pageFrame = frame("Frame1", "");
    Picture& drawingFixed = picture("OLE1", "form16_fixed.svg", 360, 300);
    Picture& drawingLongHinged = picture("OLE2", "form16_long_simple.svg", 360, 300);
    Picture& drawingShortHinged = picture("OLE3", "form16_short_simple.svg", 360, 300);
    Picture& drawingAdjacentHinged = picture("OLE4", "form16_adjacent_simple.svg", 360, 300);
    TextBox& report = memo("Text9").wrapped(); // vertical scroll bar only: lines wrap

    Frame& conditions = frame("Frame2", "条件：");
    OptionButton& airDefence = option("Option1", "人防板", true).onClick(&Form16::chooseSlab);
    OptionButton& ordinary = option("Option2", "普通板").onClick(&Form16::chooseSlab);
    Label& modeLabel = label("Label11", "条件：");
    ListBox& mode = list("Combo1", "已知荷载求配筋", {"已知荷载求配筋", "已知弯矩求配筋"})
                        .onClick(&Form16::chooseMode);
    ListBox& support =
        list("Combo3", "四边固定", {"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"})
            .onClick(&Form16::chooseSupport);
    // Captions that hide with their boxes carry their text after the box in a *Unit label.
    Label& longLabel = label("Label1", "尺寸：长边Lx=");
    Label& sizeLabel = label("Label25", "尺寸："); // in Label1's place in the moment mode
    TextBox& longSpan = text("Text1", "4000", keys::integer); // Lx, mm
    Label& longUnit = label("Label1Unit", "mm");
    Label& shortLabel = label("Label5", "短边Ly=");
    TextBox& shortSpan = text("Text2", "3000", keys::integer); // Ly, mm
    Label& shortUnit = label("Label5Unit", "mm");
    TextBox& thickness = text("Text3", "200", keys::integer); // h, mm
    TextBox& cover = text("Text4", "20", keys::integer);      // c, mm
    TextBox& grade = text("Text10", "30", keys::integer);     // concrete grade N of CN
    ListBox& steel = list("Combo2", "HRB335", {"HPB235", "HRB335", "HRB400"});
    TextBox& deadLoad = text("Text5", "4.5", keys::decimalSlash); // g, kN/m²
    Label& liveLabel = label("Label7", "活载q=");
    TextBox& liveLoad = text("Text6", "2.0", keys::decimalSlash); // q, kN/m² (ordinary slab)
    Label& liveUnit = label("Label7Unit", "kN/m" + sup2);
    Label& airLabel = label("Label8", "人防荷载qe=");
    TextBox& airLoad = text("Text7", "55", keys::decimalSlash); // qe, kN/m² (air-defence slab)
    Label& airUnit = label("Label8Unit", "kN/m" + sup2);
    Label& momentLabel = label("Label12", "弯矩：M=");
    TextBox& moment = text("Text8", "50", keys::integer); // M per metre, kN.m (moment mode)
    Label& momentUnit = label("Label12Unit", "kN.m");
    Label& redistributionLabel = label("Label16", "弯矩调幅系数=");
    TextBox& redistribution = text("Text11", "0.8", keys::decimal); // μ

    CommandButton& calc = button("Command1", "计    算").onClick(&Form16::calculate);

    // Rows: 1 span x (Mxd), 2 support x (Mx`), 3 span y (Myd), 4 support y (My`).
    Frame& results = frame("Frame3", "计算结果：");
    Label& row1Label = label("Label17", "跨中Asx=");
    TextBox& as1 = text("Text12", "").result();
    Label& row1Unit = label("Label17Unit", "mm" + sup2 + "，ρ=");
    TextBox& rho1 = text("Text13", "").result();
    Label& row1Percent = label("Label17Percent", "%");
    Label& row2Label = label("Label18", "支座Asx`=");
    TextBox& as2 = text("Text14", "").result();
    Label& row2Unit = label("Label18Unit", "mm" + sup2 + "，ρ=");
    TextBox& rho2 = text("Text15", "").result();
    Label& row2Percent = label("Label18Percent", "%");
    Label& row3Label = label("Label19", "跨中Asy=");
    TextBox& as3 = text("Text16", "").result();
    Label& row3Unit = label("Label19Unit", "mm" + sup2 + "，ρ=");
    TextBox& rho3 = text("Text17", "").result();
    Label& row3Percent = label("Label19Percent", "%");
    Label& row4Label = label("Label20", "支座Asy`=");
    TextBox& as4 = text("Text18", "").result();
    Label& row4Unit = label("Label20Unit", "mm" + sup2 + "，ρ=");
    TextBox& rho4 = text("Text19", "").result();
    Label& row4Percent = label("Label20Percent", "%");
};

} // namespace daimo
