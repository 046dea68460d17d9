#include "cli/cli.h"

#include "app/driver.h"
#include "app/menu.h"
#include "cli/batch.h"
#include "project/book.h"
#include "project/project_file.h"
#include "project/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace daimo {
namespace {

nlohmann::json rgb(Rgb c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

const char* usage =
    "usage: daimo-cli [--json] [--edition 2002|current] [--project FILE] [--save FILE] "
    "[--export FILE] PAGE [ACTION ...] | daimo-cli --batch CASES.csv|- [--output "
    "FILE.csv|FILE.xlsx] [--edition 2002|current] PAGE | daimo-cli --list";

// An error goes out as one line: control characters in a name are written as escapes, also
// the C1 controls (NEL among them) and the line and paragraph separators U+2028, U+2029.
std::string oneLine(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const auto c = static_cast<unsigned char>(ch);
        const auto next = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
        };
        if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            out += "\\u00";
            out += hex[next(1) >> 4];
            out += hex[next(1) & 15];
            i += 1;
        } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            out += next(2) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

bool isReportBox(const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).multiLine();
}

// Why a user could not get at the control: it, or a frame around it, is hidden or disabled.
std::optional<std::string> outOfReach(const Control& control) {
    const std::string where = "'" + control.name() + "' on " + control.page().name();
    for (const Control* c = &control; c; c = c->container()) {
        if (c->visible() && c->enabled()) continue;
        const char* state = !c->visible() ? "hidden" : "disabled";
        if (c == &control) return where + " is " + state;
        return where + " is inside the " + state + " frame '" + c->name() + "'";
    }
    return std::nullopt;
}

// Reads the whole of a file, or of standard input for "-"; the error text when it cannot.
std::optional<std::string> readInput(const std::string& path, std::istream& in, std::string& text) {
    std::ostringstream all;
    if (path == "-") {
        all << in.rdbuf();
        if (in.bad()) return std::string("cannot read standard input");
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) return "cannot read " + oneLine(path) + ": " + std::strerror(errno);
        all << file.rdbuf();
        if (file.bad()) return "cannot read " + oneLine(path);
    }
    text = all.str();
    return std::nullopt;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Writes the table to path, whole or not at all; the error text when it could not.
std::optional<std::string> writeResults(const Table& table, const std::string& path) {
    const std::optional<std::string> error =
        project::replaceFile(path, [&](const std::string& temporary) {
            return endsWith(path, ".xlsx") ? writeXlsx(table, temporary)
                                           : project::writeWhole(temporary, csvText(table));
        });
    if (error) return "cannot write " + oneLine(path) + ": " + oneLine(*error);
    return std::nullopt;
}

int runBatchCommand(const std::string& form, Edition edition, const std::string& cases,
                    const std::optional<std::string>& output, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (output && !endsWith(*output, ".csv") && !endsWith(*output, ".xlsx")) {
        err << "--output writes a .csv or an .xlsx file\n";
        return 2;
    }
    std::string text;
    if (auto error = readInput(cases, in, text)) {
        err << *error << "\n";
        return 2;
    }
    auto table = parseCsv(text);
    if (auto* error = std::get_if<std::string>(&table)) {
        err << (cases == "-" ? std::string("standard input") : oneLine(cases)) << ": "
            << oneLine(*error) << "\n";
        return 2;
    }
    const Table results = runBatch(form, edition, std::get<Table>(table));
    if (!output) {
        out << csvText(results);
        return 0;
    }
    if (auto error = writeResults(results, *output)) {
        err << *error << "\n";
        return 2;
    }
    return 0;
}

} // namespace

