#pragma once
// Tools: everyday design data for one grade, environment, member and bar; the centroid of
// three column loads on a common foundation.
#include "app/page.h"
#include "loads/form12_calc.h"

namespace daimo {

class Form12 : public Page {
public:
    Form12();
    bool hasCurrentEdition() const override { return true; }

private:
    Form12LookupInputs readLookupInputs() const;
    Form12CentroidInputs readCentroidInputs() const;
    void lookUp();
    void centroid();

    Frame& dataFrame = frame("Frame1", "常用数据");
    Label& concreteHeading = label("Label1", "混凝土参数：");
    TextBox& grade = text("Text29", "25", keys::decimal);
    TextBox& fc = text("Text28", "", keys::decimal).result();
    TextBox& ft = text("Text27", "", keys::decimal).result();
    TextBox& fck = text("Text26", "", keys::decimal).result();
    TextBox& ftk = text("Text25", "", keys::decimal).result();
    TextBox& ec = text("Text24", "", keys::decimal).result();
    Label& environmentHeading = label("Label2", "环境参数：");
    ListBox& environment = list("Combo1", "一", {"一", "二a", "二b", "三"}); // 2002 only
    // The current classes of table 3.5.2 that table 8.2.1 covers.
    ListBox& environmentNow = list("Combo3", "一", {"一", "二a", "二b", "三a", "三b"});
    ListBox& memberType = list("Combo2", "板、墙", {"板、墙", "梁", "柱", "基础", "地下工程"});
    CheckBox& blinding = check("Check1", "有垫层", true); // hidden: foundations on blinding
    TextBox& cover = text("Text38", "", keys::decimal).result();
    Label& steelHeading = label("Label3", "钢筋参数：");
    OptionButton& classI = option("Option1", "");
    OptionButton& classII = option("Option2", "", true);
    OptionButton& classIII = option("Option3", "");
    TextBox& fy = text("Text37", "", keys::decimal).result();
    TextBox& es = text("Text40", "", keys::decimal).result();
    TextBox& barD = text("Text32", "12", keys::decimal);
    TextBox& barS = text("Text31", "100", keys::decimal);
    TextBox& area = text("Text30", "", keys::decimal).result();
    TextBox& weight = text("Text23", "", keys::decimal).result();
    TextBox& thickness = text("Text33", "120", keys::decimal);
    TextBox& xib = text("Text39", "", keys::decimal).result();
    TextBox& ratio = text("Text35", "", keys::decimal).result();
    TextBox& ratioMin = text("Text36", "", keys::decimal).result();
    CommandButton& query = button("Command5", " 查        询").onClick(&Form12::lookUp);

    Frame& centroidFrame = frame("Frame2", "群柱基础形心");
    Picture& drawing = picture("OLE2", "form12_columns.svg", 320, 270);
    Frame& centroidData = frame("Frame3", "数据");
    TextBox& loadN1 = text("Text6", "1000", keys::decimal); // kN
    TextBox& loadN2 = text("Text7", "1000", keys::decimal);
    TextBox& loadN3 = text("Text8", "1000", keys::decimal);
    TextBox& x2 = text("Text9", "1000", keys::decimal); // mm
    TextBox& y2 = text("Text11", "1000", keys::decimal);
    TextBox& x3 = text("Text10", "2000", keys::decimal);
    CommandButton& centroidButton = button("Command2", "形心计算").onClick(&Form12::centroid);
    TextBox& centroidX = text("Text13", "", keys::decimal).result();
    TextBox& centroidY = text("Text14", "", keys::decimal).result();
};

} // namespace daimo
