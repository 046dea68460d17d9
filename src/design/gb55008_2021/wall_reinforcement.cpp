#include "design/gb55008_2021/wall_reinforcement.h"

#include "design/gb50010_2010/detailing.h"
#include "design/guards.h"

namespace daimo::gb55008_2021 {

// 4.4.6 restates GB 50010-2010 8.5.1 for members in bending: the formula is that of the 2010
// library, with the refusal of fy = 0 and of a ratio out of range.
double flexuralMinimumRatio(double ft, double fy) {
    if (fy == 0.0) design::refuse(design::Undefined::ZeroFy);
    return design::finite(gb50010_2010::flexuralMinimumRatio(ft, fy));
}

} // namespace daimo::gb55008_2021