std::optional<std::string> unreachableControl(const Page& page, std::string_view action) {
    if (!validUtf8(action)) return std::nullopt;
    enum class Act { Click, Leave, Choose, Type, Paste } act = Act::Click;
    std::string_view name = action;
    const auto prefixed = [&](std::string_view prefix, Act a) {
        if (action.substr(0, prefix.size()) != prefix) return false;
        name = action.substr(prefix.size());
        act = a;
        return true;
    };
    const auto beforeEquals = [&] {
        const std::size_t eq = name.find('=');
        if (eq != std::string_view::npos) name = name.substr(0, eq);
    };
    if (prefixed("click:", Act::Click) || prefixed("leave:", Act::Leave)) {
    } else if (prefixed("choose:", Act::Choose) || prefixed("type:", Act::Type)) {
        beforeEquals();
    } else if (action.find('=') != std::string_view::npos) {
        act = Act::Paste;
        beforeEquals();
    }
    const Control* c = page.find(name);
    if (!c) return std::nullopt;
    // Only an action the control takes is judged here; runAction names the others.
    const Kind k = c->kind();
    bool takes = false;
    switch (act) {
    case Act::Click:
        takes = k == Kind::Button || k == Kind::Option || k == Kind::Check || c->handler;
        break;
    case Act::Leave:
    case Act::Type:
        takes = k == Kind::Text;
        break;
    case Act::Choose:
        takes = k == Kind::List;
        break;
    case Act::Paste:
        takes = k == Kind::Text || k == Kind::List;
        break;
    }
    if (!takes) return std::nullopt;
    if (auto why = outOfReach(*c)) return why;
    // A locked box takes the focus, so it can be left, but no text.
    if ((act == Act::Type || act == Act::Paste) && k == Kind::Text &&
        static_cast<const TextBox&>(*c).locked())
        return "'" + c->name() + "' on " + page.name() + " is locked";
    return std::nullopt;
}

