#include "design/gb55001_2021/combination.h"

namespace daimo::gb55001_2021 {

double basicCombination(double permanent, double variable) {
    return gammaG * permanent + gammaQ * gammaL * variable;
}

} // namespace daimo::gb55001_2021
