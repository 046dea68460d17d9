#include "project/project_file.h"

#include "app/menu.h"
#include "app/system_error.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace daimo::project {

namespace {

using nlohmann::ordered_json;

std::string pageLabel(const Page& page) {
    return "页面 " + page.name() + "（" + page.caption() + "）";
}

// A user's text as a message quotes it, cut after 40 characters.
std::string quoted(const std::string& text) {
    std::size_t end = 0;
    for (int n = 0; end < text.size() && n < 40; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return "“" + text.substr(0, end) + (end < text.size() ? "…" : "") + "”";
}

// A name from the file as a message quotes it: short, whatever the file holds.
std::string named(const std::string& name) {
    const std::string q = quoted(name);
    return q.substr(std::string_view("“").size(), q.size() - 2 * std::string_view("“").size());
}

std::string shown(const InputValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "选中" : "未选中";
    return quoted(std::get<std::string>(v));
}

bool takesBool(const Control& c) {
    return c.kind() == Kind::Option || c.kind() == Kind::Check;
}

InputValue valueOf(const Control& c) {
    if (takesBool(c)) return c.state().value;
    return c.text();
}

// As for the page's events: the control and every frame around it shown and enabled.
bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

const char* kindText(const Control& c) {
    switch (c.kind()) {
    case Kind::Text:
        return "文本框";
    case Kind::Option:
        return "选项按钮";
    case Kind::Check:
        return "复选框";
    case Kind::List:
        return "列表";
    default:
        return "控件";
    }
}

struct Saved {
    Control* control;
    const InputValue* value;
    bool matches() const { return valueOf(*control) == *value; }
};

// A text as a user puts it in: pasted (the field's paste takes any text, as the program's
// paste and daimo-cli's NAME=TEXT do), then the field is left and its leave check runs.
bool enterTexts(Page& page, const std::vector<Saved>& saved) {
    bool acted = false;
    for (const Saved& s : saved) {
        if (s.control->kind() != Kind::Text || s.matches()) continue;
        auto& box = static_cast<TextBox&>(*s.control);
        if (!reachable(box) || box.locked()) continue;
        page.setFocus(box);
        page.paste(box, std::get<std::string>(*s.value));
        page.leave(box);
        acted = true;
    }
    return acted;
}

// Options, check boxes and lists in declaration order, as clicks and choices: their handlers
// run. After each, the texts.
bool makeChoices(Page& page, const std::vector<Saved>& saved) {
    bool acted = false;
    for (const Saved& s : saved) {
        Control& c = *s.control;
        if (c.kind() == Kind::Text || s.matches() || !reachable(c)) continue;
        switch (c.kind()) {
        case Kind::Option:
            // An option is cleared by choosing another of its group.
            if (!std::get<bool>(*s.value)) continue;
            page.click(c);
            break;
        case Kind::Check:
            page.click(c);
            break;
        case Kind::List: {
            auto& list = static_cast<ListBox&>(c);
            const std::string& text = std::get<std::string>(*s.value);
            // An item is chosen; any other text is typed into the list's edit field.
            if (list.hasItem(text)) {
                page.choose(list, text);
            } else {
                page.setFocus(list);
                page.paste(list, text);
            }
            break;
        }
        default:
            continue;
        }
        acted = true;
        // The texts this choice lets the user reach, before the next choice hides them again.
        enterTexts(page, saved);
    }
    return acted;
}

std::size_t matching(const std::vector<Saved>& saved) {
    std::size_t n = 0;
    for (const Saved& s : saved) n += s.matches();
    return n;
}

// Texts before the choices (a choice may then disable a field), again after each (a choice may
// show a field or write its text); once more while something still differs and could be done.
void enterAll(Page& page, const std::vector<Saved>& saved) {
    for (int pass = 0; pass < 4 && matching(saved) < saved.size(); ++pass) {
        bool acted = enterTexts(page, saved);
        acted = makeChoices(page, saved) || acted;
        acted = enterTexts(page, saved) || acted;
        if (!acted) break;
    }
}

// Tries each choice a user can make now (an option, a check box, a list item), then the inputs
// again; one that lets target take its saved value, with nothing of matched lost, is kept, the
// others are taken back.
std::vector<bool> matchedNow(const std::vector<Saved>& saved) {
    std::vector<bool> matched;
    for (const Saved& s : saved) matched.push_back(s.matches());
    return matched;
}

bool byDetour(Page& page, const std::vector<Saved>& saved, const Saved& target,
              const std::vector<bool>& matched) {
    // The inputs the file does not name stay as they are: a detour may pass through a choice
    // the file does not make, but not end on it.
    std::vector<std::pair<const Control*, InputValue>> unnamed;
    for (const auto& c : page.controls()) {
        if (!isInput(*c) || !page.onPage(*c)) continue;
        bool isNamed = false;
        for (const Saved& s : saved) isNamed = isNamed || s.control == c.get();
        if (!isNamed) unnamed.emplace_back(c.get(), valueOf(*c));
    }
    auto kept = [&] {
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (matched[i] && !saved[i].matches()) return false;
        for (const auto& [c, value] : unnamed)
            if (valueOf(*c) != value) return false;
        return target.matches();
    };
    auto attempt = [&](const std::function<void()>& choice) {
        const Page::Snapshot snap = page.snapshot();
        choice();
        enterAll(page, saved);
        if (kept()) return true;
        page.restore(snap);
        return false;
    };
    for (const auto& owned : page.controls()) {
        Control& c = *owned;
        if (&c == target.control || !reachable(c)) continue;
        if ((c.kind() == Kind::Option && !c.state().value) || c.kind() == Kind::Check) {
            if (attempt([&] { page.click(c); })) return true;
        } else if (c.kind() == Kind::List) {
            auto& list = static_cast<ListBox&>(c);
            const std::vector<std::string> items = list.items();
            for (const std::string& item : items)
                if (item != list.text() && attempt([&] { page.choose(list, item); })) return true;
        }
    }
    return false;
}

// The control of that name, on the page in its edition or not.
Control* anyControl(const Page& page, std::string_view name) {
    for (const auto& c : page.controls())
        if (c->name() == name) return c.get();
    return nullptr;
}

// A refusal of the file's content, with the text the user sees.
struct Refused {
    std::string text;
};

const char* const headerKeys[] = {"project", "member", "designer", "checker", "date"};

std::string* headerField(BookHeader& h, std::string_view key) {
    if (key == "project") return &h.project;
    if (key == "member") return &h.member;
    if (key == "designer") return &h.designer;
    if (key == "checker") return &h.checker;
    if (key == "date") return &h.date;
    return nullptr;
}

// "第 3 行第 12 列": the place of the byte at offset, the column in characters.
std::string place(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

// Where the number begins that the parser refused, found by reading again event by event.
std::size_t failedNumber(std::string_view bytes) {
    struct Finder : nlohmann::json_sax<ordered_json> {
        std::size_t at = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t position, const std::string& token,
                         const nlohmann::detail::exception&) override {
            at = position >= token.size() ? position - token.size() : 0;
            return false;
        }
    } finder;
    ordered_json::sax_parse(bytes.begin(), bytes.end(), &finder);
    return finder.at;
}

// Parses with every object's keys unique and no more nesting than the format has.
ordered_json parseStrict(std::string_view bytes) {
    std::vector<std::set<std::string>> keys; // one per open object; arrays hold an empty one
    auto check = [&keys](int, ordered_json::parse_event_t event, ordered_json& parsed) {
        using E = ordered_json::parse_event_t;
        switch (event) {
        case E::object_start:
        case E::array_start:
            keys.emplace_back();
            if (keys.size() > 3) throw Refused{"项目文件的层次超出了它的格式"};
            break;
        case E::object_end:
        case E::array_end:
            if (!keys.empty()) keys.pop_back();
            break;
        case E::key: {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!keys.empty() && !keys.back().insert(key).second)
                throw Refused{"项目文件中同一处的" + quoted(key) + "出现了两次"};
            break;
        }
        case E::value:
            break;
        }
        return true;
    };
    try {
        return ordered_json::parse(bytes.begin(), bytes.end(), check);
    } catch (const ordered_json::parse_error& e) {
        if (e.byte >= bytes.size())
            throw Refused{"文件不完整：在" + place(bytes, bytes.size()) + "处中断"};
        // The library's own text stays inside: it tells a broken character from broken JSON.
        const bool text = std::string_view(e.what()).find("UTF-8") != std::string_view::npos;
        throw Refused{place(bytes, e.byte - 1) +
                      (text ? "不是有效的 UTF-8 文字" : "不是有效的 JSON")};
    } catch (const ordered_json::out_of_range&) {
        // A number beyond the range of a double; the place from a second reading.
        const std::size_t at = failedNumber(bytes);
        throw Refused{place(bytes, at) + "的数值超出范围"};
    }
}

// What a JSON value is, in the user's words.
std::string typeText(const ordered_json& v) {
    if (v.is_number()) return "数值";
    if (v.is_boolean()) return "true/false";
    if (v.is_null()) return "null";
    if (v.is_array()) return "数组";
    if (v.is_object()) return "一组项";
    return "文字";
}

Project fromJson(const ordered_json& root) {
    if (!root.is_object() || !root.contains("format") || root["format"] != formatName)
        throw Refused{"这不是岱墨的项目文件（没有 \"format\": \"daimo-project\"）"};
    if (!root.contains("version") || !root["version"].is_number_integer())
        throw Refused{"项目文件没有有效的格式版本（\"version\"）"};
    Project p;
    const ordered_json& version = root["version"];
    const bool newer = version.is_number_unsigned()
                           ? version.get<std::uint64_t>() > std::uint64_t(currentVersion)
                           : version.get<std::int64_t>() > currentVersion;
    if (newer)
        throw Refused{"项目文件的格式版本为 " + version.dump() + "，本程序只能打开版本 " +
                      std::to_string(currentVersion) + " 的项目文件，请用新版程序打开"};
    if (version.get<std::int64_t>() < 1)
        throw Refused{"项目文件的格式版本 " + version.dump() + " 无效"};
    p.formatVersion = version.get<int>();

    for (const auto& [key, value] : root.items()) {
        if (key == "format" || key == "version") continue;
        if (key == "header") {
            if (!value.is_object()) throw Refused{"计算书页眉（\"header\"）应为一组文字"};
            for (const auto& [field, text] : value.items()) {
                std::string* target = headerField(p.header, field);
                if (!target) throw Refused{"计算书页眉中有未知的项" + quoted(field)};
                if (!text.is_string())
                    throw Refused{"计算书页眉的" + quoted(field) + "应为文字，而不是 " +
                                  typeText(text)};
                *target = text.get<std::string>();
            }
        } else if (key == "edition") {
            const std::optional<Edition> e =
                value.is_string() ? parseEdition(value.get<std::string>()) : std::nullopt;
            if (!e)
                throw Refused{"规范版本 " +
                              quoted(value.is_string() ? value.get<std::string>() : value.dump()) +
                              " 无效（应为 \"2002\" 或 \"current\"）"};
            p.edition = *e;
        } else if (key == "pages") {
            if (!value.is_object()) throw Refused{"页面（\"pages\"）应为一组页面"};
            for (const auto& [form, controls] : value.items()) {
                if (!pageInfo(form)) throw Refused{"项目文件中有未知的页面" + quoted(form)};
                if (!controls.is_object())
                    throw Refused{"页面 " + form + " 的内容应为一组控件及其值"};
                PageInputs& inputs = p.pages[form];
                for (const auto& [name, v] : controls.items()) {
                    if (v.is_string())
                        inputs.emplace(name, v.get<std::string>());
                    else if (v.is_boolean())
                        inputs.emplace(name, v.get<bool>());
                    else
                        throw Refused{"页面 " + form + " 的控件 " + named(name) +
                                      " 的值应为文字或 true/false，而不是 " + typeText(v)};
                }
            }
        } else if (key == "calculated") {
            if (!value.is_object()) throw Refused{"已计算的页面（\"calculated\"）应为一组页面"};
            for (const auto& [form, buttons] : value.items()) {
                if (!pageInfo(form)) throw Refused{"项目文件中有未知的页面“" + form + "”"};
                if (!buttons.is_array())
                    throw Refused{"页面 " + form + " 已计算的按钮应为一列名称"};
                std::vector<std::string>& names = p.calculated[form];
                for (const auto& b : buttons) {
                    if (!b.is_string()) throw Refused{"页面 " + form + " 已计算的按钮应为名称"};
                    names.push_back(b.get<std::string>());
                }
            }
        } else if (key == "active") {
            if (!value.is_string() || !pageInfo(value.get<std::string>()))
                throw Refused{"当前页面（\"active\"）" + value.dump() + " 不是本程序的页面"};
            p.active = value.get<std::string>();
        } else {
            throw Refused{"项目文件中有未知的项" + quoted(key)};
        }
    }
    return p;
}

std::string errnoText(const std::string& what, int error) {
    return what + "：" + systemErrorText(error);
}

} // namespace

