#pragma once
// A file written whole or not at all: a new temporary file beside the target, made exclusively
// (no one else's file is overwritten), is filled, flushed and renamed over the target, so the
// target holds either its old contents or the whole new ones.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace daimo::project {

// Fills the temporary file it is given; the error text when it could not.
using FileWriter = std::function<std::optional<std::string>(const std::string& temporary)>;

// The system's error text when the file could not be replaced; the temporary file is gone
// either way.
std::optional<std::string> replaceFile(const std::string& path, const FileWriter& write);

// Writes bytes into file (truncated first) and flushes them to disk.
std::optional<std::string> writeWhole(const std::string& file, std::string_view bytes);

} // namespace daimo::project
