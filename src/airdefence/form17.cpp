#include "airdefence/form17.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/verdict.h"

#include <array>
#include <initializer_list>

namespace daimo {
namespace {

const VerdictLook verdictLook =
    VerdictLook().fore(colors::blue, colors::failRed).back(colors::green, colors::paleYellow);

} // namespace

Form17::Form17() : Page("Form17") {
    // The inputs in the same light green as the results of other pages.
    for (TextBox* box : {&earthCover, &height, &cover, &thickness, &gamma, &gammaBuoyant,
                         &waterHeight, &grade, &surcharge, &airLoad, &earthK, &redistribution}) {
        box->setBackColor(colors::result);
        box->size(56);
    }
    for (TextBox* box : {&barDiameter, &barSpacing}) {
        box->setBackColor(colors::lightBlue);
        box->size(48);
    }
    for (TextBox* box : {&ratio, &crack}) box->size(72);
    for (TextBox* box : {&crackVerdict, &strengthVerdict}) {
        box->setFontSize(14);
        box->size(120);
    }
    waterCase.setBackColor(colors::teal);
    waterCase.size(96);
    steel.size(88);
    waterCaseLabel.setForeColor(colors::red);
    roofFixed.setForeColor(colors::red);
    roofHinged.setForeColor(colors::red);
    resultTitle.setForeColor(colors::magenta);
    resultTitle.setFontSize(12);
    report.setText(" ");
    for (Picture* p :
         {&drawingFixedB, &drawingFixedC, &drawingHingedA, &drawingHingedB, &drawingHingedC})
        p->setVisible(false);

    setLayout(column({framed(
        pageFrame,
        {
            stack({drawingFixedA, drawingFixedB, drawingFixedC, drawingHingedA, drawingHingedB,
                   drawingHingedC}),
            row({
                column({
                    row({"截面信息：Lo=", earthCover, "mm；L=", height, "mm；保护层厚C=", cover,
                         "mm；d=", thickness, "mm。"}),
                    row({"水土信息：", "土容重γ=", gamma, "kN/m" + sup3 + "；", buoyantLabel,
                         gammaBuoyant, buoyantUnit}),
                    row({waterLabel, waterHeight, waterUnit, waterCaseLabel, waterCase}),
                    row({"材料信息：混凝土强度等级C", grade, "；钢筋类别", steel, "。"}),
                    row({"荷载信息：地面堆载q1=", surcharge, "kN/m" + sup2 + "；等效人防荷载qr=",
                         airLoad, "kN/m" + sup2 + "；静止土压力系数K=", earthK, "。"}),
                    row({"计算参数：顶板与侧墙关系是", roofFixed, roofHinged,
                         "弯矩调幅系数μ=", redistribution}),
                }),
                calc,
                stretch(),
            }),
            row({
                report,
                column({
                    row({"实配钢筋：φ", barDiameter, "@", barSpacing}),
                    row({"配筋率ρ=", ratio, "%"}),
                    row({"裂缝宽度ω=", crack, "mm"}),
                }),
                column({
                    row({resultTitle}),
                    row({"裂缝：", crackVerdict}),
                    row({"强度：", strengthVerdict}),
                }),
                stretch(),
            }),
        })}));
}

void Form17::showCase() {
    auto water = waterOf(waterCase.text());
    if (!water) return;
    const bool fixed = roofFixed.checked();
    const std::array<Picture*, 3> fixedDrawings{&drawingFixedA, &drawingFixedB, &drawingFixedC};
    const std::array<Picture*, 3> hingedDrawings{&drawingHingedA, &drawingHingedB, &drawingHingedC};
    const std::size_t index = static_cast<std::size_t>(*water);
    for (std::size_t i = 0; i < 3; ++i) {
        fixedDrawings[i]->setVisible(fixed && i == index);
        hingedDrawings[i]->setVisible(!fixed && i == index);
    }
    const bool wet = *water != Water::C;
    for (Control* c : std::initializer_list<Control*>{&buoyantLabel, &gammaBuoyant, &buoyantUnit,
                                                      &waterLabel, &waterHeight, &waterUnit})
        c->setVisible(wet);
    report.setText("");
    crackVerdict.setText("");
    strengthVerdict.setText("");
}

Form17Inputs Form17::readInputs() const {
    Form17Inputs in;
    in.Lo = valOf(earthCover.text());
    in.L = valOf(height.text());
    in.c = valOf(cover.text());
    in.d = valOf(thickness.text());
    in.g = valOf(gamma.text());
    in.g1 = single(valOf(gammaBuoyant.text()));
    in.Lw = valOf(waterHeight.text());
    in.grade = valOf(grade.text());
    in.q1 = valOf(surcharge.text());
    in.qr = valOf(airLoad.text());
    in.K = single(valOf(earthK.text()));
    in.mu = single(valOf(redistribution.text()));
    in.phi = valOf(barDiameter.text());
    in.spacing = valOf(barSpacing.text());
    in.fixed = roofFixed.checked();
    in.water = waterOf(waterCase.text());
    in.steel = steel.text();
    return in;
}

void Form17::calculate() {
    const Form17Inputs in = readInputs();
    Notices said;
    const Form17Results out = runCalculation(said, [&] { return form17Calculate(in, said); });
    if (!out.computed) {
        show(said);
        report.setText("");
        return;
    }
    ratio.setText(formatNumber(out.rho, 3));
    crack.setText(formatNumber(out.omega, 3));
    showVerdict(crackVerdict, out.crackOk, verdictLook);
    showVerdict(strengthVerdict, out.sectionOk && out.strong, verdictLook);
    // The strength verdict's message comes before the report, the input checks after it.
    show(said);
    report.setText(form17Report(in, out));
    if (out.check) {
        message(out.check->message.text, out.check->message.title);
        if (out.check->emptiesReport) report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form17)

} // namespace daimo
