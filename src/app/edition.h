#pragma once
// The code edition a page computes by: the 2002 codes the pages were written for, or the codes
// in force today. One value the page's calculation receives, never a global the library reads.
#include <optional>
#include <string>
#include <string_view>

namespace daimo {

enum class Edition { Code2002, Current };

// "2002" or "current", as the command line and the project files write it.
const char* editionName(Edition edition);
std::optional<Edition> parseEdition(std::string_view name);

// What a page without a current edition says, on the page and as its report's first line,
// when the current codes are chosen.
extern const char* const noCurrentEditionNotice;

} // namespace daimo
