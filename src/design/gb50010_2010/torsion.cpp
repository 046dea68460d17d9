#include "design/gb50010_2010/torsion.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

double webWt(double b, double h) {
    return b * b * (3 * h - b) / 6;
}

double flangeWt(double hf, double bf, double b) {
    return hf * hf * (bf - b) / 2;
}

double torsionFlangeWidth(double bf, double b, double hf) {
    return std::min(bf, b + 6 * hf);
}

double torsionSectionExcess(double v, double t, double b, double h0, double wt, double c,
                            double betac, double fc) {
    return v / (b * h0) + t / (torsionWt * wt) - c * betac * fc;
}

double torsionStress(double v, double t, double b, double h0, double wt) {
    return v / (b * h0) + t / wt;
}

double torsionDetailingLimit(double ft, double n, double b, double h0) {
    return torsionConcrete * ft + axialShare * n / (b * h0);
}

double axialCap(double fc, double area) {
    return axialLimit * fc * area;
}

double torsionNeglected(double ft, double wt) {
    return pureTorsion * ft * wt;
}

double shearNeglected(double ft, double b, double h0) {
    return pureShear * ft * b * h0;
}

double torsionConcreteFactor(double v, double t, double b, double h0, double wt) {
    return std::clamp(1.5 / (1 + 0.5 * v * wt / (t * b * h0)), 0.5, 1.0);
}

bool torsionRatioAdmissible(double zeta) {
    return zeta >= 0.6;
}

double torsionRatioTaken(double zeta) {
    return std::min(zeta, 1.7);
}

} // namespace daimo::gb50010_2010
