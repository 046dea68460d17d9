// libFuzzer target: the number conventions. The bytes are a field's text for the readers, and
// (their first nine bytes) a double and a count of decimals for the writers. Digits to compare
// with come from std::to_chars and std::from_chars, not from the printf and strtod the program
// uses.
#include "app/errors.h"
#include "app/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace daimo;

[[noreturn]] void fail(const char* what, std::string_view text, double x = 0) {
    std::fprintf(stderr, "numbers: %s\n  text: \"%.*s\"\n  x: %.17g\n", what,
                 static_cast<int>(text.size()), text.data(), x);
    std::abort();
}

void check(bool ok, const char* what, std::string_view text, double x = 0) {
    if (!ok) fail(what, text, x);
}

// Digits of |x| to n significant digits and the exponent of the first one.
struct Digits {
    std::string digits;
    int exp = 0;
};

Digits digitsOf(double x, int n) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific,
                           n - 1);
    *r.ptr = '\0'; // atoi below reads the exponent up to here, not into what the stack held
    Digits d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    if (p < r.ptr) d.exp = std::atoi(p + 1);
    return d;
}

// The value of x rounded to n significant digits; nothing when that is beyond double range
// (the largest doubles round up past it: their text shows, but reads back as no double).
std::optional<double> rounded(double x, int n) {
    if (x == 0) return 0.0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, n - 1);
    double v = 0;
    if (std::from_chars(buf, r.ptr, v).ec != std::errc()) return std::nullopt;
    return v;
}

// A general text (numText, singleText): shape, significant digits, where the exponent form
// starts, and the value it reads back as.
void checkGeneral(const std::string& t, double x, int significant, double bigLimit) {
    check(!t.empty() && t.size() < 32, "general text length", t, x);
    check(t != "-0" && t.find("nan") == std::string::npos && t.find("inf") == std::string::npos,
          "general text shape", t, x);
    const std::optional<double> v15 = rounded(x, significant);
    const double v = v15 ? *v15 : x;
    if (v == 0) {
        check(t == "0", "zero prints as 0", t, x);
        return;
    }
    const std::size_t e = t.find('E');
    const std::string mantissa = t.substr(0, e);
    std::size_t sig = 0, lead = 0;
    bool seenDigit = false;
    for (char c : mantissa) {
        if (c < '0' || c > '9') continue;
        if (c == '0' && !seenDigit) {
            ++lead;
            continue;
        }
        seenDigit = true;
        ++sig;
    }
    check(sig <= static_cast<std::size_t>(significant), "too many digits", t, x);
    if (mantissa.find('.') != std::string::npos) {
        check(mantissa.back() != '0' && mantissa.back() != '.', "trailing zero", t, x);
        check(mantissa.rfind("0.", 0) != 0 && mantissa.rfind("-0.", 0) != 0,
              "digit before the point below 1", t, x);
    }
    const bool exponentForm = std::fabs(v) >= bigLimit || std::fabs(v) < 1e-4;
    check((e != std::string::npos) == exponentForm, "exponent form at the wrong place", t, x);
    if (!v15) return;
    const std::optional<double> back = toNumber(t);
    check(back.has_value(), "general text does not read back", t, x);
    check(*back == v, "general text reads back as another value", t, x);
}

// formatNumber against a plain construction: all digits of the 15-digit form written out in
// full, then rounded half away from zero at the n-th decimal.
std::string expectedFixed(double x, int n, bool noZero) {
    std::string whole = "0", frac(static_cast<std::size_t>(n), '0');
    const bool negative = x < 0;
    if (x != 0) {
        const Digits d = digitsOf(x, 15);
        // Fixed form with the point after position `point` of `all`.
        std::string all;
        int point;
        if (d.exp >= 0) {
            all = d.digits;
            if (static_cast<int>(all.size()) < d.exp + 1)
                all += std::string(static_cast<std::size_t>(d.exp + 1) - all.size(), '0');
            point = d.exp + 1;
        } else {
            all = std::string(static_cast<std::size_t>(-d.exp), '0') + d.digits;
            point = 1;
        }
        const int want = point + n;
        if (static_cast<int>(all.size()) < want + 1)
            all +=
                std::string(static_cast<std::size_t>(want + 1 - static_cast<int>(all.size())), '0');
        const bool up = all[static_cast<std::size_t>(want)] >= '5';
        all.resize(static_cast<std::size_t>(want));
        if (up) {
            int k = want - 1;
            while (k >= 0 && all[static_cast<std::size_t>(k)] == '9')
                all[static_cast<std::size_t>(k--)] = '0';
            if (k < 0) {
                all.insert(all.begin(), '1');
                ++point;
            } else {
                ++all[static_cast<std::size_t>(k)];
            }
        }
        whole = all.substr(0, static_cast<std::size_t>(point));
        frac = all.substr(static_cast<std::size_t>(point));
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    }
    const bool zero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    if (noZero && whole == "0" && n > 0) grouped.clear();
    std::string out = negative && !zero ? "-" : "";
    return out + grouped + (n > 0 ? "." + frac : "");
}

