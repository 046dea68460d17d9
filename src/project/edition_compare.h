#pragma once
// The two editions compared (两版对比): the same inputs run on a fresh page under the 2002 codes
// and under the current ones, every result field side by side, their ratio, and the clauses
// that make them differ.
#include "app/page.h"
#include "project/book.h"
#include "project/project_file.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace daimo::project {

struct ComparedField {
    std::string name;  // the control, e.g. "Text14"
    std::string label; // its caption on the page, e.g. "As="
    std::string unit;  // the caption after it, e.g. "mm²"
    std::string text2002, textCurrent;
    std::optional<double> ratio; // current / 2002, where both are numbers and 2002 is not 0
    bool differs = false;
    std::vector<std::string> changes; // what makes them differ (the page's table)
};

struct EditionRun {
    std::vector<Message> messages;
    std::vector<std::string> skipped; // actions on a control the edition does not have
    bool refused = false;             // a calculation could not proceed
    std::vector<std::string> report;  // the report's lines
};

struct Comparison {
    std::string form, caption;
    bool comparable = true; // false: the page has no current edition
    std::string notice;     // why there is no table
    std::vector<ComparedField> fields;
    std::vector<std::string> pageChanges; // what differs for the whole page (its table)
    EditionRun run2002, runCurrent;
};

// Prepares a fresh page in its edition (inputs and clicks); the error text when it cannot.
using Prepare = std::function<std::optional<std::string>(Page& page, EditionRun& run)>;

// Runs prepare on a fresh page of form in each edition and compares the result fields. The
// error text when the form is unknown or prepare fails.
std::variant<Comparison, std::string> compareEditions(const std::string& form,
                                                      const Prepare& prepare);

// The same for daimo-cli's actions (NAME=TEXT, click:NAME …). An action on a control only one
// edition has is skipped in the other; check, where given, refuses an action first.
std::variant<Comparison, std::string> compareActions(
    const std::string& form, const std::vector<std::string>& actions,
    const std::function<std::optional<std::string>(const Page&, const std::string&)>& check = {});

// The same for a page's inputs as they are (the open page in the program): restored on each
// fresh page, then its calculate buttons clicked.
std::variant<Comparison, std::string> compareInputs(const std::string& form,
                                                    const PageInputs& inputs);

nlohmann::json comparisonJson(const Comparison& comparison);

// The comparison as a calculation book: the table as aligned text lines.
Book comparisonBook(const Comparison& comparison, const BookHeader& header);

// Reads a result field's text as a number: digits grouped by commas, "." and an exponent; the
// whole text or nothing.
std::optional<double> resultNumber(const std::string& text);

} // namespace daimo::project
