#pragma once
// GB 50038-2005 4.2, 4.10: material strengths under the blast load and the wartime combination.
#include <optional>
#include <string_view>

namespace daimo::gb50038 {

// 4.2.3 table 4.2.3: the factors γd of the materials under the equivalent static load.
constexpr double gammaDConcrete = 1.5;     // concrete up to C55
constexpr double gammaDConcreteHigh = 1.4; // C60 to C80
constexpr double gammaDHpb235 = 1.5;
constexpr double gammaDHrb335 = 1.35;
constexpr double gammaDHrb400 = 1.2;

// 4.2.3 table 4.2.3: γd of concrete, 1.5 up to C55 and 1.4 for C60 to C80; grade = fcu,k in
// N/mm². Nothing above C80 or below C15.
std::optional<double> concreteGammaD(double grade);

// 4.2.3 table 4.2.3: γd of the bars, HPB235 1.5, HRB335 1.35, HRB400 1.2. Nothing for another
// grade.
std::optional<double> steelGammaD(std::string_view grade);

// 4.2.3: dynamic design strength fd = γd·f (fcd = γd·fc, fyd = γd·fy), N/mm².
double dynamicStrength(double gammaD, double f);

constexpr double gammaG = 1.2; // 4.10.2-1: permanent load (earth, water) on the wartime member
constexpr double gammaQ = 1.0; // 4.10.2-1: equivalent static blast load

// 4.10.2-1: wartime design effect S = γG·SGk + γQ·SQk (moments in kN·m, or any effect).
double wartimeEffect(double permanent, double blast);

} // namespace daimo::gb50038
