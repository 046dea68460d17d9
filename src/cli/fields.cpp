#include "cli/fields.h"

#include <map>

namespace daimo {
namespace {

using Table = std::vector<Field>;

const std::map<std::string_view, Table>& tables() {
    static const std::map<std::string_view, Table> all = {
#include "cli/fields_table.inc"
    };
    return all;
}

} // namespace

const std::vector<Field>& pageFields(std::string_view form) {
    static const Table none;
    const auto t = tables().find(form);
    return t == tables().end() ? none : t->second;
}

std::string controlName(std::string_view form, std::string_view name) {
    for (const Field& f : pageFields(form))
        if (name == f.alias) return f.name;
    return std::string(name);
}

std::string withControlName(std::string_view form, std::string_view action) {
    std::string_view prefix;
    for (std::string_view p : {"click:", "leave:", "choose:", "type:"})
        if (action.substr(0, p.size()) == p) prefix = p;
    std::string_view rest = action.substr(prefix.size());
    const std::size_t eq =
        prefix == "click:" || prefix == "leave:" ? std::string_view::npos : rest.find('=');
    const std::string_view name = rest.substr(0, eq);
    const std::string_view tail = eq == std::string_view::npos ? "" : rest.substr(eq);
    return std::string(prefix) + controlName(form, name) + std::string(tail);
}

} // namespace daimo
