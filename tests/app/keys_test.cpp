#include "app/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace daimo {
namespace {

constexpr char32_t ctrlV = 22;

// One row per key; "" discards, ">" moves to the next field, otherwise the text typed.
struct Row {
    char32_t key;
    const char* none;
    const char* decimal;
    const char* integer;
    const char* decimalSlash;
    const char* signedDecimal;
    const char* terrain;
    const char* storeys2;
    const char* storeys3;
};

std::string outcome(KeyOutcome o) {
    switch (o.action) {
    case KeyOutcome::Discard:
        return "";
    case KeyOutcome::Next:
        return ">";
    case KeyOutcome::Type:
        if (o.key == keyBackspace) return "BS";
        if (o.key == keyEnter) return "CR";
        if (o.key >= 1 && o.key <= 26 && o.key != 2)
            return std::string("^") + char('A' + o.key - 1);
        return std::string(1, static_cast<char>(o.key));
    }
    return "?";
}

TEST(KeyRules, EveryFilterOverEveryKey) {
    const Row rows[] = {
        // key         none  dec   int   slash sign  terr  st2   st3
        {U'a', "a", "", "", "", "", "A", "1", "1"},
        {U'd', "d", "", "", "", "", "D", "1", "1"},
        {U'e', "e", "", "", "", "", "", "1", "1"},
        {U'b', "b", "", "", "", "", "B", "1", "1"},
        {U'B', "B", "", "", "", "", "", "1", "1"},
        {U'-', "-", "", "", "", "-", "", "1", "1"},
        {U'.', ".", ".", "", ".", ".", "", "1", "1"},
        {U'/', "/", "", "", "/", "", "", "1", "1"},
        {U':', ":", "", "", "", "", "", "1", "1"},
        {U'0', "0", "0", "0", "0", "0", "", "1", "1"},
        {U'1', "1", "1", "1", "1", "1", "", "1", "1"},
        {U'2', "2", "2", "2", "2", "2", "", "2", "2"},
        {U'3', "3", "3", "3", "3", "3", "", "1", "3"},
        {U'5', "5", "5", "5", "5", "5", "", "1", "1"},
        {U'9', "9", "9", "9", "9", "9", "", "1", "1"},
        {keyBackspace, "BS", "BS", "BS", "BS", "BS", "", "1", "1"},
        {keyEnter, "CR", ">", ">", ">", ">", "", ">", ">"},
        // The editing shortcuts pass every filter (the field pastes, copies, cuts itself).
        {ctrlV, "^V", "^V", "^V", "^V", "^V", "^V", "^V", "^V"},
        {3, "^C", "^C", "^C", "^C", "^C", "^C", "^C", "^C"},
        {24, "^X", "^X", "^X", "^X", "^X", "^X", "^X", "^X"},
        {26, "^Z", "^Z", "^Z", "^Z", "^Z", "^Z", "^Z", "^Z"},
        {1, "^A", "^A", "^A", "^A", "^A", "^A", "^A", "^A"},
        // Other control characters do not.
        {2, "\x02", "", "", "", "", "", "1", "1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(r.key));
        EXPECT_EQ(outcome(applyKey(keys::none, r.key)), r.none);
        EXPECT_EQ(outcome(applyKey(keys::decimal, r.key)), r.decimal);
        EXPECT_EQ(outcome(applyKey(keys::integer, r.key)), r.integer);
        EXPECT_EQ(outcome(applyKey(keys::decimalSlash, r.key)), r.decimalSlash);
        EXPECT_EQ(outcome(applyKey(keys::signedDecimal, r.key)), r.signedDecimal);
        EXPECT_EQ(outcome(applyKey(keys::terrainLetter, r.key)), r.terrain);
        EXPECT_EQ(outcome(applyKey(keys::storeyDigits(2), r.key)), r.storeys2);
        EXPECT_EQ(outcome(applyKey(keys::storeyDigits(3), r.key)), r.storeys3);
    }
}

TEST(KeyRules, NonAsciiKeys) {
    // A CJK character passes a field without a rule and no filter.
    EXPECT_EQ(applyKey(keys::none, U'中').action, KeyOutcome::Type);
    EXPECT_EQ(applyKey(keys::none, U'中').key, U'中');
    EXPECT_EQ(applyKey(keys::decimal, U'中').action, KeyOutcome::Discard);
}

// An input method in full-width mode sends full-width keys: a filter takes each for the key it
// stands for; a field without a rule keeps what was typed.
TEST(KeyRules, FullWidthKeysAreTheKeysTheyStandFor) {
    struct Case {
        KeyRule rule;
        char32_t key;
        KeyOutcome::Action action;
        char32_t typed;
    };
    const Case cases[] = {
        {keys::decimal, U'１', KeyOutcome::Type, U'1'},
        {keys::decimal, U'９', KeyOutcome::Type, U'9'},
        {keys::decimal, U'．', KeyOutcome::Type, U'.'},
        {keys::decimal, U'。', KeyOutcome::Type, U'.'}, // the point in Chinese punctuation mode
        {keys::decimal, U'－', KeyOutcome::Discard, 0},
        {keys::decimal, U'，', KeyOutcome::Discard, 0},
        {keys::integer, U'０', KeyOutcome::Type, U'0'},
        {keys::integer, U'．', KeyOutcome::Discard, 0},
        {keys::decimalSlash, U'／', KeyOutcome::Type, U'/'},
        {keys::signedDecimal, U'－', KeyOutcome::Type, U'-'},
        {keys::terrainLetter, U'ｂ', KeyOutcome::Type, U'B'},
        {keys::terrainLetter, U'Ｂ', KeyOutcome::Discard, 0},
        {keys::storeyDigits(2), U'２', KeyOutcome::Type, U'2'},
        {keys::storeyDigits(2), U'３', KeyOutcome::Type, U'1'},
        {keys::none, U'１', KeyOutcome::Type, U'１'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key U+" << std::hex << static_cast<unsigned>(c.key));
        const KeyOutcome o = applyKey(c.rule, c.key);
        EXPECT_EQ(o.action, c.action);
        if (c.action == KeyOutcome::Type) {
            EXPECT_EQ(o.key, c.typed);
        }
    }
}

} // namespace
} // namespace daimo
