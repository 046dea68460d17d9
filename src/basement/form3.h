#pragma once
// Three-storey basement side wall: continuous over the roof slab D (hinged), the floors C and B
// and the base slab A (fixed), moment distribution written out over three cycles.
#include "app/page.h"
#include "app/signs.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <array>

namespace daimo {

class Form3 : public Page {
public:
    Form3();

private:
    // One storey's section: the design at its bottom support and the crack check.
    struct Storey {
        double d = 0, ho = 0;    // thickness and effective depth d - 50, mm
        double m = 0, mk = 0;    // support moment and characteristic moment, kN.m
        double x = 0, as = 0;    // compression zone, mm; required steel, mm²
        double deq = 0, asp = 0; // bar diameter, mm; steel provided, mm²
        gb50010_2002::CrackResult crack{};
    };
    // Every value of one calculation that the report shows.
    struct Result {
        int waterCase = 1; // storey holding the design water level
        double g = 0, gb = 0, ko = 0, p = 0;
        double lo = 0, l1 = 0, l2 = 0, l3 = 0, h1 = 0, h2 = 0; // mm
        double fc = 0, ftk = 0, fy = 0, grade = 0, mu = 0, xib = 0;
        double q1 = 0, q2 = 0, q3 = 0, q4 = 0, qD = 0, qC = 0, qB = 0, qA = 0;
        double mcd = 0, mcb = 0, mbc = 0, mba = 0, mab = 0; // fixed-end moments
        double i1 = 0, i2 = 0, i3 = 0, muCD = 0, muCB = 0, muBC = 0, muBA = 0;
        // Distribution rows: at C (CD, CB) and B (BC, BA); carry-overs to C, B and A.
        std::array<std::array<double, 4>, 3> distributed{};
        std::array<std::array<double, 3>, 3> carried{};
        double endCD = 0, endCB = 0, endBC = 0, endBA = 0, endAB = 0;
        double mc = 0, mb = 0, ma = 0; // support moments Mc, Mb, Ma
        std::array<Storey, 3> storeys{};
        bool rhoteNote = false;
        // Air-defence check of one storey.
        bool air = false;
        int airStorey = 0; // 1..3, 0 for no storey
        double qe = 0, fcr = 0, factor = 0, fyr = 0, span = 0;
        double mr = 0, mr1 = 0, mr2 = 0, airHo = 0, x1 = 0, x2 = 0, asr1 = 0, asr2 = 0;
    };

    void chooseAirDefence();
    void calculate();
    std::string buildReport(const Result& v) const;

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
};

} // namespace daimo
