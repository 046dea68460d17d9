#include "design/gb50010_2002/crack.h"

#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/materials.h"
#include "design/guards.h"

#include <algorithm>

namespace daimo::gb50010_2002 {

using namespace design;

CrackResult crackWidth(const CrackSection& s) {
    requireFinite({s.m, s.as, s.h, s.ho, s.c, s.d, s.nu, s.ftk, s.es});

    CrackResult r{};
    r.ate = finite(ateFactor * stripWidth * s.h);
    r.rhoteRaw = divide(s.as, r.ate, Undefined::ZeroHeight);
    r.floored = r.rhoteRaw < rhoteFloor;
    r.rhote = std::max(r.rhoteRaw, rhoteFloor);

    if (s.ho == 0.0) refuse(Undefined::ZeroDepth);
    if (s.ho < 0.0) refuse(Undefined::NoDepth); // no effective depth: no tension bars to check
    if (s.as == 0.0) refuse(Undefined::ZeroSteel);
    r.sigmas = finite(finite(s.m / sigmaArm) / s.ho / s.as);
    if (r.sigmas == 0.0) refuse(Undefined::ZeroStress);

    r.psiRaw = finite(psiBase - psiFactor * s.ftk / r.rhote / r.sigmas);
    r.psiBound = r.psiRaw < psiLow    ? PsiBound::Low
                 : r.psiRaw > psiHigh ? PsiBound::High
                                      : PsiBound::None;
    r.psi = std::clamp(r.psiRaw, psiLow, psiHigh);

    r.deq = divide(s.d, s.nu, Undefined::InputNotFinite);
    r.coverBound = s.c < coverFloor ? CoverBound::Raised : CoverBound::None;
    r.c = std::max(s.c, coverFloor);

    if (s.es == 0.0) refuse(Undefined::ZeroEs);
    r.compressed = s.m < 0.0;
    if (r.compressed) return r; // the bars are not in tension: no crack at their face, ωmax = 0
    r.omega = finite((coverFactor * r.c + spacingFactor * r.deq / r.rhote) * r.sigmas * r.psi *
                     alphaCr / s.es);
    return r;
}

double bondOfFy(double fy) {
    for (const char* grade : {"HPB235", "HRB335", "HRB400"})
        if (const auto steel = steelTable(grade); steel && steel->fy == fy) return steel->nu;
    return ribbedNu;
}

double modulusOfFy(double) {
    return crackEs;
}

} // namespace daimo::gb50010_2002
