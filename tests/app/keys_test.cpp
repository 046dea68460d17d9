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
        if (o.key == ctrlV) return "^V";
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
        {ctrlV, "^V", "", "", "", "", "", "1", "1"},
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
    EXPECT_EQ(applyKey(keys::terrainLetter, U'ａ').action, KeyOutcome::Discard);
    EXPECT_EQ(applyKey(keys::storeyDigits(2), U'２').key, U'1');
}

} // namespace
} // namespace daimo
