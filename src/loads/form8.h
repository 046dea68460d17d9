#pragma once
// Isolated pad footing: base pressures with the large-eccentricity case and the check of a
// softer underlying layer by the spread angle θ (GB 50007-2002 5.2.2, 5.2.7).
#include "app/page.h"
#include "loads/form8_calc.h"

namespace daimo {

class Form8 : public Page {
public:
    Form8();
    bool hasCurrentEdition() const override { return true; }

private:
    Form8Inputs readInputs() const;
    void calculate();

    Frame& conditions = frame("Frame1", "条件");
    TextBox& momentMk = text("Text1", "250", keys::decimal);     // kN·m at the footing top
    TextBox& forceFk = text("Text2", "605", keys::decimal);      // kN
    TextBox& shearVk = text("Text3", "102", keys::decimal);      // kN
    TextBox& depthH1 = text("Text4", "500");                     // footing top below ground, mm
    TextBox& heightH2 = text("Text5", "1000", keys::decimal);    // footing height, mm
    TextBox& layerDepthZ = text("Text6", "1600", keys::decimal); // base to underlying layer, mm
    TextBox& sideB = text("Text7", "2500", keys::decimal);       // side in the moment's plane, mm
    TextBox& sideL = text("Text8", "2000", keys::decimal);       // mm
    TextBox& modulusEs1 = text("Text9", "8", keys::decimal);     // bearing layer, MPa
    TextBox& modulusEs2 = text("Text10", "2", keys::decimal);    // underlying layer, MPa
    TextBox& capacityF1 = text("Text11", "270", keys::decimal);  // corrected, kPa
    TextBox& capacityF2 = text("Text12", "171", keys::decimal);  // corrected, kPa
    TextBox& weightGk = text("Text16", "150", keys::decimal);    // footing and soil on it, kN
    TextBox& soilGamma = text("Text17", "17.5", keys::decimal);  // kN/m³

    Frame& results = frame("Frame2", "结果");
    TextBox& pressurePk = text("Text13", "").result();
    TextBox& pressureMax = text("Text14", "").result();
    TextBox& layerPressure = text("Text18", "").result();

    CommandButton& calc = button("Command1", "计      算").onClick(&Form8::calculate);
    Picture& drawing = picture("Picture1", "form8_footing.svg", 400, 330);
    TextBox& report = memo("Text15");
    Picture& reportCover = panel("Picture2"); // covers the report when e >= b/2
};

} // namespace daimo
