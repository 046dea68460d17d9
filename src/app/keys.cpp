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
constexpr KeyOutcome next{KeyOutcome::Next, 0};

} // namespace

KeyOutcome applyKey(KeyRule rule, char32_t key) {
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
