#include "loads/form8.h"

#include "app/menu.h"
#include "app/numbers.h"
#include "app/signs.h"

namespace daimo {

Form8::Form8() : Page("Form8") {
    for (TextBox* r : {&pressurePk, &pressureMax, &layerPressure}) r->size(120);
    for (TextBox* box :
         {&momentMk, &forceFk, &shearVk, &depthH1, &heightH2, &layerDepthZ, &sideB, &sideL,
          &modulusEs1, &modulusEs2, &capacityF1, &capacityF2, &weightGk, &soilGamma})
        box->size(56);
    report.setText(" ");
    reportCover.setVisible(false);

    setLayout(column({
        row({
            framed(conditions,
                   {
                       row({"Mk=", momentMk, "kN.m；Fk=", forceFk, "kN；Vk=", shearVk, "kN"}),
                       row({"h1=", depthH1, "mm；  h2=", heightH2, "mm；Z=", layerDepthZ, "mm"}),
                       row({"b=", sideB, "mm；   L=", sideL, "mm"}),
                       row({"Es1=", modulusEs1, "Mpa；Es2=", modulusEs2, "Mpa"}),
                       row({"f1=", capacityF1, "kpa；f2=", capacityF2, "kpa"}),
                       row({"Gk=", weightGk, "kN；容重γ=", soilGamma, "kN/m" + sup3}),
                   }),
            column({
                framed(results,
                       {
                           row({"pk=", pressurePk, "kpa"}),
                           row({"pmax=", pressureMax, "kpa"}),
                           row({"pz+pcz=", layerPressure, "kpa"}),
                       }),
                row({calc}),
                stretch(),
            }),
        }),
        row({drawing, stack({report, reportCover})}),
    }));
}

Form8Inputs Form8::readInputs() const {
    // Lengths in mm, forces in kN, moduli in MPa, capacities in kPa.
    Form8Inputs in;
    in.Mk = valOf(momentMk.text());
    in.Fk = valOf(forceFk.text());
    in.Vk = valOf(shearVk.text());
    in.h1 = valOf(depthH1.text());
    in.h2 = valOf(heightH2.text());
    in.z = valOf(layerDepthZ.text());
    in.b = valOf(sideB.text());
    in.L = valOf(sideL.text());
    in.Es1 = valOf(modulusEs1.text());
    in.Es2 = valOf(modulusEs2.text());
    in.f1 = valOf(capacityF1.text());
    in.f2 = valOf(capacityF2.text());
    in.Gk = valOf(weightGk.text());
    in.gamma = single(valOf(soilGamma.text()));
    return in;
}

void Form8::calculate() {
    const Form8Inputs in = readInputs();
    Notices said;
    const Form8Results out = runCalculation(said, [&] { return form8Calculate(in, said); });
    // The checks' messages come before the report, whose texts may still refuse a value.
    show(said);
    pressurePk.setText(formatNumber(out.pk, 2));
    layerPressure.setText(numText(out.pzcz));
    pressureMax.setText(numText(out.pkmax));
    reportCover.setVisible(out.liftsOff);
    report.setText(form8Report(in, out, effectiveEdition()));
}

DAIMO_REGISTER_PAGE(Form8)

} // namespace daimo
