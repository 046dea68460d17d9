#pragma once
// daimo-cli: drives one fresh page by actions and prints what it then shows.
#include "app/page.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daimo {

nlohmann::json pageJson(const Page& page);

// A text for a one-line message: control characters (C0, C1, U+2028, U+2029) as escapes.
std::string oneLine(const std::string& text);

// Why a user could not make the action: the control it names, or a frame around it, is hidden
// or disabled, or the action writes into a locked text box. Nothing for any other action, also
// one that names no control or the wrong kind (runAction says why).
std::optional<std::string> unreachableControl(const Page& page, std::string_view action);

// The whole command: arguments without the program name; returns the exit status. Standard
// input (for --batch -) is in, or std::cin.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace daimo
