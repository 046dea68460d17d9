#include "cli/batch.h"

#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"

#include <algorithm>
#include <csv.h>

namespace daimo {
namespace {

struct Reading {
    Table table;
    std::vector<std::string> row;
    bool header = true;
    std::string notUtf8; // where the first field that is no UTF-8 text stands
};

std::string recordName(const Reading& r) {
    return r.header ? std::string("the header row")
                    : "row " + std::to_string(r.table.rows.size() + 1);
}

void onField(void* text, std::size_t size, void* data) {
    auto& r = *static_cast<Reading*>(data);
    std::string field = text ? std::string(static_cast<const char*>(text), size) : std::string();
    if (r.notUtf8.empty() && !validUtf8(field))
        r.notUtf8 = recordName(r) + ", field " + std::to_string(r.row.size() + 1);
    r.row.push_back(std::move(field));
}

void onRow(int, void* data) {
    auto& r = *static_cast<Reading*>(data);
    if (r.header) {
        r.table.header = std::move(r.row);
        r.header = false;
    } else {
        r.table.rows.push_back(std::move(r.row));
    }
    r.row.clear();
}

// Blanks are part of a field: nothing is trimmed.
int noSpace(unsigned char) {
    return 0;
}

bool needsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

// What a column does on the page: paste its cell, click on "1", or nothing it can do.
struct Column {
    enum Use { Paste, Click, Refused } use = Refused;
    std::string refusal;
};

Column columnOf(const Page& page, const std::string& name) {
    const Control* c = page.find(name);
    if (!c) return {Column::Refused, "unknown control '" + name + "' on " + page.name()};
    switch (c->kind()) {
    case Kind::Text:
    case Kind::List:
        return {Column::Paste, {}};
    case Kind::Option:
    case Kind::Check:
    case Kind::Button:
        return {Column::Click, {}};
    default:
        return {Column::Refused, "'" + name + "' on " + page.name() + " takes no input"};
    }
}

// Runs one action as daimo-cli does; the error when a user could not make it or the page has
// nothing it names.
std::optional<std::string> act(Page& page, const std::string& action) {
    if (auto why = unreachableControl(page, action)) return why;
    return runAction(page, action);
}

} // namespace

std::variant<Table, std::string> parseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return std::string("out of memory");
    csv_set_space_func(&parser, noSpace);
    Reading reading;
    const std::size_t parsed =
        csv_parse(&parser, text.data(), text.size(), onField, onRow, &reading);
    std::optional<std::string> error;
    if (parsed != text.size()) {
        const auto line = 1 + std::count(text.begin(), text.begin() + parsed, '\n');
        error = csv_error(&parser) == CSV_EPARSE
                    ? "line " + std::to_string(line) +
                          ": a quote inside a field that does not start with one, or text after "
                          "a closing quote"
                    : std::string(csv_strerror(csv_error(&parser)));
    } else if (csv_fini(&parser, onField, onRow, &reading) != 0) {
        error = "a quoted field is not closed at the end of the text";
    }
    csv_free(&parser);
    if (error) return *error;
    if (!reading.notUtf8.empty()) return reading.notUtf8 + " is not UTF-8 text";
    if (reading.header) return std::string("no header row");
    return std::move(reading.table);
}

std::string csvText(const Table& table) {
    std::string out;
    const auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            const std::string& f = fields[i];
            if (!needsQuotes(f)) {
                out += f;
                continue;
            }
            out += '"';
            for (char c : f) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    };
    line(table.header);
    for (const auto& row : table.rows) line(row);
    return out;
}

Table runBatch(const std::string& form, Edition edition, const Table& cases) {
    Table out;
    out.header = cases.header;
    const auto probe = createPage(form);
    if (!probe) return out;
    // The edition decides which controls are on the page.
    probe->setEdition(edition);
    std::vector<Column> columns;
    for (const std::string& name : cases.header) columns.push_back(columnOf(*probe, name));
    std::vector<std::string> results;
    for (const auto& c : probe->controls())
        if (probe->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            results.push_back(c->name());
    out.header.insert(out.header.end(), results.begin(), results.end());
    out.header.push_back("messages");
    const Control* calculate = probe->find("Command1");
    const bool hasCalculate = calculate && calculate->kind() == Kind::Button;

    const std::size_t width = cases.header.size();
    for (const auto& cells : cases.rows) {
        std::vector<std::string> line = cells;
        line.resize(width);
        std::optional<std::string> error;
        std::unique_ptr<Page> page;
        if (cells.size() != width) {
            error = "the row has " + std::to_string(cells.size()) + " fields, the header " +
                    std::to_string(width);
        } else {
            page = createPage(form);
            page->setEdition(edition);
            bool clickedButton = false;
            for (std::size_t k = 0; k < width && !error; ++k) {
                const Column& column = columns[k];
                const std::string& name = cases.header[k];
                const std::string& cell = cells[k];
                if (column.use == Column::Refused) {
                    error = column.refusal;
                } else if (column.use == Column::Paste) {
                    error = act(*page, name + "=" + cell);
                } else if (cell == "1") {
                    error = act(*page, name);
                    clickedButton = clickedButton || page->find(name)->kind() == Kind::Button;
                } else if (!cell.empty() && cell != "0") {
                    error = "'" + name + "' takes 1, 0 or nothing, not '" + cell + "'";
                }
            }
            if (!error && !clickedButton && hasCalculate) error = act(*page, "Command1");
        }
        std::string messages;
        if (error) {
            line.resize(width + results.size());
            messages = *error;
        } else {
            for (const std::string& r : results) line.push_back(page->find(r)->text());
            for (const Message& m : page->messages()) {
                if (!messages.empty()) messages += " | ";
                messages += m.title + ": " + m.text;
            }
        }
        line.push_back(std::move(messages));
        out.rows.push_back(std::move(line));
    }
    return out;
}

} // namespace daimo
