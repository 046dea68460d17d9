#pragma once
// Key rules of the input fields: a filter on each typed character and what Enter does.

namespace daimo {

enum class KeyFilter {
    None,
    Decimal,
    Integer,
    DecimalSlash,
    SignedDecimal,
    TerrainLetter,
    StoreyDigits
};

struct KeyRule {
    KeyFilter filter = KeyFilter::None;
    int storeys = 0; // StoreyDigits only: 2 or 3
    bool operator==(const KeyRule& o) const { return filter == o.filter && storeys == o.storeys; }
};

namespace keys {
constexpr KeyRule none{};
constexpr KeyRule decimal{KeyFilter::Decimal};
constexpr KeyRule integer{KeyFilter::Integer};
constexpr KeyRule decimalSlash{KeyFilter::DecimalSlash};
constexpr KeyRule signedDecimal{KeyFilter::SignedDecimal};
constexpr KeyRule terrainLetter{KeyFilter::TerrainLetter};
constexpr KeyRule storeyDigits(int storeys) {
    return {KeyFilter::StoreyDigits, storeys};
}
} // namespace keys

constexpr char32_t keyEnter = 13;
constexpr char32_t keyBackspace = 8;

struct KeyOutcome {
    enum Action { Type, Discard, Next } action;
    char32_t key; // what is typed for Type (may differ from the key pressed)
};

// The key as a character code (Enter 13, Backspace 8, Ctrl+V 22 ...). A filter takes a
// full-width key for the key it stands for (an input method in full-width mode), and lets the
// editing shortcuts through (Ctrl+A, C, V, X, Y, Z), which type no character.
KeyOutcome applyKey(KeyRule rule, char32_t key);

} // namespace daimo
