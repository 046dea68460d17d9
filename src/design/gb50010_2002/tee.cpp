#include "design/gb50010_2002/tee.h"

#include "design/gb50010_2002/detailing.h"

namespace daimo::gb50010_2002 {

double blockDepth(double as, double fy, double alpha1, double fc, double b) {
    return as * fy / (alpha1 * fc * b);
}

double blockMoment(double alpha1, double fc, double b, double x, double h0) {
    return alpha1 * fc * b * x * (h0 - x / 2);
}

double tensionSteel(double alpha1, double fc, double b, double x, double fy) {
    return alpha1 * fc * b * x / fy;
}

double tabulatedXib(double grade, std::string_view steel) {
    struct Row {
        double grade, hpb235, hrb335, hrb400;
    };
    static const Row rows[] = {
        {50, 0.614, 0.55, 0.518},  {55, 0.604, 0.541, 0.508}, {60, 0.594, 0.531, 0.499},
        {65, 0.584, 0.522, 0.49},  {70, 0.575, 0.512, 0.481}, {75, 0.565, 0.503, 0.472},
        {80, 0.555, 0.493, 0.463},
    };
    const Row* row = grade <= 50 ? &rows[0] : nullptr;
    for (const Row& r : rows)
        if (grade > 50 && grade == r.grade) row = &r;
    if (!row) return 0;
    if (steel == "HPB235") return row->hpb235;
    if (steel == "HRB335") return row->hrb335;
    if (steel == "HRB400") return row->hrb400;
    return 0;
}

double compressionBarsMoment(double fyc, double asc, double h0, double ascCover) {
    return fyc * asc * (h0 - ascCover);
}

double steelAboutCompressionBars(double m, double fy, double h0, double ascCover) {
    return m / (fy * (h0 - ascCover));
}

double flangeMoment(double alpha1, double fc, double w, double hf, double h0) {
    return alpha1 * fc * w * hf * (h0 - hf / 2);
}

double flangeSteel(double alpha1, double fc, double overhang, double hf, double fy) {
    return alpha1 * fc * overhang * hf / fy;
}

double teeSteel(double alpha1, double fc, double b, double x, double bf, double hf, double fy) {
    return alpha1 * fc * (b * x + (bf - b) * hf) / fy;
}

} // namespace daimo::gb50010_2002
