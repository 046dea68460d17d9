#pragma once
// Material rows of the air-defence member pages, whose grade is checked to lie in 20..80 first:
// a grade between the rows, or a steel text that is no list item, cannot go on.
#include "app/errors.h"
#include "design/gb50010_2002/materials.h"

#include <string_view>

namespace daimo::airdefence {

inline gb50010_2002::ConcreteProps concreteRow(double grade) {
    const auto row = gb50010_2002::concreteTable(grade);
    if (!row) cannotProceed("混凝土强度等级应为C20～C80中的一级", "混凝土强度等级输入有误");
    return *row;
}

inline gb50010_2002::SteelProps steelRow(std::string_view grade) {
    const auto row = gb50010_2002::steelTable(grade);
    if (!row) cannotProceed("钢筋类别应为HPB235、HRB335或HRB400", "钢筋类别输入有误");
    return *row;
}

} // namespace daimo::airdefence
