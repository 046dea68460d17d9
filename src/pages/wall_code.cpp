#include "pages/wall_code.h"

#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2010/crack.h"
#include "design/gb50010_2010/materials.h"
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

} // namespace daimo