bool NameOrder::operator()(std::string_view a, std::string_view b) const {
    // Letter by letter, each run of digits as one number; where all counts alike ("a1", "a01"),
    // by the bytes, so that distinct names stay distinct.
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = isDigit(a[i]), db = isDigit(b[j]);
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            std::string_view na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        // A number stands where its first digit would: after the signs, before the letters.
        const auto ca = static_cast<unsigned char>(da ? '0' : a[i]);
        const auto cb = static_cast<unsigned char>(db ? '0' : b[j]);
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size();
    return a < b;
}

bool isInput(const Control& control) {
    switch (control.kind()) {
    case Kind::Text: {
        // A locked box shows what the page writes there; nobody types into it.
        const auto& box = static_cast<const TextBox&>(control);
        return !box.isResult() && !box.isInternal() && !box.multiLine() && !box.locked();
    }
    case Kind::Option:
    case Kind::Check:
    case Kind::List:
        return true;
    default:
        return false;
    }
}

PageInputs captureInputs(const Page& page) {
    PageInputs inputs;
    // An input only the current edition reads is not on the page in the 2002 edition.
    for (const auto& c : page.controls())
        if (isInput(*c) && page.onPage(*c)) inputs.emplace(c->name(), valueOf(*c));
    return inputs;
}

