#pragma once
// Readable names of a page's fields for the command line and batch files: per page, each
// input and result field's control name, its alias (the symbol the page labels it with, or
// a short word), caption and unit as the page shows them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daimo {

struct Field {
    const char* name;    // the control, "Text5"
    const char* alias;   // "M"
    const char* caption; // "设计弯矩"
    const char* unit;    // "kN·m", or "" for a pure number or a text
};

// The fields of a page in the order it shows them; empty for a page with no table.
const std::vector<Field>& pageFields(std::string_view form);

// The control a name stands for on the page: the control of an alias, else the name itself.
std::string controlName(std::string_view form, std::string_view name);

// An action with its control written by alias ("M=300", "click:T形") as the control's own.
std::string withControlName(std::string_view form, std::string_view action);

} // namespace daimo
