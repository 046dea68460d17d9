#include "project/standard_signs.h"

namespace daimo::project {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length; a broken byte is itself.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xEE && i + 2 < text.size()) {
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
            length = 3;
            return 0xE000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
        }
    }
    length = 1;
    return c;
}

void appendEscaped(std::string& out, char c) {
    switch (c) {
    case '&':
        out += "&amp;";
        break;
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '"':
        out += "&quot;";
        break;
    default:
        out += c;
    }
}

// Calls normal(byte) for each byte outside the signs and sign(mapping) for each sign.
template <class Normal, class Sign> void scan(std::string_view text, Normal normal, Sign sign) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const SignMapping* m = signOf(decode(text, i, length));
        if (m && length == 3) {
            sign(*m);
        } else {
            normal(text[i]);
            length = 1;
        }
        i += length;
    }
}

} // namespace

const std::vector<SignMapping>& signTable() {
    // The glyphs of resources/fonts/make_symbol_font.py, read as an engineer reads them.
    static const std::vector<SignMapping> table = {
        {0xE010, "²", "2", Script::Super},
        {0xE011, "³", "3", Script::Super},
        {0xE001, "Φ", "Φ", Script::Normal},
        {0xE017, "⁻³", "−3", Script::Super},
        {0xE033, "⁻⁵", "−5", Script::Super},
        {0xE034, "⁶", "6", Script::Super},
        {0xE035, "⁶", "6", Script::Super},
        {0xE042, "⁶", "6", Script::Super},
        // The ½ power after a square root's bracket: no superscript one-half exists.
        {0xE029, "^0.5", "1/2", Script::Super},
        {0xE040, "₁", "1", Script::Sub},
    };
    return table;
}

const SignMapping* signOf(char32_t code) {
    for (const SignMapping& m : signTable())
        if (m.code == code) return &m;
    return nullptr;
}

std::string plainSigns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    scan(
        text, [&](char c) { out += c; }, [&](const SignMapping& m) { out += m.plain; });
    return out;
}

std::string markupEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendEscaped(out, c);
    return out;
}

std::string htmlSigns(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    scan(
        text, [&](char c) { appendEscaped(out, c); },
        [&](const SignMapping& m) {
            const char* tag = m.script == Script::Super ? "sup" : "sub";
            if (m.script == Script::Normal) {
                out += m.rich;
                return;
            }
            out += std::string("<") + tag + ">" + m.rich + "</" + tag + ">";
        });
    return out;
}

std::vector<Run> richRuns(std::string_view text) {
    std::vector<Run> runs;
    auto add = [&runs](std::string_view piece, Script script) {
        if (runs.empty() || runs.back().script != script) runs.push_back(Run{{}, script});
        runs.back().text += piece;
    };
    scan(
        text, [&](char c) { add(std::string_view(&c, 1), Script::Normal); },
        [&](const SignMapping& m) { add(m.rich, m.script); });
    return runs;
}

std::vector<Run> printRuns(std::string_view text) {
    std::vector<Run> runs;
    auto add = [&runs](std::string_view piece, Script script) {
        if (runs.empty() || runs.back().script != script) runs.push_back(Run{{}, script});
        runs.back().text += piece;
    };
    scan(
        text, [&](char c) { add(std::string_view(&c, 1), Script::Normal); },
        [&](const SignMapping& m) {
            if (std::string_view(m.plain).find('^') == std::string_view::npos)
                add(m.plain, Script::Normal);
            else
                add(m.rich, m.script);
        });
    return runs;
}

} // namespace daimo::project