std::optional<std::string> restoreInputs(Page& page, const PageInputs& inputs) {
    for (const auto& [name, value] : inputs) {
        const Control* c = anyControl(page, name);
        if (!c) return pageLabel(page) + "没有控件 " + named(name);
        // A file gives the fields of its own edition only (what the program saves).
        if (!page.onPage(*c))
            return pageLabel(page) + "的 " + name + " 只属于现行规范，而项目文件用的是2002版规范";
        if (!isInput(*c))
            return pageLabel(page) + "的 " + name +
                   " 不是输入控件（计算结果、计算书和按钮不存入项目）";
        if (takesBool(*c) != std::holds_alternative<bool>(value))
            return pageLabel(page) + "的 " + name + " 是" + kindText(*c) + "，其值应为" +
                   (takesBool(*c) ? "true 或 false" : "文字");
    }
    std::vector<Saved> saved;
    for (const auto& c : page.controls()) {
        auto it = inputs.find(c->name());
        if (it != inputs.end()) saved.push_back({c.get(), &it->second});
    }
    const Page::Snapshot before = page.snapshot();
    enterAll(page, saved);
    // A control the user could only have reached by way of another choice: that choice, made
    // where the inputs now stand, or else first of all on the page as it was.
    for (const Saved& s : saved) {
        // A control the user reaches took its input already; no other choice changes that.
        const bool typable =
            s.control->kind() != Kind::Text || !static_cast<const TextBox&>(*s.control).locked();
        if (s.matches() || (reachable(*s.control) && typable)) continue;
        const std::vector<bool> matched = matchedNow(saved);
        if (byDetour(page, saved, s, matched)) continue;
        const Page::Snapshot now = page.snapshot();
        page.restore(before);
        if (!byDetour(page, saved, s, matched)) page.restore(now);
    }
    for (const Saved& s : saved) {
        if (s.matches()) continue;
        const Control& c = *s.control;
        std::string why = pageLabel(page) + "的" + kindText(c) + " " + c.name() +
                          " 无法恢复为保存的" + shown(*s.value) + "（现为" + shown(valueOf(c)) +
                          "）";
        if (!reachable(c) || (c.kind() == Kind::Text && static_cast<const TextBox&>(c).locked()))
            why += "：该控件此时不可输入（隐藏、禁用或锁定）";
        page.restore(before);
        return why;
    }
    return std::nullopt;
}

