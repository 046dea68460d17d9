#include "design/gb50010_2002/crack.h"

#include "design/gb50010_2002/detailing.h"
#include "design/guards.h"

#include <algorithm>

namespace daimo::gb50010_2002 {

using namespace design;

CrackResult crackWidth(double mk, double as, double h, double ho, double ftk, double deq,
                       Cover cover, double coverField, PsiFloor psi) {
    requireFinite({mk, as, h, ho, ftk, deq});
    if (cover == Cover::Field) requireFinite({coverField});
    const double c = cover == Cover::Field ? coverField : fixedCover;

    CrackResult r{};
    r.ate = finite(0.5 * stripWidth * h);
    r.rhoteRaw = divide(as, r.ate, Undefined::ZeroHeight);
    r.floored = r.rhoteRaw < rhoteFloor;
    r.rhote = std::max(r.rhoteRaw, rhoteFloor);

    if (ho == 0.0) refuse(Undefined::ZeroDepth);
    if (as == 0.0) refuse(Undefined::ZeroSteel);
    r.sigmask = finite(finite(mk * 1000000.0 / sigmaArm) / ho / as);
    if (r.sigmask == 0.0) refuse(Undefined::ZeroStress);

    r.psi = finite(psiBase - psiFactor * ftk / r.rhote / r.sigmask);
    if (psi == PsiFloor::Floor && r.psi < 0.0) r.psi = 0.0;

    r.omega = finite((coverFactor * c + spacingFactor * deq / r.rhote) * r.sigmask * r.psi *
                     alphaCr / crackEs);
    return r;
}

} // namespace daimo::gb50010_2002