void checkWriters(double x, int decimals, bool noZero) {
    if (!std::isfinite(x)) {
        for (auto write :
             {+[](double v) { return numText(v); }, +[](double v) { return singleText(v); }}) {
            try {
                write(x);
                fail("non-finite value printed", "", x);
            } catch (const CannotProceed&) {
            }
        }
        return;
    }
    const std::string t = numText(x);
    checkGeneral(t, x, 15, 1e15);
    if (const std::optional<double> back = toNumber(t))
        check(numText(*back) == t, "numText of its own reading differs", t, x);

    if (std::fabs(x) <= FLT_MAX) {
        const double f = static_cast<float>(x);
        const std::string s = singleText(x);
        checkGeneral(s, f, 7, 1e7);
        check(single(x) == f, "single is no float rounding", s, x);
    } else {
        try {
            singleText(x);
            fail("value beyond float range printed", "", x);
        } catch (const CannotProceed&) {
        }
    }

    const std::string fixed = formatNumber(x, decimals, noZero);
    check(fixed == expectedFixed(x, decimals, noZero), "formatNumber", fixed, x);
}

void checkReaders(std::string_view text) {
    // valOf: blanks anywhere count for nothing; a number beyond range cannot proceed.
    std::optional<double> lenient;
    try {
        lenient = valOf(text);
        check(std::isfinite(*lenient), "valOf gave a non-finite value", text);
    } catch (const CannotProceed&) {
    }
    std::string squeezed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') squeezed += c;
    std::optional<double> squeezedValue;
    try {
        squeezedValue = valOf(squeezed);
    } catch (const CannotProceed&) {
    }
    check(lenient.has_value() == squeezedValue.has_value() &&
              (!lenient || *lenient == *squeezedValue ||
               (std::isnan(*lenient) && std::isnan(*squeezedValue))),
          "valOf depends on blanks", text);

    // toNumber: the whole text, read as from_chars reads the same digits.
    const std::optional<double> strict = toNumber(text);
    std::string_view core = text;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!core.empty() && blank(core.front())) core.remove_prefix(1);
    while (!core.empty() && blank(core.back())) core.remove_suffix(1);
    if (strict) {
        check(std::isfinite(*strict), "toNumber gave a non-finite value", text);
        std::string_view digits = core;
        const bool minus = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        double v = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v,
                                       std::chars_format::general);
        check(r.ptr == digits.data() + digits.size(), "toNumber took a text from_chars refuses",
              text);
        if (minus) v = -v;
        check(*strict == v, "toNumber reads another value than from_chars", text, v);
        if (text.find('\r') == std::string_view::npos) {
            check(lenient && *lenient == *strict, "valOf and toNumber disagree", text, *strict);
        }
    } else {
        // A plain decimal number is always taken.
        bool plain = !core.empty() && core.size() < 30;
        int pointCount = 0, digitCount = 0;
        for (std::size_t i = 0; i < core.size() && plain; ++i) {
            const char c = core[i];
            if (c >= '0' && c <= '9') {
                ++digitCount;
            } else if (c == '.') {
                ++pointCount;
            } else if (!(i == 0 && (c == '-' || c == '+'))) {
                plain = false;
            }
        }
        check(!(plain && pointCount <= 1 && digitCount > 0), "toNumber refused a plain number",
              text);
    }

    // The 16-bit reading: halves to even, nothing outside the range.
    const std::optional<int> i16 = toInt16(text);
    if (!strict) {
        check(!i16, "toInt16 took what toNumber refuses", text);
    } else {
        const double r = std::nearbyint(*strict);
        const bool inRange = r >= -32768 && r <= 32767;
        check(i16.has_value() == inRange, "toInt16 range", text, *strict);
        if (i16) check(*i16 == static_cast<int>(r), "toInt16 rounding", text, *strict);
        check(roundHalfEven(*strict) == r, "roundHalfEven", text, *strict);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReaders(text);
    if (size >= 9) {
        double x;
        std::memcpy(&x, data, sizeof x);
        checkWriters(x, data[8] % 18, (data[8] & 0x80) != 0);
        check(roundHalfEven(std::isfinite(x) ? x : 0) == std::nearbyint(std::isfinite(x) ? x : 0),
              "roundHalfEven", "", x);
    }
    // Values a user types: the writers on what the readers make of the text.
    if (const std::optional<double> v = toNumber(text)) {
        checkWriters(*v, size % 7, size % 2 == 1);
        checkWriters(-*v / 1000, size % 5, false);
    }
    return 0;
}
