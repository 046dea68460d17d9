#pragma once
// daimo-cli: drives one fresh page by actions and prints what it then shows.
#include "app/page.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace daimo {

nlohmann::json pageJson(const Page& page);

// The whole command: arguments without the program name; returns the exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace daimo
