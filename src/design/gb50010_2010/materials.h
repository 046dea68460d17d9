#pragma once
// Concrete and reinforcement design values of GB 50010-2010 (2015 edition), by exact grade.
// The concrete strengths are those of the 2002 edition; the steels are the current ones.
#include <optional>
#include <string_view>

namespace daimo::gb50010_2010 {

struct ConcreteProps {
    int grade;     // N of CN, = fcu,k
    double fc;     // design axial compressive strength, N/mm² (table 4.1.4-1)
    double fck;    // characteristic axial compressive strength (table 4.1.3-1)
    double ft;     // design tensile strength (table 4.1.4-2)
    double ftk;    // characteristic tensile strength (table 4.1.3-2)
    double alpha1; // 6.2.6: 1.0 up to C50, 0.94 at C80, linear between
    double beta1;  // 6.2.6: 0.8 up to C50, 0.74 at C80, linear between
    double betac;  // 6.3.1: 1.0 up to C50, 0.8 at C80, linear between
    double ec;     // table 4.1.5, N/mm²
};

// C15 … C80 in steps of 5; any other value finds nothing.
std::optional<ConcreteProps> concreteTable(double grade);

struct SteelProps {
    std::string_view
        grade;  // "HPB300", "HRB335", "HRB400", "HRBF400", "RRB400", "HRB500", "HRBF500"
    double fy;  // design tensile strength, table 4.2.3-1, N/mm²
    double fyc; // design compressive strength fy′, table 4.2.3-1
    double fyk; // characteristic yield strength, table 4.2.2-1
    double es;  // table 4.2.5, N/mm²
    double nu;  // relative bond characteristic, table 7.1.2-2 (plain 0.7, ribbed 1.0)
};

std::optional<SteelProps> steelTable(std::string_view grade);

// 4.2.3 note: stirrups, shear, torsion and punching steel are taken at most at 360 N/mm².
constexpr double transverseFyCap = 360.0;

// 6.2.1-5: εcu = 0.0033 − (fcu,k − 50)·1e-5, at most 0.0033.
double ultimateStrain(double fcuk);

// 6.2.7-1: ξb = β1 / (1 + fy/(Es·εcu)), bars with a yield plateau; grade N of CN (fcu,k), fy
// and Es in N/mm². The argument order of GB 50010-2002's 7.1.4.
double limitCompressionRatio(double beta1, double fy, double grade, double es);

} // namespace daimo::gb50010_2010
