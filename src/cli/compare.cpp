#include "cli/compare.h"

#include "cli/cli.h"
#include "project/document.h"
#include "project/edition_compare.h"
#include "project/standard_signs.h"

#include <ostream>

namespace daimo {

int runCompareCommand(const std::string& form, const std::vector<std::string>& actions, bool json,
                      const std::optional<std::string>& exportFile, std::ostream& out,
                      std::ostream& err) {
    auto result = project::compareActions(form, actions, unreachableControl);
    if (auto* error = std::get_if<std::string>(&result)) {
        err << oneLine(*error) << "\n";
        return 2;
    }
    const project::Comparison& c = std::get<project::Comparison>(result);
    const bool refused = c.run2002.refused || c.runCurrent.refused;
    if (exportFile) {
        if (auto why = project::exportBook(project::comparisonBook(c, {}), *exportFile)) {
            err << "无法导出计算书“" << oneLine(*exportFile) << "”：" << oneLine(*why) << "\n";
            return 2;
        }
    }
    if (json) {
        out << project::comparisonJson(c).dump(2, ' ', false,
                                               nlohmann::json::error_handler_t::replace)
            << "\n";
    } else {
        const project::Book book = project::comparisonBook(c, {});
        out << project::linesText({book.caption}) << project::linesText(book.lines);
    }
    for (const auto& [title, run] : {std::pair{"2002", &c.run2002}, {"current", &c.runCurrent}})
        if (run->refused && !run->messages.empty())
            err << title << ": " << run->messages.back().title << ": " << run->messages.back().text
                << "\n";
    return refused ? 1 : 0;
}

} // namespace daimo
