// The plain daimo-cli hands a run with an .xlsx output to daimo-cli-book before it gets here.
#include "cli/batch.h"

namespace daimo {

std::unique_ptr<SheetWriter> openXlsx(const std::string&, const std::string&, std::string& error) {
    error = "本程序不写 .xlsx 文件（daimo-cli-book 写）";
    return nullptr;
}

} // namespace daimo
