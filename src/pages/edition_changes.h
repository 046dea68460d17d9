#pragma once
// What differs between the 2002 codes and the current ones on each page that has a current
// edition: the clause and factor behind each result field, as the page's calculation does it.
#include <string>
#include <string_view>
#include <vector>

namespace daimo {

struct EditionChange {
    std::vector<std::string> fields; // the result fields it moves; empty: every result
    std::string change;              // "γG 1.35 → 1.3, GB 55001-2021 3.1.13"
};

struct EditionChanges {
    std::vector<std::string> calculate; // the buttons that compute the page's results
    std::vector<EditionChange> changes;
};

// The page's table; null for a page without a current edition.
const EditionChanges* editionChanges(std::string_view form);

// The changes that concern one result field, in the table's order.
std::vector<std::string> changesOf(const EditionChanges& table, std::string_view field);

} // namespace daimo
