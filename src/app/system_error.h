#pragma once
// The system's reason for a failed file operation, in Chinese, for the messages users read.
#include <string>

namespace daimo {

// The errno value as a short Chinese phrase ("没有这个文件或文件夹"); a rare one by its number.
std::string systemErrorText(int error);

} // namespace daimo
