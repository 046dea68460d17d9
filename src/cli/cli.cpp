#include "cli/cli.h"

#include "app/driver.h"
#include "app/menu.h"

#include <ostream>

namespace daimo {
namespace {

nlohmann::json rgb(Rgb c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

const char* usage =
    "usage: daimo-cli [--json] [--edition 2002|current] PAGE [ACTION ...] | daimo-cli --list";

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

} // namespace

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
    bool json = false;
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--list") {
        if (args.size() != 1) {
            err << usage << "\n";
            return 2;
        }
        for (const PageInfo& p : pageTable()) out << p.form << "\t" << p.caption << "\n";
        return 0;
    }
    Edition edition = Edition::Code2002;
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
    auto page = createPage(args[i]);
    if (!page) {
        err << "unknown page '" << oneLine(args[i]) << "' (daimo-cli --list shows the pages)\n";
        return 2;
    }
    page->setEdition(edition);
    for (++i; i < args.size(); ++i) {
        if (auto error = runAction(*page, args[i])) {
            err << oneLine(*error) << "\n";
            return 2;
        }
    }
    if (json) {
        // Replace, not throw, should a page ever hold a broken UTF-8 sequence.
        out << pageJson(*page).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        return 0;
    }
    for (const auto& c : page->controls())
        if (isReportBox(*c)) out << c->text();
    for (const auto& c : page->controls())
        if (page->onPage(*c) && c->kind() == Kind::Text &&
            static_cast<const TextBox&>(*c).isResult())
            out << c->name() << ": " << c->text() << "\n";
    for (const Message& m : page->messages()) err << m.title << ": " << m.text << "\n";
    return 0;
}

} // namespace daimo
