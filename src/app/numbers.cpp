#include "app/numbers.h"

#include "app/errors.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <utility>

namespace daimo {
void requireShowable(double x) {
    if (!std::isfinite(x)) cannotProceed("计算结果不是有效数值", "无法计算");
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// s is a clean number with "." as the point. It is read in the "C" locale whatever locale the
// process runs in: the Qt program takes the user's, where the point may be ",".
double readNumber(const std::string& s) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(s.c_str(), nullptr, c);
}

double parseOrFail(const std::string& s) {
    double v = readNumber(s);
    if (!std::isfinite(v)) cannotProceed("输入的数值超出范围", "数值溢出");
    return v;
}

// Decimal digits of |x| to 15 significant digits: digits "d1...d15" and exponent e so that
// |x| = 0.d1d2... * 10^(e + 1), i.e. d1 is the 10^e digit.
struct Decimal {
    std::string digits;
    int exp = 0;
};

Decimal decimalForm(double x, int significant) {
    // The exact decimal rounding of the double, as printf's %.*e gives it, at a fraction of
    // its cost (printf works the digits out in multiple precision).
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x),
                                   std::chars_format::scientific, significant - 1)
                         .ptr;
    *end = '\0';
    Decimal d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) d.digits += *p;
    if (*p == 'e') d.exp = std::atoi(p + 1);
    return d;
}

std::string generalText(double x, int significant, int bigExp) {
    requireShowable(x);
    if (x == 0.0) return "0";
    Decimal d = decimalForm(x, significant);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string out = x < 0 ? "-" : "";
    if (d.exp >= bigExp || d.exp < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exp < 0 ? '-' : '+', std::abs(d.exp));
        return out + e;
    }
    if (d.exp < 0) return out + "." + std::string(-d.exp - 1, '0') + d.digits;
    const std::size_t intLen = static_cast<std::size_t>(d.exp) + 1;
    if (d.digits.size() <= intLen)
        return out + d.digits + std::string(intLen - d.digits.size(), '0');
    return out + d.digits.substr(0, intLen) + "." + d.digits.substr(intLen);
}

} // namespace

double valOf(std::string_view text) {
    std::string s;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) s += text[i++];
    bool digits = false, point = false;
    for (;;) {
        skip();
        if (i >= text.size()) break;
        char c = text[i];
        if (isDigit(c)) {
            s += c;
            digits = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    skip();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string e = "e";
        auto skipj = [&] {
            while (j < text.size() && isBlank(text[j])) ++j;
        };
        skipj();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) e += text[j++];
        std::string expDigits;
        for (;;) {
            skipj();
            if (j >= text.size() || !isDigit(text[j])) break;
            expDigits += text[j++];
        }
        // The whole exponent counts: a long run of digits before it may bring a large
        // exponent back into range.
        if (!expDigits.empty()) s += e + expDigits;
    }
    return parseOrFail(s);
}

namespace {

// The code point at text[i] and its length in bytes; a byte that starts no valid sequence is
// taken alone (cp 0xFFFD never matches a mapping below).
std::pair<char32_t, std::size_t> codePoint(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = c < 0x80         ? 1
                            : (c >> 5) == 6  ? 2
                            : (c >> 4) == 14 ? 3
                            : (c >> 3) == 30 ? 4
                                             : 0;
    if (len <= 1 || i + len > text.size()) return {len == 1 ? c : 0xFFFD, 1};
    char32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto d = static_cast<unsigned char>(text[i + k]);
        if ((d & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (d & 0x3F);
    }
    return {cp, len};
}

// "1,510", "-12,345.50": digits grouped by threes with commas, an optional sign and fraction.
bool groupedNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t lead = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++lead;
    if (lead < 1 || lead > 3) return false;
    bool grouped = false;
    while (i < t.size() && t[i] == ',') {
        for (std::size_t k = 1; k <= 3; ++k)
            if (i + k >= t.size() || !isDigit(t[i + k])) return false;
        i += 4;
        grouped = true;
        if (i < t.size() && isDigit(t[i])) return false;
    }
    if (!grouped) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
    }
    return i == t.size();
}

} // namespace

