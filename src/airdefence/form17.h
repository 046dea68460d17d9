#pragma once
// Air-defence basement side wall: a one-way strip spanning the storey height, fixed at the base
// slab and fixed or hinged at the roof slab; peacetime crack check and wartime strength check of
// the given bars.
#include "airdefence/form17_calc.h"
#include "app/page.h"
#include "app/signs.h"

namespace daimo {

class Form17 : public Page {
public:
    Form17();

private:
    void showCase();
    Form17Inputs readInputs() const;
    void calculate();

    Frame& pageFrame = frame("Frame1", "");
    // One drawing per roof joint and water case, all in one place.
    Picture& drawingFixedA = picture("OLE1", "form17_fixed_a.svg", 450, 225);
    Picture& drawingFixedB = picture("OLE2", "form17_fixed_b.svg", 450, 225);
    Picture& drawingFixedC = picture("OLE3", "form17_fixed_c.svg", 450, 225);
    Picture& drawingHingedA = picture("OLE4", "form17_hinged_a.svg", 450, 225);
    Picture& drawingHingedB = picture("OLE5", "form17_hinged_b.svg", 450, 225);
    Picture& drawingHingedC = picture("OLE6", "form17_hinged_c.svg", 450, 225);

    TextBox& earthCover = text("Text1", "500", keys::integer); // earth cover Lo above the roof, mm
    TextBox& height = text("Text2", "5000", keys::integer);    // storey height L, the span, mm
    TextBox& cover = text("Text3", "50", keys::integer);       // concrete cover c, mm
    TextBox& thickness = text("Text4", "400", keys::integer);  // wall thickness d, mm
    TextBox& gamma = text("Text12", "18", keys::decimal);      // soil unit weight γ, kN/m³
    // Label6's caption runs across the two water boxes; its pieces after each box are Label10
    // and Label11/Label12, so the whole water line hides with them.
    Label& buoyantLabel = label("Label6", "浮容重γ1=");
    TextBox& gammaBuoyant = text("Text13", "11", keys::decimal); // γ1 below the water, kN/m³
    Label& buoyantUnit = label("Label10", "kN/m" + sup3);
    Label& waterLabel = label("Label11", "Lw=");
    TextBox& waterHeight = text("Text5", "4500", keys::integer); // Lw above the wall foot, mm
    Label& waterUnit = label("Label12", "mm，");
    Label& waterCaseLabel = label("Label7", "计算水位");
    ListBox& waterCase =
        list("Combo1", "高于底板", {"高于顶板", "高于底板", "低于底板"}).onClick(&Form17::showCase);
    TextBox& grade = text("Text6", "30", keys::integer); // concrete grade N of CN
    ListBox& steel = list("Combo2", "HRB335", {"HPB235", "HRB335", "HRB400"});
    TextBox& surcharge = text("Text7", "10", keys::integer); // ground surcharge q1, kN/m²
    TextBox& airLoad = text("Text8", "60", keys::integer);   // equivalent static load qr, kN/m²
    TextBox& earthK = text("Text9", "0.5", keys::decimal);   // at-rest coefficient K
    OptionButton& roofFixed = option("Option1", "固定；", true).onClick(&Form17::showCase);
    OptionButton& roofHinged = option("Option2", "铰接。").onClick(&Form17::showCase);
    TextBox& redistribution = text("Text10", "0.8", keys::decimal); // μ on the support moment
    CommandButton& calc = button("Command1", "计     算").onClick(&Form17::calculate);

    TextBox& report = memo("Text11");

    TextBox& barDiameter = text("Text14", "14", keys::integer); // φ, mm
    TextBox& barSpacing = text("Text15", "100", keys::integer); // s, mm
    TextBox& ratio = text("Text16", "").result(colors::pink);
    TextBox& crack = text("Text17", "").result(colors::pink);
    Label& resultTitle = label("Label20", "计算结果：");
    TextBox& crackVerdict = text("Text18", "").result(colors::green);
    TextBox& strengthVerdict = text("Text19", "").result(colors::green);
};

} // namespace daimo
