// The plain daimo-cli hands a run with an .xlsx output to daimo-cli-book before it gets here.
#include "cli/batch.h"

namespace daimo {

std::optional<std::string> writeXlsx(const Table&, const std::string&) {
    return std::string("this program writes no .xlsx file (daimo-cli-book does)");
}

} // namespace daimo