std::string asciiNumberText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, len] = codePoint(text, i);
        if (cp >= 0xFF01 && cp <= 0xFF5E) {
            out += static_cast<char>(cp - 0xFEE0); // full-width forms of ASCII
        } else if (cp == 0x3002 || cp == 0xFF61) {
            out += '.'; // ideographic full stop, as the input method types the point
        } else if (cp == 0x3000 || cp == 0x00A0 || cp == 0x202F || cp == 0x2007) {
            out += ' ';
        } else if (cp == 0x2212) {
            out += '-';
        } else if (cp == 0x200B || cp == 0x2060 || cp == 0xFEFF) {
            // zero-width marks that come with copied text
        } else {
            out.append(text.substr(i, len));
        }
        i += len;
    }
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = out.size();
    while (b < e && blank(out[b])) ++b;
    while (e > b && blank(out[e - 1])) --e;
    const std::string_view core = std::string_view(out).substr(b, e - b);
    if (core.find(',') == std::string_view::npos || !groupedNumber(core)) return out;
    std::string ungrouped = out.substr(0, b);
    for (char c : core)
        if (c != ',') ungrouped += c;
    return ungrouped + out.substr(e);
}

std::optional<double> toNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    std::string s;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        s += t[i];
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
        std::string expDigits;
        for (; i < t.size() && isDigit(t[i]); ++i) expDigits += t[i];
        if (expDigits.empty()) return std::nullopt;
        s += expDigits;
    }
    if (i != t.size()) return std::nullopt;
    double v = readNumber(s);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> toInt16(std::string_view text) {
    auto v = toNumber(text);
    if (!v) return std::nullopt;
    double r = roundHalfEven(*v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

double roundHalfEven(double x) {
    requireShowable(x);
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double roundTowardZero(double x) {
    requireShowable(x);
    return std::trunc(x);
}

double roundDown(double x) {
    requireShowable(x);
    return std::floor(x);
}

double single(double x) {
    requireShowable(x);
    if (std::fabs(x) > static_cast<double>(FLT_MAX))
        cannotProceed("数值超出单精度范围", "数值溢出");
    return static_cast<double>(static_cast<float>(x));
}

std::string formatNumber(double x, int decimals, bool noZero) {
    requireShowable(x);
    if (decimals < 0) decimals = 0;
    std::string intPart = "0", frac(static_cast<std::size_t>(decimals), '0');
    if (x != 0.0) {
        Decimal d = decimalForm(x, 15);
        // Digits kept: those down to 10^-decimals.
        const int keep = d.exp + 1 + decimals;
        std::string digits = d.digits;
        int exp = d.exp;
        if (keep < 0) {
            digits.clear();
        } else if (keep < static_cast<int>(digits.size())) {
            bool up = digits[static_cast<std::size_t>(keep)] >= '5';
            digits.resize(static_cast<std::size_t>(keep));
            if (up) {
                int k = keep - 1;
                for (; k >= 0; --k) {
                    if (digits[static_cast<std::size_t>(k)] == '9') {
                        digits[static_cast<std::size_t>(k)] = '0';
                    } else {
                        ++digits[static_cast<std::size_t>(k)];
                        break;
                    }
                }
                if (k < 0) {
                    digits.insert(digits.begin(), '1');
                    ++exp;
                }
            }
        }
        // Place the digits: the first one is the 10^exp digit.
        std::string whole, fraction;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            int pos = exp - static_cast<int>(i);
            if (pos >= 0)
                whole += digits[i];
            else if (-pos <= decimals)
                fraction.resize(static_cast<std::size_t>(-pos - 1), '0'), fraction += digits[i];
        }
        if (exp >= 0 && static_cast<int>(digits.size()) <= exp)
            whole += std::string(static_cast<std::size_t>(exp + 1) - digits.size(), '0');
        if (!digits.empty() && exp >= 0 && whole.empty()) whole = "0";
        std::size_t nz = whole.find_first_not_of('0');
        intPart = nz == std::string::npos ? "0" : whole.substr(nz);
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        frac = fraction;
    }
    bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string grouped;
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
        grouped += intPart[i];
    }
    if (noZero && intPart == "0" && decimals > 0) grouped.clear();
    std::string out = (x < 0 && !zero) ? "-" : "";
    out += grouped;
    if (decimals > 0) out += "." + frac;
    return out;
}

std::string numText(double x) {
    return generalText(x, 15, 15);
}

std::string singleText(double x) {
    return generalText(single(x), 7, 7);
}

std::string withLeadingZero(std::string text) {
    return text.rfind('.', 0) == 0 ? "0" + text : text;
}

} // namespace daimo
