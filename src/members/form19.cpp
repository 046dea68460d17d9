#include "members/form19.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form19::Form19() : Page("Form19") {
    steelArea.reads(Reads::Number); // the given section's steel, not negative
    for (TextBox* box : {&width, &height, &cover, &grade, &steelArea, &newWidth, &newHeight,
                         &newCover, &newGrade, &flangeWidth, &flangeThickness, &compressionArea})
        box->size(56);
    steel.size(88);
    newSteel.size(88);
    for (TextBox* r : {&moment, &convertedAs, &convertedRatio}) r->size(88);
    convertedAs.setForeColor(colors::lightYellow);
    teeType.setForeColor(colors::blue);
    teeType.setVisible(false);
    teeType.size(150);
    note.setForeColor(colors::red);

    setLayout(column({
        framed(change,
               {
                   row({
                       framed(original,
                              {
                                  row({"原宽度b=", width, "mm"}),
                                  row({"原高度h=", height, "mm"}),
                                  row({"原αs=", cover, "mm"}),
                                  row({"原混凝土强度等级C", grade}),
                                  row({"原钢筋类别：", steel}),
                                  row({"原配筋面积As1=", steelArea, "mm" + sup2}),
                                  stretch(),
                              }),
                       column({
                           framed(rectangle,
                                  {
                                      row({"换算宽度b=", newWidth, "mm", "换算高度h=", newHeight,
                                           "mm", "换算αs=", newCover, "mm"}),
                                      row({"换算混凝土强度等级C", newGrade, "钢筋类别：", newSteel,
                                           stretch(), convertRect}),
                                  }),
                           framed(flange, {row({"翼缘宽度bf`=", flangeWidth, "mm",
                                                "翼缘高度hf`=", flangeThickness, "mm"}),
                                           row({teeType, stretch(), convertFlange})}),
                           framed(doubly, {row({"受压钢筋面积As`=", compressionArea, "mm" + sup2,
                                                stretch(), convertCompression})}),
                       }),
                   }),
                   row({"设计弯矩M=", moment, "kN.m", "换算后配筋面积As2=", convertedAs,
                        "mm" + sup2, "配筋率ρ=", convertedRatio, "%", stretch()}),
               }),
        row({note, stretch()}),
        stretch(),
    }));
}

Form19Inputs Form19::readInputs() const {
    Form19Inputs in;
    in.width = width.text();
    in.height = height.text();
    in.cover = cover.text();
    in.grade = grade.text();
    in.steel = steel.text();
    in.steelArea = steelArea.text();
    in.newWidth = newWidth.text();
    in.newHeight = newHeight.text();
    in.newCover = newCover.text();
    in.newGrade = newGrade.text();
    in.newSteel = newSteel.text();
    in.flangeWidth = flangeWidth.text();
    in.flangeThickness = flangeThickness.text();
    in.compressionArea = compressionArea.text();
    return in;
}

void Form19::showResults(const Form19Results& out) {
    switch (out.tee) {
    case TeeType::Unknown:
        break;
    case TeeType::First:
        teeType.setVisible(true);
        teeType.setCaption("为第一类“T”型截面");
        break;
    case TeeType::Second:
        teeType.setVisible(true);
        teeType.setCaption("为第二类“T”型截面");
        break;
    }
    switch (out.shown) {
    case Form19Shown::Nothing:
        break;
    case Form19Shown::Results:
        moment.setText(formatNumber(out.m, 2));
        convertedAs.setText(formatNumber(out.as2, 0));
        convertedRatio.setText(formatNumber(out.rho, 2));
        break;
    case Form19Shown::OverReinforced:
        moment.setText(formatNumber(out.m, 2));
        convertedAs.setText("");
        convertedRatio.setText("");
        break;
    }
}

void Form19::convert(Form19Results (*conversion)(const Form19Inputs&, Notices&)) {
    const Form19Inputs in = readInputs();
    Notices said;
    const Form19Results out = runCalculation(said, [&] { return conversion(in, said); });
    showResults(out);
    show(said);
}

void Form19::convertRectangle() {
    convert(form19Code(effectiveEdition()).rectangle);
}

void Form19::convertTee() {
    convert(form19Code(effectiveEdition()).tee);
}

void Form19::convertDoubly() {
    convert(form19Code(effectiveEdition()).doubly);
}

DAIMO_REGISTER_PAGE(Form19)

} // namespace daimo
