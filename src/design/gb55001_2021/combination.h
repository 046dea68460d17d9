#pragma once
// GB 55001-2021 3.1.13: partial factors of the basic combination for the ultimate limit state,
// which replace those of GB 50009-2012 3.2.4 (the combination governed by permanent loads with
// γG = 1.35 is withdrawn).

namespace daimo::gb55001_2021 {

constexpr double gammaG = 1.3;           // 3.1.13 item 1: permanent action, unfavourable
constexpr double gammaGFavourable = 1.0; // 3.1.13 item 1: permanent action, favourable (≤ 1.0)
constexpr double gammaQ = 1.5;           // 3.1.13 item 3: variable action, unfavourable
constexpr double gammaL = 1.0;           // 3.1.13: load adjustment of a 50-year working life

// 3.1.13 with 3.1.12: Sd = γG·SGk + γQ·γL·SQk, one permanent and one variable effect.
double basicCombination(double permanent, double variable);

} // namespace daimo::gb55001_2021