std::variant<Project, std::string> parseProject(std::string_view bytes) {
    if (bytes.size() > maxFileBytes)
        return "文件过大（" + std::to_string(bytes.size()) + " 字节），项目文件不超过 16 MiB";
    if (bytes.empty()) return std::string("文件是空的，不是项目文件");
    try {
        return fromJson(parseStrict(bytes));
    } catch (const Refused& r) {
        return r.text;
    } catch (const ordered_json::exception&) {
        return std::string("项目文件的内容不合它的格式");
    }
}

std::optional<std::string> serializeProject(const Project& project) {
    ordered_json root;
    root["format"] = formatName;
    root["version"] = project.formatVersion;
    ordered_json& header = root["header"] = ordered_json::object();
    BookHeader h = project.header;
    for (const char* key : headerKeys) header[key] = *headerField(h, key);
    root["edition"] = editionName(project.edition);
    ordered_json& pages = root["pages"] = ordered_json::object();
    for (const auto& [form, inputs] : project.pages) {
        ordered_json& controls = pages[form] = ordered_json::object();
        for (const auto& [name, value] : inputs) {
            if (const bool* b = std::get_if<bool>(&value))
                controls[name] = *b;
            else
                controls[name] = std::get<std::string>(value);
        }
    }
    if (!project.calculated.empty()) {
        ordered_json& calculated = root["calculated"] = ordered_json::object();
        for (const auto& [form, buttons] : project.calculated) calculated[form] = buttons;
    }
    if (!project.active.empty()) root["active"] = project.active;
    try {
        return root.dump(2, ' ', false, ordered_json::error_handler_t::strict) + "\n";
    } catch (const ordered_json::type_error&) {
        return std::nullopt;
    }
}

