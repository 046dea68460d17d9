#pragma once
// GB 50010-2002 11.4.12 and 11.4.17: the seismic detailing minimums of frame columns, the
// longitudinal ratios in percent and the stirrup characteristic value λv.

namespace daimo::gb50010_2002 {

enum class ColumnType { MiddleOrEdge, Corner, Transfer, Short };
enum class SeismicGrade { One, Two, Three, Four };
enum class Hoops { Composite, Spiral };

constexpr double hrb400Reduction = 0.1;            // 11.4.12-1 note: HRB400 bars take 0.1 less
constexpr double highStrengthAddition = 0.1;       // 11.4.12-1 note: C60 and above take 0.1 more
constexpr double highStrengthGrade = 60;           // N of the first grade with that addition
constexpr double minimumSideRatio = 0.2;           // 11.4.12: each side at least 0.2 %
constexpr double lambdaFcFloor = 16.7;             // 11.4.17: below C35 fc is that of C35, N/mm²
constexpr double shortColumnVolumetric = 0.012;    // 11.4.17: short columns at least 1.2 %
constexpr double transferColumnVolumetric = 0.015; // 11.4.17: transfer columns at least 1.5 %
constexpr double transferCharacteristicAddition = 0.02; // 11.4.17: transfer columns λv + 0.02

// The axial compression ratios that head the columns of table 11.4.17.
constexpr int axialRatioCount = 9;
constexpr double axialRatios[axialRatioCount] = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.05};

// Table 11.4.12-1: minimum total longitudinal ratio of a column, percent, before the notes'
// corrections. A short column, whose position is not known, takes the corner and transfer row.
double minimumLongitudinalRatio(ColumnType type, SeismicGrade grade);

// Table 11.4.12-1 notes: the ratio less 0.1 for HRB400 bars, plus 0.1 from C60 on, percent.
double correctedLongitudinalRatio(double ratio, bool hrb400, double grade);

// Table 11.4.17: λv for the hoops, the grade (the fourth grade reads the third grade's row) and
// the axial ratio axialRatios[column]; 0 where the table has none (first grade above 0.9).
double stirrupCharacteristic(Hoops hoops, SeismicGrade grade, int column);

// 11.4.17-1: ρv ≥ λv·fc/fyv, fc and fyv in N/mm².
double minimumVolumetricRatio(double lambdaV, double fc, double fyv);

// 11.4.17: λv of the column type, the table's value plus 0.02 for a transfer column.
double columnCharacteristic(ColumnType type, double lambdaV);

// 11.4.17: the least ρv of the column ends for the grade: 0.8, 0.6, 0.4, 0.4 % for 一 to 四.
double volumetricFloor(SeismicGrade grade);

// 11.4.17: the least ρv of the column type: 1.5 % transfer, 1.2 % short (shear span ratio at
// most 2), none for the others.
double volumetricFloor(ColumnType type);

// 11.4.17: the minimum ρv of the column ends, the largest of λv·fc/fyv (λv of the column type
// from the table's lambdaV) and the floors of the grade and of the column type.
double columnVolumetricRatio(ColumnType type, SeismicGrade grade, double lambdaV, double fc,
                             double fyv);

} // namespace daimo::gb50010_2002
