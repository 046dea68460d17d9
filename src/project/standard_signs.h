#pragma once
// The program's private-use signs (app/signs.h) as text outside the program: one table for
// export and copy. Plain text takes standard characters; rich text (HTML, ODF) takes a raised
// or lowered run where that is truer than a Unicode superscript.
#include <string>
#include <string_view>
#include <vector>

namespace daimo::project {

enum class Script { Normal, Super, Sub };

struct SignMapping {
    char32_t code;     // the private-use code point
    const char* plain; // standard characters in plain text
    const char* rich;  // the run in rich text, at `script` position
    Script script;
};

// The ten signs. The ribbed-bar sign has no standard character: "Φ" stands in for it.
const std::vector<SignMapping>& signTable();

// The mapping of one code point, or null when it is none of the signs.
const SignMapping* signOf(char32_t code);

// text with every sign replaced by its plain characters.
std::string plainSigns(std::string_view text);

// text escaped for HTML, signs as <sup>/<sub> runs.
std::string htmlSigns(std::string_view text);

// text with & < > " escaped, as HTML and XML take it.
std::string markupEscaped(std::string_view text);

// Splits UTF-8 text into runs of normal text and the rich runs of the signs, in order.
struct Run {
    std::string text;
    Script script = Script::Normal;
};
std::vector<Run> richRuns(std::string_view text);
// As printed: each sign as its standard character (², ⁻³, ₁, Φ) in the running text, and as a
// raised or lowered run only where no such character exists (the ½ power).
std::vector<Run> printRuns(std::string_view text);

} // namespace daimo::project