std::variant<Project, std::string> readProject(const std::string& path) {
    // Non-blocking, so a named pipe cannot hold the program up; only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errnoText("无法打开文件", errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errnoText("无法读取文件", errno);
    if (!S_ISREG(st.st_mode)) return std::string("这不是一个普通文件，不是项目文件");
    if (static_cast<std::uint64_t>(st.st_size) > maxFileBytes)
        return "文件过大（" + std::to_string(st.st_size) + " 字节），项目文件不超过 16 MiB";
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errnoText("无法读取文件", errno);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is cut off at the limit, and refused as too large.
        if (bytes.size() > maxFileBytes) break;
    }
    return parseProject(bytes);
}

std::optional<std::string> writeProject(const std::string& path, const Project& project,
                                        FileStamp* written) {
    const std::optional<std::string> text = serializeProject(project);
    if (!text) return std::string("项目中有文字不是有效的 UTF-8，无法保存");
    return replaceFile(path, *text, written);
}

std::variant<RestoredPages, std::string> restorePages(const Project& project,
                                                      const PageMaker& make) {
    RestoredPages pages;
    std::set<std::string, NameOrder> forms;
    for (const auto& entry : project.pages) forms.insert(entry.first);
    for (const auto& entry : project.calculated) forms.insert(entry.first);
    static const PageInputs none;
    for (const std::string& form : forms) {
        std::unique_ptr<Page> page = make ? make(form) : createPage(form);
        if (!page) return "项目中的页面 " + form + " 在本程序中不存在";
        page->setEdition(project.edition);
        const auto saved = project.pages.find(form);
        const PageInputs& inputs = saved == project.pages.end() ? none : saved->second;
        if (std::optional<std::string> error = restoreInputs(*page, inputs)) return *error;
        // Calculated when saved: calculated again, the results as the inputs give them.
        if (auto it = project.calculated.find(form); it != project.calculated.end()) {
            for (const std::string& name : it->second) {
                const Control* c = page->find(name);
                if (!c || c->kind() != Kind::Button)
                    return "项目中页面 " + form + " 的 " + name + " 不是计算按钮";
            }
            for (const std::string& name : it->second) page->click(*page->find(name));
        }
        pages.emplace(form, std::move(page));
    }
    return pages;
}

std::variant<Loaded, std::string> loadProject(const std::string& path, const PageMaker& make) {
    auto read = readProject(path);
    if (auto* error = std::get_if<std::string>(&read)) return std::move(*error);
    Loaded loaded{std::get<Project>(std::move(read)), {}};
    auto restored = restorePages(loaded.project, make);
    if (auto* error = std::get_if<std::string>(&restored)) return std::move(*error);
    loaded.pages = std::get<RestoredPages>(std::move(restored));
    return loaded;
}

void setProjectEdition(Project& project, Edition edition) {
    project.edition = edition;
    for (auto& [form, inputs] : project.pages) {
        std::unique_ptr<Page> page = createPage(form);
        if (!page) continue;
        page->setEdition(edition);
        for (auto it = inputs.begin(); it != inputs.end();) {
            const Control* c = anyControl(*page, it->first);
            it = c && !page->onPage(*c) ? inputs.erase(it) : std::next(it);
        }
    }
}

std::optional<PageInputs> freshInputs(std::string_view form) {
    std::unique_ptr<Page> page = createPage(form);
    if (!page) return std::nullopt;
    return captureInputs(*page);
}

Project captureProject(const std::map<std::string, const Page*, NameOrder>& pages,
                       const BookHeader& header, Edition edition, const DefaultInputs& defaults) {
    Project p;
    p.header = header;
    p.edition = edition;
    for (const auto& [form, page] : pages) {
        if (!page) continue;
        PageInputs inputs = captureInputs(*page);
        const std::optional<PageInputs> fresh = defaults ? defaults(form) : freshInputs(form);
        // A calculated page is calculated again on opening (from its defaults when it has no
        // inputs of its own in the file).
        if (page->calculated() && !page->stale()) p.calculated.emplace(form, page->calculations());
        if (!fresh || inputs != *fresh) p.pages.emplace(form, std::move(inputs));
    }
    return p;
}

} // namespace daimo::project
