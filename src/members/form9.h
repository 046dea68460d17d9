#pragma once
// Small detailing tools: bars across a beam, bars per column side, hanger bars and additional
// stirrups under a concentrated load, the elevation of a ramp beam and a linear interpolation.
#include "app/page.h"
#include "members/form9_calc.h"

namespace daimo {

class Form9 : public Page {
public:
    Form9();
    // The tools' clauses stand in GB 50010-2010 as in 2002 (9.2.1 and 9.3.1 spacings, 9.2.11
    // hangers); only the steels of the grade classes differ.
    bool hasCurrentEdition() const override { return true; }

private:
    void beamBars();
    void columnBars();
    void transverse();
    void rampElevation();
    void interpolate();

    Frame& beamFrame = frame("Frame3", "纵钢筋排布");
    Picture& beamSketch = picture("Picture1", "form9_beam.svg", 180, 113);
    TextBox& beamB = text("Text17", "600", keys::decimal);    // b, mm
    TextBox& beamCover = text("Text16", "25", keys::decimal); // c, mm
    TextBox& beamD = text("Text15", "28", keys::decimal);     // bar diameter d, mm
    TextBox& topBars = text("Text14", "", keys::decimal).result();
    TextBox& bottomBars = text("Text13", "", keys::decimal).result();
    TextBox& topSpacing = text("Text12", "Text6", keys::decimal).internal(); // never shown
    CommandButton& calcBeam = button("Command3", "计        算").onClick(&Form9::beamBars);

    Frame& columnFrame = frame("Frame6", "柱纵钢筋布置");
    Picture& columnDrawing = picture("OLE3", "form9_column.svg", 170, 170);
    TextBox& columnB = text("Text21", "600", keys::decimal);
    TextBox& columnCover = text("Text22", "30", keys::decimal);
    TextBox& columnD = text("Text23", "25", keys::decimal);
    TextBox& barsPerSide = text("Text24", "", keys::decimal).result();
    CommandButton& calcColumn = button("Command4", "计    算").onClick(&Form9::columnBars);

    Frame& transverseFrame = frame("Frame1", "附加横向钢筋计算");
    Picture& transverseDrawing = picture("OLE1", "form9_hanger.svg", 220, 139);
    Frame& transverseInputs = frame("Frame2", "");
    TextBox& stirrupCount = text("Text1", "3", keys::decimal); // ns on each side
    TextBox& stirrupD = text("Text2", "8", keys::decimal);     // ds, mm
    ListBox& stirrupGrade = list("Combo1", "I", {" I", "II", "III"});
    TextBox& hangerCount = text("Text3", "2", keys::decimal); // nh
    TextBox& hangerD = text("Text4", "14", keys::decimal);    // dh, mm
    ListBox& hangerGrade = list("Combo2", "II", {" I", "II", "III"});
    TextBox& hangerAngle = text("Text20", "45", keys::decimal); // α, degrees (single)
    TextBox& capacity = text("Text5", "", keys::decimal).result();
    CommandButton& calcTransverse = button("Command1", "计算").onClick(&Form9::transverse);

    Frame& interpolationFrame = frame("Frame7", "内插法计算");
    TextBox& x1 = text("Text9", "100", keys::decimal);
    TextBox& y1 = text("Text18", "50", keys::decimal);
    TextBox& x2 = text("Text10", "200", keys::decimal);
    TextBox& y2 = text("Text11", "80", keys::decimal);
    TextBox& xc = text("Text25", "150", keys::decimal);
    TextBox& yc = text("Text26", "", keys::decimal).result();
    CommandButton& calcInterpolation = button("Command2", "计算").onClick(&Form9::interpolate);

    Frame& rampFrame = frame("Frame4(0)", "坡道梁标高");
    Picture& rampDrawing = picture("OLE2", "form9_ramp.svg", 240, 100);
    Frame& rampInputs = frame("Frame5", "输入数据");
    TextBox& rampH1 = text("Text6", "20.000", keys::decimal); // bottom elevation, m
    TextBox& rampH2 = text("Text7", "20.500", keys::decimal); // top elevation, m
    TextBox& rampL = text("Text8", "10.000", keys::decimal);  // total horizontal length, m
    TextBox& rampX = text("Text19", "2.500", keys::decimal);  // distance of the beam, m
    Frame& rampOutputs = frame("Frame4(1)", "输出数据");
    TextBox& rampHx = text("Text34", "", keys::decimal).result();
    CommandButton& calcRamp = button("Command6", "标高计算").onClick(&Form9::rampElevation);
};

} // namespace daimo
