#include "design/gb50010_2002/column_detailing.h"

#include <algorithm>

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

double columnCharacteristic(ColumnType type, double lambdaV) {
    return type == ColumnType::Transfer ? lambdaV + transferCharacteristicAddition : lambdaV;
}

double volumetricFloor(SeismicGrade grade) {
    static const double floors[] = {0.008, 0.006, 0.004, 0.004};
    return floors[static_cast<int>(grade)];
}

double volumetricFloor(ColumnType type) {
    if (type == ColumnType::Transfer) return transferColumnVolumetric;
    if (type == ColumnType::Short) return shortColumnVolumetric;
    return 0;
}

double columnVolumetricRatio(ColumnType type, SeismicGrade grade, double lambdaV, double fc,
                             double fyv) {
    const double byLambda = minimumVolumetricRatio(columnCharacteristic(type, lambdaV), fc, fyv);
    return std::max({byLambda, volumetricFloor(grade), volumetricFloor(type)});
}

} // namespace daimo::gb50010_2002
