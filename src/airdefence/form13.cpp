#include "airdefence/form13.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/verdict.h"

namespace daimo {
namespace {

VerdictLook verdictLook(const char* pass, const char* fail) {
    return VerdictLook(pass, fail).fore(colors::blue, colors::red).shows();
}

} // namespace

Form13::Form13() : Page("Form13") {
    conditions.setForeColor(colors::magenta);
    results.setForeColor(colors::magenta);
    for (TextBox* box : {&lengthA, &widthB, &depth, &grade, &force}) box->size(56);
    bearingVerdict.setVisible(false);
    punchingVerdict.setVisible(false);

    setLayout(column(
        {framed(pageFrame, {row({
                               drawing,
                               column({
                                   row({
                                       framed(conditions,
                                              {
                                                  row({"a=", lengthA, "mm,b=", widthB, "mm,"}),
                                                  row({"ho=", depth, "mm"}),
                                                  row({"混凝土强度等级C", grade}),
                                                  row({"集中力F=", force, "kN"}),
                                              }),
                                       framed(results, {bearingVerdict, punchingVerdict}),
                                   }),
                                   row({calc}),
                                   report,
                               }),
                           })})}));
}

Form13Inputs Form13::readInputs() const {
    Form13Inputs in;
    in.a = valOf(lengthA.text());
    in.b = valOf(widthB.text());
    in.ho = valOf(depth.text());
    in.grade = valOf(grade.text());
    in.force = single(valOf(force.text()));
    return in;
}

void Form13::showResults(const Form13Results& out) {
    showVerdict(bearingVerdict, out.bearingOk, verdictLook("局部抗压满足", "局部抗压不够"));
    showVerdict(punchingVerdict, out.punchingOk, verdictLook("抗冲满足", "抗冲不够"));
}

void Form13::check() {
    const Form13Inputs in = readInputs();
    Notices said;
    const Form13Results out = runCalculation(said, [&] { return form13Calculate(in, said); });
    showResults(out);
    const std::string text = form13Report(in, out, effectiveEdition());
    report.setText(out.sidesSwapped ? "" : text);
    show(said);
}

DAIMO_REGISTER_PAGE(Form13)

} // namespace daimo
