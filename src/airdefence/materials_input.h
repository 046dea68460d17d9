#pragma once
// Material rows of the air-defence member pages, whose grade is checked to lie in 20..80 first:
// a grade between the rows, or a steel text that is no list item, cannot go on.
#include "app/errors.h"
#include "design/materials.h"

#include <string_view>

namespace daimo::airdefence {

inline design::ConcreteProps concreteRow(double grade) {
    const auto row = design::concreteTable(grade);
    if (!row) cannotProceed("混凝土强度等级应为C20～C80中的一级", "混凝土强度等级输入有误");
    return *row;
}

inline design::SteelProps steelRow(std::string_view grade) {
    const auto row = design::steelTable(grade);
    if (!row) cannotProceed("钢筋类别应为HPB235、HRB335或HRB400", "钢筋类别输入有误");
    return *row;
}

} // namespace daimo::airdefence
