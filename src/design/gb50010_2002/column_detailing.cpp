#include "design/gb50010_2002/column_detailing.h"

namespace daimo::gb50010_2002 {

double minimumLongitudinalRatio(ColumnType type, SeismicGrade grade) {
    static const double middle[] = {1.0, 0.8, 0.7, 0.6};
    static const double corner[] = {1.2, 1.0, 0.9, 0.8};
    const double* row = type == ColumnType::MiddleOrEdge ? middle : corner;
    return row[static_cast<int>(grade)];
}

double correctedLongitudinalRatio(double ratio, bool hrb400, double grade) {
    if (hrb400) ratio -= hrb400Reduction;
    if (grade >= highStrengthGrade) ratio += highStrengthAddition;
    return ratio;
}

double stirrupCharacteristic(Hoops hoops, SeismicGrade grade, int column) {
    static const double table[2][3][axialRatioCount] = {
        {{0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, 0, 0},
         {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24},
         {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22}},
        {{0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, 0, 0},
         {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
         {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18, 0.20}}};
    if (column < 0 || column >= axialRatioCount) return 0;
    const int row = grade == SeismicGrade::Four ? 2 : static_cast<int>(grade);
    return table[hoops == Hoops::Spiral ? 1 : 0][row][column];
}

double minimumVolumetricRatio(double lambdaV, double fc, double fyv) {
    return fc * lambdaV / fyv;
}

} // namespace daimo::gb50010_2002
