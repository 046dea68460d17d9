#include "pages/wall_code.h"

#include "app/numbers.h"
#include "app/signs.h"
#include "design/common/strip.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2010/crack.h"
#include "design/gb50010_2010/materials.h"
#include "design/gb50038/roof_slab.h"
#include "pages/crack_texts.h"

namespace daimo {

namespace {

namespace old = gb50010_2002;
namespace now = gb50010_2010;

double oldXib(double beta1, double fy, double grade, double es) {
    return old::limitCompressionRatio(beta1, fy, grade, es);
}

double nowXib(double beta1, double fy, double grade, double es) {
    return now::limitCompressionRatio(beta1, fy, grade, es);
}

const WallCode code2002{false,
                        oldXib,
                        old::modulusOfFy,
                        old::bondOfFy,
                        old::crackWidth,
                        pages::crackLimit,
                        old::alphaCr,
                        old::ateFactor,
                        old::rhoteFloor,
                        old::sigmaArm,
                        old::psiBase,
                        old::psiFactor,
                        old::coverFactor,
                        old::spacingFactor,
                        "σsk",
                        "Mk",
                        "c",
                        "《砼》规公式7.1.4",
                        "《砼》规公式7.2.1-1",
                        "《砼》规公式7.2.1-2"};

const WallCode codeCurrent{true,
                           nowXib,
                           now::modulusOfFy,
                           now::bondOfFy,
                           now::crackWidth,
                           now::crackWidthLimit(now::Exposure::TwoA),
                           now::alphaCr,
                           now::ateFactor,
                           now::rhoteFloor,
                           now::sigmaArm,
                           now::psiBase,
                           now::psiFactor,
                           now::coverFactor,
                           now::spacingFactor,
                           "σsq",
                           "Mq",
                           "cs",
                           "GB 50010-2010 式6.2.7-1",
                           "GB 50010-2010 式6.2.10-1",
                           "GB 50010-2010 式6.2.10-2"};

} // namespace

const WallCode& wallCode(Edition edition) {
    return edition == Edition::Current ? codeCurrent : code2002;
}

AirMinimum airMinimum(double grade, double d, double asp) {
    AirMinimum m;
    m.rhoMin = gb50038::minimumBendingRatio(grade);
    m.asMin = m.rhoMin / 100 * common::stripWidth * d;
    m.ok = asp >= m.asMin;
    return m;
}

std::string airMinimumLine(const AirMinimum& m, double d, double asp) {
    const std::string rho = formatNumber(m.rhoMin, 2) + "%";
    return "         人防最小配筋率ρmin=" + rho +
           "(GB 50038-2005第4.11.7条)，As,min=ρmin×b×h=" + rho + "×1000×" + numText(d) + "=" +
           formatNumber(m.asMin, 0) + "mm" + sup2 + "，实配As=" + formatNumber(asp, 0) + "mm" +
           sup2 +
           (m.ok ? "≥As,min，满足最小配筋率要求" : "<As,min，不满足最小配筋率要求，请加大配筋");
}

} // namespace daimo
