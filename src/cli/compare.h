#pragma once
// daimo-cli --compare: the page's actions run under both editions, the result fields compared.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace daimo {

// form and its actions; json prints the comparison as JSON, else as the book's text lines;
// exportFile writes the comparison book. Returns the exit status.
int runCompareCommand(const std::string& form, const std::vector<std::string>& actions, bool json,
                      const std::optional<std::string>& exportFile, std::ostream& out,
                      std::ostream& err);

} // namespace daimo
