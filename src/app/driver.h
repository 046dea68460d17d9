#pragma once
// Runs user actions on a page by name, as daimo-cli and the golden cases write them:
// NAME=TEXT, NAME or click:NAME, choose:NAME=ITEM, type:NAME=KEYS (\r Enter, \b Backspace),
// leave:NAME.
#include "app/page.h"

#include <optional>
#include <string>
#include <string_view>

namespace daimo {

// Runs one action; the error text when the action names nothing the page has.
std::optional<std::string> runAction(Page& page, std::string_view action);

// Key codes of a type: argument, with the escapes \r, \n (Enter), \b, \t and \\ decoded.
// Nothing when the text is not valid UTF-8.
std::optional<std::u32string> decodeKeys(std::string_view keys);

bool validUtf8(std::string_view text);

} // namespace daimo
