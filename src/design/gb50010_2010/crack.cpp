#include "design/gb50010_2010/crack.h"

#include "design/common/strip.h"
#include "design/gb50010_2010/materials.h"
#include "design/guards.h"

#include <algorithm>

namespace daimo::gb50010_2010 {

using namespace design;

CrackResult crackWidth(const CrackSection& s) {
    requireFinite({s.m, s.as, s.h, s.ho, s.c, s.d, s.nu, s.ftk, s.es});

    CrackResult r{};
    r.ate = finite(ateFactor * common::stripWidth * s.h);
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
    r.coverBound = s.c < coverFloor     ? CoverBound::Raised
                   : s.c > coverCeiling ? CoverBound::Capped
                                        : CoverBound::None;
    r.c = std::clamp(s.c, coverFloor, coverCeiling);

    if (s.es == 0.0) refuse(Undefined::ZeroEs);
    r.compressed = s.m < 0.0;
    if (r.compressed) return r; // the bars are not in tension: no crack at their face, ωmax = 0
    r.omega = finite(alphaCr * r.psi * r.sigmas / s.es *
                     (coverFactor * r.c + spacingFactor * r.deq / r.rhote));
    return r;
}

double crackWidthLimit(Exposure e) {
    return e == Exposure::One ? 0.3 : 0.2;
}

namespace {
constexpr double plainFy = 270.0; // HPB300, table 4.2.3-1
}

double bondOfFy(double fy) {
    return fy == plainFy ? steelTable("HPB300")->nu : ribbedNu;
}

double modulusOfFy(double fy) {
    return fy == plainFy ? steelTable("HPB300")->es : steelTable("HRB400")->es;
}

} // namespace daimo::gb50010_2010
