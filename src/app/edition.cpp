#include "app/edition.h"

namespace daimo {

const char* editionName(Edition edition) {
    return edition == Edition::Current ? "current" : "2002";
}

std::optional<Edition> parseEdition(std::string_view name) {
    if (name == "2002") return Edition::Code2002;
    if (name == "current") return Edition::Current;
    return std::nullopt;
}

const char* const noCurrentEditionNotice =
    "注意：本页尚无现行规范版本，以下仍按2002版规范（GB 50010-2002等）计算。";

} // namespace daimo
