#include "cli/cli.h"

#include "app/driver.h"
#include "app/menu.h"
#include "cli/batch.h"
#include "cli/compare.h"
#include "cli/fields.h"
#include "project/book.h"
#include "project/project_file.h"
#include "project/replace_file.h"
#include "project/standard_signs.h"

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

#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif

namespace daimo {
namespace {

nlohmann::json rgb(Rgb c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

const char* usage =
    "usage: daimo-cli [--json] [--edition 2002|current] [--project FILE] [--save FILE] "
    "[--export FILE] PAGE [ACTION ...] | daimo-cli --batch CASES.csv|- [--output "
    "FILE.csv|FILE.xlsx] [--edition 2002|current] PAGE | daimo-cli --compare [--json] [--export "
    "FILE] PAGE [ACTION ...] | daimo-cli --list | daimo-cli --fields PAGE | daimo-cli --version";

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

} // namespace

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
    // What the calculation writes is no input: a typed result would pass for a computed one.
    if ((act == Act::Type || act == Act::Paste) && k == Kind::Text &&
        static_cast<const TextBox&>(*c).writtenByCalculation())
        return "'" + c->name() + "' on " + page.name() + " is a result of the calculation";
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
    // The edition asked for, the one the page computes by, and the notice of a page that falls
    // back to 2002 (a 2002 run says nothing, as before).
    if (page.edition() != Edition::Code2002) {
        out["edition"] = editionName(page.edition());
        out["computedBy"] = editionName(page.effectiveEdition());
        if (page.editionFallsBack()) out["editionNotice"] = noCurrentEditionNotice;
    }
    out["messages"] = messages;
    if (page.stale()) out["stale"] = true;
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
    if (args.size() == 1 && args[0] == "--version") {
        out << "daimo-cli " << DAIMO_VERSION << "\n";
        return 0;
    }
    if (args.size() == 1 && args[0] == "--help") {
        out << usage << "\n";
        return 0;
    }
    if (i < args.size() && args[i] == "--list") {
        if (args.size() != 1) {
            err << usage << "\n";
            return 2;
        }
        for (const PageInfo& p : pageTable()) out << p.form << "\t" << p.caption << "\n";
        return 0;
    }
    if (i < args.size() && args[i] == "--fields") {
        if (args.size() != 2) {
            err << usage << "\n";
            return 2;
        }
        if (!createPage(args[1])) {
            err << "unknown page '" << oneLine(args[1]) << "' (daimo-cli --list shows the pages)\n";
            return 2;
        }
        for (const Field& f : pageFields(args[1]))
            out << f.name << "\t" << f.alias << "\t" << f.caption << "\t" << f.unit << "\n";
        return 0;
    }
    bool json = false, compare = false;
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
        } else if (args[i] == "--compare" && !compare) {
            compare = true;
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
        err << "--output 只与 --batch 同用\n";
        return 2;
    }
    if (batch && json) {
        err << "--batch 写 CSV 或 .xlsx 表格，不写 JSON\n";
        return 2;
    }
    if (batch && (projectFile || saveFile || exportFile)) {
        err << "--batch 不与 --project、--save、--export 同用\n";
        return 2;
    }
    if (compare && (batch || edition || projectFile || saveFile)) {
        err << "--compare runs both editions on a fresh page: it takes no --edition, --batch, "
               "--project or --save\n";
        return 2;
    }
    if (batch && i + 1 < args.size()) {
        err << "--batch 只跟页面名，操作来自 CSV 文件\n";
        return 2;
    }
    auto page = createPage(args[i]);
    if (!page) {
        err << "unknown page '" << oneLine(args[i]) << "' (daimo-cli --list shows the pages)\n";
        return 2;
    }
    if (compare)
        return runCompareCommand(args[i], {args.begin() + static_cast<long>(i) + 1, args.end()},
                                 json, exportFile, out, err);
    if (batch)
        return runBatchCommand(args[i], edition.value_or(Edition::Code2002), *batch, output, in,
                               out, err);
    // The project the run starts from, and the one it saves into (the first when the file to
    // save into does not exist yet), both read as the program reads a project: every page
    // restored, a fault anywhere refuses the file. A run that saves holds the file's lock from
    // reading it to writing it back, so that runs saving other pages into it at the same time
    // keep theirs.
    std::optional<project::Loaded> loaded, saved;
    std::optional<project::Project> target;
    std::optional<project::UpdateLock> lock;
    if (projectFile) {
        auto read = project::loadProject(*projectFile);
        if (auto* why = std::get_if<std::string>(&read)) {
            err << oneLine(*projectFile) << ": " << oneLine(*why) << "\n";
            return 2;
        }
        loaded = std::get<project::Loaded>(std::move(read));
    }
    if (saveFile) {
        lock.emplace(*saveFile);
        struct stat st {};
        if (stat(saveFile->c_str(), &st) != 0 && errno == ENOENT) {
            target = loaded ? loaded->project : project::Project{};
        } else {
            auto read = project::loadProject(*saveFile);
            if (auto* why = std::get_if<std::string>(&read)) {
                err << oneLine(*saveFile) << ": " << oneLine(*why) << "\n";
                return 2;
            }
            saved = std::get<project::Loaded>(std::move(read));
            target = saved->project;
        }
    }
    // The edition: as given, else the project's the run starts from or saves into. The file
    // saved into takes it, so the inputs it holds are those of a page of its edition.
    const Edition runEdition = edition.value_or(loaded   ? loaded->project.edition
                                                : target ? target->edition
                                                         : Edition::Code2002);
    if (target) project::setProjectEdition(*target, runEdition);
    // The page starts as the --project file holds it, else as the file saved into holds it,
    // restored in that file's edition and then switched, as the program's edition menu
    // switches an open project.
    if (project::Loaded* start = loaded ? &*loaded : saved ? &*saved : nullptr) {
        const auto it = start->pages.find(page->name());
        if (it != start->pages.end()) page = std::move(it->second);
    }
    page->setEdition(runEdition);
    // The messages of the runs that could not proceed (each restored the page).
    std::vector<Message> failures;
    for (++i; i < args.size(); ++i) {
        // A field may be named by its alias ("M=300").
        const std::string action = withControlName(page->name(), args[i]);
        std::optional<std::string> error = unreachableControl(*page, action);
        const int restores = page->restores();
        if (!error) error = runAction(*page, action);
        if (error) {
            err << oneLine(*error) << "\n";
            return 2;
        }
        if (page->restores() > restores && !page->messages().empty())
            failures.push_back(page->messages().back());
    }
    // A book is written from results that follow from the inputs: computed again first when
    // an input changed after them or nothing was computed, and not written when that fails.
    bool bookRefused = false;
    if (exportFile && (!page->calculated() || page->stale()) && !page->recalculate()) {
        failures.push_back(page->messages().back());
        bookRefused = true;
    }
    const int status = failures.empty() ? 0 : 1;
    if (target) {
        target->pages[page->name()] = project::captureInputs(*page);
        // Calculated with these inputs: calculated again when the program opens the file.
        if (page->calculated() && !page->stale())
            target->calculated[page->name()] = page->calculations();
        else
            target->calculated.erase(page->name());
        target->active = page->name();
        if (auto why = project::writeProject(*saveFile, *target)) {
            err << "无法保存“" << oneLine(*saveFile) << "”：" << oneLine(*why) << "\n";
            return 2;
        }
        lock.reset();
    }
    if (exportFile && bookRefused) {
        err << "未导出计算书“" << oneLine(*exportFile) << "”：计算未能进行\n";
    } else if (exportFile) {
        const project::BookHeader header = project::datedHeader(target   ? target->header
                                                                : loaded ? loaded->project.header
                                                                         : project::BookHeader{});
        if (auto why = project::exportBook(*page, header, *exportFile)) {
            err << "无法导出计算书“" << oneLine(*exportFile) << "”：" << oneLine(*why) << "\n";
            return 2;
        }
    }
    if (json) {
        // Replace, not throw, should a page ever hold a broken UTF-8 sequence.
        out << pageJson(*page).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        for (const Message& m : failures)
            err << project::plainSigns(m.title) << ": " << project::plainSigns(m.text) << "\n";
        return status;
    }
    // Plain text in standard characters, as the TXT export writes it (--json keeps the page's).
    using project::plainSigns;
    for (const auto& c : page->controls())
        if (isReportBox(*c)) out << plainSigns(c->text());
    for (const auto& c : page->controls())
        if (page->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            out << c->name() << ": " << plainSigns(c->text()) << "\n";
    for (const Message& m : page->messages())
        err << plainSigns(m.title) << ": " << plainSigns(m.text) << "\n";
    if (page->stale()) err << "输入已修改，请重新计算\n";
    return status;
}

} // namespace daimo
