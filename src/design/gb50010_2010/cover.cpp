#include "design/gb50010_2010/cover.h"

namespace daimo::gb50010_2010 {

double minimumCover(CoverMember member, Environment cls, double grade) {
    //                           一  二a 二b 三a 三b
    static const double slab[] = {15, 20, 25, 30, 40};
    static const double beam[] = {20, 25, 35, 40, 50};
    const double c = (member == CoverMember::SlabWall ? slab : beam)[static_cast<int>(cls)];
    return grade <= lowGradeLimit ? c + lowGradeCoverAddition : c;
}

double foundationCover(bool blinding) {
    return blinding ? 40 : 70;
}

} // namespace daimo::gb50010_2010
