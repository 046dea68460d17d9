#include "app/keys.h"

namespace daimo {
namespace {

bool digit(char32_t k) {
    return k >= U'0' && k <= U'9';
}

KeyOutcome typed(char32_t k) {
    return {KeyOutcome::Type, k};
}
constexpr KeyOutcome discard{KeyOutcome::Discard, 0};

// The editing shortcuts a field keeps whatever its filter: select all, copy, paste, cut, undo
// and redo (Ctrl+A, C, V, X, Z, Y).
bool editingShortcut(char32_t k) {
    return k == 1 || k == 3 || k == 22 || k == 24 || k == 25 || k == 26;
}

// A key as an input method in full-width mode sends it, as the key it stands for: full-width
// digits, signs and letters, and the ideographic full stop for the point.
char32_t halfWidth(char32_t k) {
    if (k >= 0xFF01 && k <= 0xFF5E) return k - 0xFEE0;
    if (k == 0x3002 || k == 0xFF61) return U'.';
    return k;
}
constexpr KeyOutcome next{KeyOutcome::Next, 0};

} // namespace

KeyOutcome applyKey(KeyRule rule, char32_t key) {
    if (rule.filter != KeyFilter::None) {
        if (editingShortcut(key)) return typed(key);
        key = halfWidth(key);
    }
    switch (rule.filter) {
    case KeyFilter::None:
        return typed(key);
    case KeyFilter::Decimal:
        if (key == keyEnter) return next;
        return digit(key) || key == U'.' || key == keyBackspace ? typed(key) : discard;
    case KeyFilter::Integer:
        if (key == keyEnter) return next;
        return digit(key) || key == keyBackspace ? typed(key) : discard;
    case KeyFilter::DecimalSlash:
        if (key == keyEnter) return next;
        return (key >= 46 && key <= 57) || key == keyBackspace ? typed(key) : discard;
    case KeyFilter::SignedDecimal:
        if (key == keyEnter) return next;
        return digit(key) || key == U'-' || key == U'.' || key == keyBackspace ? typed(key)
                                                                               : discard;
    case KeyFilter::TerrainLetter:
        return key >= U'a' && key <= U'd' ? typed(key - U'a' + U'A') : discard;
    case KeyFilter::StoreyDigits:
        if (key == keyEnter) return next;
        return key >= U'1' && key < static_cast<char32_t>(U'1' + rule.storeys) ? typed(key)
                                                                               : typed(U'1');
    }
    return discard;
}

} // namespace daimo
