#include "design/gb55001_2021/wind.h"

#include <algorithm>

namespace daimo::gb55001_2021 {

double mainStructureWindFactor(double betaz) {
    return std::max(betaz, minMainWindFactor);
}

} // namespace daimo::gb55001_2021
