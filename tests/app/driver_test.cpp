#include "app/driver.h"
#include "app/sample_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace daimo {
namespace {

using testing_pages::SamplePage;

TEST(RunAction, EachFormOfAction) {
    struct Case {
        std::vector<std::string> actions;
        const char* control;
        const char* text; // text or caption afterwards; nullptr: not checked
        std::optional<bool> value;
        const char* focus; // nullptr: no focus
    };
    const Case cases[] = {
        {{"Text1=12a,3"}, "Text1", "12a,3", {}, nullptr}, // a paste: no key rule
        {{"Text1="}, "Text1", "", {}, nullptr},
        {{"Text6=a=b"}, "Text6", "a=b", {}, nullptr},
        {{"Combo1=C25"}, "Combo1", "C25", {}, nullptr},
        {{"Option2"}, "Option2", nullptr, true, "Option2"},
        {{"click:Option2"}, "Option1", nullptr, false, "Option2"},
        {{"Check1", "click:Check1", "Check1"}, "Check1", nullptr, false, "Check1"},
        {{"choose:Combo1=HRB400"}, "Combo1", "HRB400", {}, "Combo1"},
        {{"type:Text1=a1.5"}, "Text1", "3001.5", {}, "Text1"},
        {{"type:Text1=\\b\\b\\r"}, "Text1", "3", {}, "Option3"},
        {{"type:Text1=\\n"}, "Text1", "300", {}, "Option3"},
        {{"type:Text4=\\b"}, "Text4", "11", {}, "Text4"},
        {{"type:Text6=a\\\\b"}, "Text6", "a\\b", {}, "Text6"},
        {{"type:Text6=a\\tb\\x"}, "Text6", "ab\\x", {}, "Text6"},
        {{"type:Text9=ab"}, "Text9", "", {}, "Text9"}, // a report takes no keys
        {{"type:Text6=中文"}, "Text6", "中文", {}, "Text6"},
        {{"type:Text6="}, "Text6", "", {}, "Text6"}, // the focus moves even without keys
        {{"Text2=abc", "leave:Text2"}, "Text2", "200", {}, nullptr},
        {{"Text3=abc", "leave:Text3"}, "Text3", "abc", {}, "Text1"},
        {{"Command1"}, "Text11", "6.66666666666667", {}, "Command1"},
        {{"Text3=0", "click:Command1"}, "Text10", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions.front());
        SamplePage p;
        for (const std::string& a : c.actions) EXPECT_EQ(runAction(p, a), std::nullopt) << a;
        const Control* control = p.find(c.control);
        ASSERT_NE(control, nullptr);
        if (c.text) {
            EXPECT_EQ(control->text(), c.text);
        }
        if (c.value) {
            EXPECT_EQ(control->state().value, *c.value);
        }
        if (c.focus) {
            ASSERT_NE(p.focus(), nullptr);
            EXPECT_EQ(p.focus()->name(), c.focus);
        } else {
            EXPECT_EQ(p.focus(), nullptr);
        }
    }
}

TEST(RunAction, MessagesAreRecordedInOrder) {
    SamplePage p;
    ASSERT_EQ(runAction(p, "Text2=x"), std::nullopt);
    ASSERT_EQ(runAction(p, "leave:Text2"), std::nullopt);
    ASSERT_EQ(runAction(p, "Text3=0"), std::nullopt);
    ASSERT_EQ(runAction(p, "Command1"), std::nullopt);
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.messages()[0].icon, Icon::None);
    EXPECT_EQ(p.messages()[1].text, "间距不能为零");
    EXPECT_EQ(p.messages()[1].icon, Icon::Critical);
}

TEST(RunAction, ErrorsNameWhatIsWrongAndChangeNothing) {
    const std::string cases[] = {
        "Nope",
        "click:Nope",
        "Nope=1",
        "=1",
        "",
        "type:Nope=1",
        "leave:Nope",
        "choose:Nope=HRB400",
        "choose:Combo1=HRB500",  // no item of the list
        "choose:Combo1=hrb400",  // items match exactly
        "choose:Combo1=HRB400 ", // blanks too
        "choose:Combo1",         // no item at all
        "choose:Text1=HRB400",   // no list
        "type:Combo1=1",         // no text box
        "type:Text1",            // no keys
        "leave:Command1",        // no text box
        "Command1=x",            // a button has no text to set
        "Label1=x",
        "Option1=x",
        "Check1=x",
        "Frame1=x",
        "Picture1=x",
        "Text1", // a text box cannot be clicked
        "click:Text1",
        "click:Label1",
        "Frame1",
        "click:Frame1",
        "Picture1",
        "click:Picture1",
        "Text1=\xff", // not UTF-8
        "type:Text6=\xc3",
        "type:Text6=\xed\xa0\x80",
        "\xe4\xb8",
        "click:",
        "clicks:Command1",
    };
    for (const std::string& a : cases) {
        SCOPED_TRACE(a);
        SamplePage p;
        const auto before = p.snapshot();
        const auto error = runAction(p, a);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->empty());
        EXPECT_TRUE(p.snapshot().states == before.states);
        EXPECT_EQ(p.focus(), nullptr);
        EXPECT_TRUE(p.messages().empty());
    }
}

TEST(RunAction, ClickFormsAgree) {
    // A control without a click reaction of its own is clicked only when it has a handler.
    for (const char* action : {"Picture1", "click:Picture1"}) {
        SCOPED_TRACE(action);
        SamplePage p;
        int clicks = 0;
        p.drawing.handler = [&] { ++clicks; };
        EXPECT_EQ(runAction(p, action), std::nullopt);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(p.focus(), nullptr); // a picture takes no focus
    }
}

TEST(RunAction, UnknownControlErrorNamesIt) {
    SamplePage p;
    const auto error = runAction(p, "type:Text99=1");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Text99"), std::string::npos);
}

TEST(RunAction, DisabledControlsTakeNoEvents) {
    SamplePage p;
    p.calculate.setEnabled(false);
    EXPECT_EQ(runAction(p, "Command1"), std::nullopt);
    EXPECT_EQ(p.perMetre.text(), "");
    EXPECT_EQ(runAction(p, "type:Text8=5"), std::nullopt);
    EXPECT_EQ(p.disabledBox.text(), "");
    EXPECT_EQ(p.focus(), nullptr);
}

TEST(DecodeKeys, Escapes) {
    struct Case {
        std::string keys;
        std::optional<std::u32string> expected;
    };
    const Case cases[] = {
        {"", U""},
        {"12.5", U"12.5"},
        {"\\r", U"\r"},
        {"\\n", U"\r"},
        {"\\b", U"\b"},
        {"\\t", U"\t"},
        {"\\\\", U"\\"},
        {"\\\\r", U"\\r"}, // an escaped backslash, then the letter
        {"\\\\\\r", U"\\\r"},
        {"\\x", U"\\x"},
        {"a\\", U"a\\"},
        {"中\\r文", U"中\r文"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"\xff", std::nullopt},
        {"\xc0\xaf", std::nullopt},         // overlong
        {"\xe0\x80\xaf", std::nullopt},     // overlong
        {"\xed\xa0\x80", std::nullopt},     // surrogate
        {"\xf4\x90\x80\x80", std::nullopt}, // beyond U+10FFFF
        {"\xe4\xb8", std::nullopt},         // cut short
        {"\xe4\x41\x41", std::nullopt},     // no continuation
        {"\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(decodeKeys(c.keys), c.expected);
        EXPECT_EQ(validUtf8(c.keys), c.expected.has_value());
    }
}

} // namespace
} // namespace daimo
