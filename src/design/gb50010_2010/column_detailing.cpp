#include "design/gb50010_2010/column_detailing.h"

namespace daimo::gb50010_2010 {

LongitudinalMinimum minimumLongitudinalRatio(const LongitudinalInputs& in) {
    static const double middle[] = {0.9, 0.7, 0.6, 0.5};
    static const double middleFramed[] = {1.0, 0.8, 0.7, 0.6};
    static const double corner[] = {1.1, 0.9, 0.8, 0.7};
    const double* row = in.type != ColumnType::MiddleOrEdge ? corner
                        : in.framedStructure                ? middleFramed
                                                            : middle;
    LongitudinalMinimum m;
    m.table = row[static_cast<int>(in.grade)];
    m.steel = in.barFyk < 400 ? steel335Addition : in.barFyk < 500 ? steel400Addition : 0;
    m.concrete = in.concreteGrade >= highStrengthGrade ? highStrengthAddition : 0;
    m.site = in.siteIVTall ? siteIVAddition : 0;
    m.total = m.table + m.steel + m.concrete + m.site;
    return m;
}

} // namespace daimo::gb50010_2010
