#include "design/gb50010_2002/torsion.h"

#include "design/gb50010_2002/shear.h"

namespace daimo::gb50010_2002 {

double webWt(double b, double h) {
    return b * b * (3 * h - b) / 6;
}

double flangeWt(double hf, double bf, double b) {
    return hf * hf * (bf - b) / 2;
}

double torsionFlangeWidth(double bf, double b, double hf) {
    const double widest = b + 6 * hf;
    return bf > widest ? widest : bf;
}

double torsionSectionExcess(double v, double t, double b, double h0, double wt, double c,
                            double betac, double fc) {
    return v / (b * h0) + t / (torsionWt * wt) - c * betac * fc;
}

double axialCap(double fc, double b, double h0) {
    return axialLimit * fc * b * h0;
}

double torsionStress(double v, double t, double b, double h0, double wt) {
    return v / (b * h0) + t / wt;
}

double torsionDetailingLimit(double ft, double n, double b, double h0) {
    return concreteShear * ft + axialShare * 1000 * n / (b * h0);
}

double torsionNeglected(double ft, double wt) {
    return pureTorsion * ft * wt;
}

double shearNeglected(double ft, double b, double h0) {
    return pureShear * ft * b * h0;
}

} // namespace daimo::gb50010_2002
