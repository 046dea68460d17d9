#pragma once
// Concrete and reinforcement design values (GB 50010-2002), looked up by exact grade.
#include <optional>
#include <string_view>

namespace daimo::gb50010_2002 {

struct ConcreteProps {
    int grade;     // N of CN, = fcu,k
    double fc;     // design axial compressive strength, N/mm2
    double fck;    // characteristic axial compressive strength
    double ft;     // design tensile strength
    double ftk;    // characteristic tensile strength
    double alpha1; // stress block factor
    double beta1;  // stress block depth ratio
    double betac;  // shear section factor (0 for C15: not defined)
    double gammad; // air-defence strength adjustment (0 for C15: not defined)
    double ec;     // modulus of elasticity, N/mm2 (full value, e.g. 30000)
};

// Exact equality of the grade number with a row; 30.0 finds C30, 30.5 and 52 find nothing.
std::optional<ConcreteProps> concreteTable(double grade);

struct SteelProps {
    std::string_view grade; // "HPB235", "HRB335", "HRB400"
    double fy;
    double es;
    double nu;
    double gammad;
};

// Exact equality of the list text.
std::optional<SteelProps> steelTable(std::string_view grade);

} // namespace daimo::gb50010_2002
