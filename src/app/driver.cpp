#include "app/driver.h"

namespace daimo {
namespace {

std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out += cp;
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string unknown(const Page& page, std::string_view name) {
    return "unknown control '" + std::string(name) + "' on " + page.name();
}

// As for the page's events: the control and every frame around it shown and enabled.
bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

// NAME and click:NAME alike: buttons, option buttons, check boxes, and any other control
// that has a click reaction.
std::optional<std::string> click(Page& page, std::string_view name) {
    Control* c = page.find(name);
    if (!c) return unknown(page, name);
    const bool clickable =
        c->kind() == Kind::Button || c->kind() == Kind::Option || c->kind() == Kind::Check;
    if (!clickable && !c->handler) return "'" + c->name() + "' cannot be clicked";
    page.click(*c);
    return std::nullopt;
}

} // namespace

bool validUtf8(std::string_view text) {
    return decodeUtf8(text).has_value();
}

std::optional<std::u32string> decodeKeys(std::string_view keys) {
    auto cps = decodeUtf8(keys);
    if (!cps) return std::nullopt;
    std::u32string out;
    for (std::size_t i = 0; i < cps->size(); ++i) {
        char32_t c = (*cps)[i];
        if (c == U'\\' && i + 1 < cps->size()) {
            char32_t n = (*cps)[i + 1];
            char32_t mapped = n == U'r' || n == U'n' ? 13
                              : n == U'b'            ? 8
                              : n == U't'            ? 9
                              : n == U'\\'           ? U'\\'
                                                     : 0;
            if (mapped) {
                out += mapped;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::optional<std::string> runAction(Page& page, std::string_view action) {
    if (!validUtf8(action)) return "action is not valid UTF-8";
    auto prefixed = [&](std::string_view prefix) {
        if (action.substr(0, prefix.size()) != prefix) return false;
        action.remove_prefix(prefix.size());
        return true;
    };
    auto split = [&](std::string_view& name, std::string_view& value) {
        std::size_t eq = action.find('=');
        if (eq == std::string_view::npos) return false;
        name = action.substr(0, eq);
        value = action.substr(eq + 1);
        return true;
    };
    std::string_view name, value;
    if (prefixed("click:")) return click(page, action);
    if (prefixed("leave:")) {
        Control* c = page.find(action);
        if (!c) return unknown(page, action);
        if (c->kind() != Kind::Text) return "leave: needs a text box, not '" + c->name() + "'";
        page.leave(static_cast<TextBox&>(*c));
        return std::nullopt;
    }
    if (prefixed("choose:")) {
        if (!split(name, value)) return std::string("choose: needs NAME=ITEM");
        Control* c = page.find(name);
        if (!c) return unknown(page, name);
        if (c->kind() != Kind::List) return "choose: needs a list, not '" + c->name() + "'";
        auto& list = static_cast<ListBox&>(*c);
        if (!list.hasItem(value))
            return "'" + std::string(value) + "' is no item of " + list.name();
        page.choose(list, std::string(value));
        return std::nullopt;
    }
    if (prefixed("type:")) {
        if (!split(name, value)) return std::string("type: needs NAME=KEYS");
        Control* c = page.find(name);
        if (!c) return unknown(page, name);
        if (c->kind() != Kind::Text) return "type: needs a text box, not '" + c->name() + "'";
        auto keys = decodeKeys(value);
        if (!keys) return std::string("keys are not valid UTF-8");
        auto& box = static_cast<TextBox&>(*c);
        // The field takes the focus first, also when no key follows.
        if (reachable(box)) page.setFocus(box);
        for (char32_t k : *keys) page.typeKey(box, k);
        return std::nullopt;
    }
    if (split(name, value)) {
        Control* c = page.find(name);
        if (!c) return unknown(page, name);
        if (c->kind() != Kind::Text && c->kind() != Kind::List)
            return "'" + c->name() + "' has no text to set";
        page.paste(*c, std::string(value));
        return std::nullopt;
    }
    return click(page, action);
}

} // namespace daimo