nlohmann::json pageJson(const Page& page) {
    using nlohmann::json;
    json controls = json::object();
    for (const auto& c : page.controls()) {
        if (!page.onPage(*c)) continue;
        const ControlState& s = c->state();
        json j;
        j["kind"] = kindName(c->kind());
        switch (c->kind()) {
        case Kind::Text:
            j["text"] = s.text;
            j["locked"] = s.locked;
            break;
        case Kind::List:
            j["text"] = s.text;
            j["items"] = s.items;
            break;
        case Kind::Option:
        case Kind::Check:
            j["caption"] = s.text;
            j["value"] = s.value;
            break;
        case Kind::Picture:
            break;
        default:
            j["caption"] = s.text;
        }
        j["visible"] = s.visible;
        j["enabled"] = s.enabled;
        j["foreColor"] = rgb(s.fore);
        j["backColor"] = rgb(s.back);
        if (s.fontSize) j["fontSize"] = s.fontSize;
        controls[c->name()] = j;
    }
    json messages = json::array();
    for (const Message& m : page.messages())
        messages.push_back({{"text", m.text},
                            {"title", m.title},
                            {"icon", m.icon == Icon::Critical ? "critical" : "none"}});
    json out;
    out["page"] = page.name();
    out["caption"] = page.caption();
    if (page.edition() != Edition::Code2002) out["edition"] = editionName(page.edition());
    out["messages"] = messages;
    out["focus"] = page.focus() ? json(page.focus()->name()) : json(nullptr);
    out["controls"] = controls;
    return out;
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runCli(args, std::cin, out, err);
}

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--list") {
        if (args.size() != 1) {
            err << usage << "\n";
            return 2;
        }
        for (const PageInfo& p : pageTable()) out << p.form << "\t" << p.caption << "\n";
        return 0;
    }
    bool json = false;
    std::optional<Edition> edition;
    std::optional<std::string> batch, output, projectFile, saveFile, exportFile;
    // An option with a file takes the next argument, whatever it reads.
    const auto fileOption = [&](std::optional<std::string>& into) {
        const std::string& option = args[i];
        if (into) {
            err << option << " given twice\n";
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            err << option << " takes a file\n";
            return false;
        }
        into = args[++i];
        return true;
    };
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        if (args[i] == "--json") {
            if (json) {
                err << "--json given twice\n";
                return 2;
            }
            json = true;
        } else if (args[i] == "--edition") {
            const std::optional<Edition> e =
                i + 1 < args.size() ? parseEdition(args[i + 1]) : std::nullopt;
            if (!e) {
                err << "--edition takes 2002 or current\n";
                return 2;
            }
            edition = *e;
            ++i;
        } else if (args[i] == "--project") {
            if (!fileOption(projectFile)) return 2;
        } else if (args[i] == "--save") {
            if (!fileOption(saveFile)) return 2;
        } else if (args[i] == "--export") {
            if (!fileOption(exportFile)) return 2;
        } else if (args[i] == "--batch") {
            if (!fileOption(batch)) return 2;
        } else if (args[i] == "--output") {
            if (!fileOption(output)) return 2;
        } else {
            err << usage << "\n";
            return 2;
        }
    }
    if (i >= args.size()) {
        err << usage << "\n";
        return 2;
    }
    for (const std::string& a : args) {
        if (!validUtf8(a) || a.find('\0') != std::string::npos) {
            err << "argument is not valid UTF-8 text\n";
            return 2;
        }
    }
    if (output && !batch) {
        err << "--output goes with --batch\n";
        return 2;
    }
    if (batch && json) {
        err << "--batch writes CSV or a spreadsheet, not JSON\n";
        return 2;
    }
    if (batch && (projectFile || saveFile || exportFile)) {
        err << "--batch takes no --project, --save or --export\n";
        return 2;
    }
    if (batch && i + 1 < args.size()) {
        err << "--batch takes the page alone; the actions come from the CSV\n";
        return 2;
    }
    auto page = createPage(args[i]);
    if (!page) {
        err << "unknown page '" << oneLine(args[i]) << "' (daimo-cli --list shows the pages)\n";
        return 2;
    }
    if (batch)
        return runBatchCommand(args[i], edition.value_or(Edition::Code2002), *batch, output, in,
                               out, err);
    // The project the run starts from, and the one it saves into (the first when the file to
    // save into does not exist yet).
    // Both are read as the program reads a project: every page restored, a fault anywhere
    // refuses the file.
    std::optional<project::Loaded> loaded;
    std::optional<project::Project> target;
    if (projectFile) {
        auto read = project::loadProject(*projectFile);
        if (auto* why = std::get_if<std::string>(&read)) {
            err << oneLine(*projectFile) << ": " << oneLine(*why) << "\n";
            return 2;
        }
        loaded = std::get<project::Loaded>(std::move(read));
    }
    if (saveFile) {
        struct stat st {};
        if (stat(saveFile->c_str(), &st) != 0 && errno == ENOENT) {
            target = loaded ? loaded->project : project::Project{};
        } else {
            auto read = project::loadProject(*saveFile);
            if (auto* why = std::get_if<std::string>(&read)) {
                err << oneLine(*saveFile) << ": " << oneLine(*why) << "\n";
                return 2;
            }
            target = std::get<project::Loaded>(std::move(read)).project;
        }
    }
    // The edition: as given, else the project's the run starts from or saves into. The file
    // saved into takes it, so the inputs it holds are those of a page of its edition.
    const Edition runEdition = edition.value_or(loaded   ? loaded->project.edition
                                                : target ? target->edition
                                                         : Edition::Code2002);
    if (target) project::setProjectEdition(*target, runEdition);
    // The page as the project holds it, restored in the project's edition and then switched,
    // as the program's edition menu switches an open project.
    if (loaded) {
        const auto saved = loaded->pages.find(page->name());
        if (saved != loaded->pages.end()) page = std::move(saved->second);
    }
    page->setEdition(runEdition);
    // The messages of the runs that could not proceed (each restored the page).
    std::vector<Message> failures;
    for (++i; i < args.size(); ++i) {
        std::optional<std::string> error = unreachableControl(*page, args[i]);
        const int restores = page->restores();
        if (!error) error = runAction(*page, args[i]);
        if (error) {
            err << oneLine(*error) << "\n";
            return 2;
        }
        if (page->restores() > restores && !page->messages().empty())
            failures.push_back(page->messages().back());
    }
    const int status = failures.empty() ? 0 : 1;
    if (target) {
        target->pages[page->name()] = project::captureInputs(*page);
        if (auto why = project::writeProject(*saveFile, *target)) {
            err << oneLine(*saveFile) << ": " << oneLine(*why) << "\n";
            return 2;
        }
    }
    if (exportFile) {
        const project::BookHeader header = target   ? target->header
                                           : loaded ? loaded->project.header
                                                    : project::BookHeader{};
        if (auto why = project::exportBook(*page, header, *exportFile)) {
            err << oneLine(*exportFile) << ": " << oneLine(*why) << "\n";
            return 2;
        }
    }
    if (json) {
        // Replace, not throw, should a page ever hold a broken UTF-8 sequence.
        out << pageJson(*page).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        for (const Message& m : failures) err << m.title << ": " << m.text << "\n";
        return status;
    }
    for (const auto& c : page->controls())
        if (isReportBox(*c)) out << c->text();
    for (const auto& c : page->controls())
        if (page->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            out << c->name() << ": " << c->text() << "\n";
    for (const Message& m : page->messages()) err << m.title << ": " << m.text << "\n";
    return status;
}

} // namespace daimo
