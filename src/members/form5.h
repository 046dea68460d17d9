#pragma once
// Column reinforcement ratio: longitudinal and volumetric stirrup ratios of five section shapes,
// and the seismic detailing minimums by column type, grade, steel, concrete and axial ratio.
#include "app/page.h"
#include "members/form5_calc.h"

namespace daimo {

class Form5 : public Page {
public:
    Form5();
    bool hasCurrentEdition() const override { return true; }

private:
    void chooseShape();
    void calculate();
    Form5Inputs readInputs() const;
    TextBox& minimum(std::string name, KeyRule keys = keys::none);

    Frame& pageFrame = frame("Frame1", "柱配筋率计算程序");
    ListBox& shape = list("Combo1", "矩型柱", {"矩型柱", "L型柱", "T型柱", "Z型柱", "十型柱"})
                         .onClick(&Form5::chooseShape);
    Picture& drawingRect = picture("OLE1", "form5_rect.svg", 240, 240);
    Picture& drawingL = picture("OLE2", "form5_l.svg", 240, 240);
    Picture& drawingT = picture("OLE3", "form5_t.svg", 240, 240);
    Picture& drawingZ = picture("OLE4", "form5_z.svg", 240, 240);
    Picture& drawingCross = picture("OLE5", "form5_cross.svg", 240, 240);

    Frame& sizes = frame("Frame2", "截面尺寸（mm）");
    TextBox& dimB = text("Text1", "400", keys::integer);
    TextBox& dimH = text("Text2", "600", keys::integer);
    Label& labelB1 = label("Label3", "b1=");
    TextBox& dimB1 = text("Text3", "200", keys::integer);
    Label& labelH1 = label("Label4", "；h1=");
    TextBox& dimH1 = text("Text4", "200", keys::integer);
    Label& labelB2 = label("Label5", "b2=");
    TextBox& dimB2 = text("Text5", "200", keys::integer);
    Label& labelH2 = label("Label6", "；h2=");
    TextBox& dimH2 = text("Text6", "200", keys::integer);

    Frame& legs = frame("Frame3", "内箍筋数目（根）");
    TextBox& legsN1 = text("Text7", "2", keys::integer);
    TextBox& legsN2 = text("Text8", "2", keys::integer);
    Label& labelN3 = label("Label9", "n3=");
    TextBox& legsN3 = text("Text9", "2", keys::integer);
    Label& labelN4 = label("Label10", "；n4=");
    TextBox& legsN4 = text("Text10", "2", keys::integer);
    Label& labelN5 = label("Label11", "n5=");
    TextBox& legsN5 = text("Text11", "2", keys::integer);
    Label& labelN6 = label("Label12", "；n6=");
    TextBox& legsN6 = text("Text12", "2", keys::integer);

    Frame& others = frame("Frame4", "其它参数");
    TextBox& cover = text("Text13", "30", keys::integer);     // c, mm (single)
    TextBox& barsN1 = text("Text14", "8", keys::integer);     // first group: count
    TextBox& barsD1 = text("Text15", "20", keys::integer);    // first group: diameter, mm
    TextBox& barsN2 = text("Text16", "0", keys::integer);     // second group: count
    TextBox& barsD2 = text("Text17", "20", keys::integer);    // second group: diameter, mm
    TextBox& stirrupD = text("Text21", "8", keys::integer);   // d, mm (single)
    TextBox& stirrupS = text("Text22", "100", keys::integer); // s, mm (single)

    Frame& provided = frame("Frame5", "结果输出");
    TextBox& longRatio = text("Text19", "").result();
    TextBox& volRatio1 = text("Text18", "").result();
    TextBox& volRatio2 = text("Text23", "").result();

    Frame& detailing = frame("Frame6", "构造要求");
    Frame& conditions = frame("Frame7", "条件");
    ListBox& columnType = list("Combo2", "中、边柱", {"中、边柱", "角柱", "框支柱", "短柱"});
    ListBox& seismicGrade = list("Combo3", "三级", {"一级", "二级", "三级", "四级"});
    ListBox& steelGrade = list("Combo4", "HPB235", {"HPB235", "HRB335", "HRB400"}); // 2002 only
    // The current edition's steels (table 4.2.3-1): the hoops in place of the 2002 list, the
    // longitudinal bars apart, with the structure and the site under the drawing.
    ListBox& stirrupSteel =
        list("Combo6", "HPB300", {"HPB300", "HRB335", "HRB400", "HRBF400", "HRB500", "HRBF500"});
    Frame& currentConditions = frame("Frame9", "纵筋与结构");
    ListBox& barSteel =
        list("Combo7", "HRB400", {"HRB335", "HRB400", "HRBF400", "RRB400", "HRB500", "HRBF500"});
    CheckBox& framedStructure = check("Check1", "框架结构的柱", true);
    CheckBox& siteIVTall = check("Check2", "Ⅳ类场地较高的高层建筑", false);
    TextBox& concreteGrade = text("Text24", "30", keys::integer);
    ListBox& axialRatio =
        list("Combo5", "0.8", {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"});
    OptionButton& compositeHoops = option("Option1", "复合箍", true);
    OptionButton& spiralHoops = option("Option2", "螺旋箍");

    Frame& minimums = frame("Frame8", "输出");
    TextBox& minLongRatio = minimum("Text26");
    TextBox& minSideRatio = minimum("Text27");
    TextBox& lambdaV = minimum("Text28");
    TextBox& minVolRatio = minimum("Text25", keys::decimal);

    CommandButton& calc = button("Command1", "计算").onClick(&Form5::calculate);
    TextBox& report = memo("Text20");
};

} // namespace daimo
