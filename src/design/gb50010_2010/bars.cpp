#include "design/gb50010_2010/bars.h"

#include "design/gb50010_2010/materials.h"

namespace daimo::gb50010_2010 {

double compressionStrengthOf(double fy) {
    const SteelProps hrb500 = *steelTable("HRB500");
    return fy == hrb500.fy ? hrb500.fyc : fy;
}

double modulusOf(double fy) {
    const SteelProps hpb300 = *steelTable("HPB300");
    return fy == hpb300.fy ? hpb300.es : steelTable("HRB400")->es;
}

} // namespace daimo::gb50010_2010
