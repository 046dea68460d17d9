// What a calculation reads of its fields: numbers as people paste and type them, and a refusal
// naming the field for a text that is no number.
#include "app/driver.h"
#include "app/numbers.h"
#include "app/page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daimo {
namespace {

TEST(AsciiNumberText, FullWidthAndGroupedNumbersInTheReadersCharacters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1510", "1510"},
        {"1,510", "1510"},
        {"12,345,678.25", "12345678.25"},
        {"-1,341", "-1341"},
        {"+1,000.", "+1000."},
        {" 1,510\r\n", " 1510\r\n"}, // blanks around stay for the reader
        {"１５１", "151"},
        {"１，５１０．５", "1510.5"},
        {"－３", "-3"},
        {"−3", "-3"}, // the minus sign U+2212
        {"1。5", "1.5"},
        {"\u3000１２", " 12"},
        {"1\u00A0510", "1 510"},
        {"\uFEFF5", "5"},
        {"5\u200B", "5"},
        // Commas that do not group by threes, or stand in no number, stay.
        {"1,5", "1,5"},
        {"1,5100", "1,5100"},
        {"1,510,5", "1,510,5"},
        {",510", ",510"},
        {"1,510mm", "1,510mm"},
        {"1510,", "1510,"},
        {"1,510.5.5", "1,510.5.5"},
        {"1,510e3", "1,510e3"},
        {"aaaa", "aaaa"},
        {"=HYPERLINK(\"x\")", "=HYPERLINK(\"x\")"},
        {"中文", "中文"},
        {"", ""},
        {"\xff", "\xff"}, // no valid UTF-8: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(asciiNumberText(c.text), c.expected);
    }
}

// A page whose button writes what it read of each field.
class ReadingPage : public Page {
public:
    ReadingPage() : Page("Reading", "读数") {
        setLayout(column({
            row({"设计弯矩M=", moment, "kN.m，剪力V=", shear, "kN"}),
            row({"标高H=", level, "m", "层高", height, "mm"}),
            row({"等级C", grade, "地貌", terrain}),
            row({steel, "级抗震，轴压比", ratio}),
            row({"隐藏", hidden, calc, readText}),
            row({result, report}),
        }));
        hidden.setVisible(false);
        moment.reads(Reads::Number);
        grade.reads(Reads::OwnCheck);
        steel.itemsOnly().named("抗震等级");
        calc.handler = [this] {
            std::string out;
            for (const TextBox* box : {&moment, &shear, &level, &height, &grade, &hidden})
                out += numText(valOf(box->text())) + " ";
            out += terrain.text() + " " + steel.text() + " " + numText(valOf(ratio.text()));
            result.setText(out);
        };
        readText.handler = [this] { result.setText(moment.text()); };
    }
    TextBox& moment = text("Text1", "200", keys::decimal);
    TextBox& shear = text("Text2", "100", keys::integer);
    TextBox& level = text("Text3", "-1.5", keys::signedDecimal);
    TextBox& height = text("Text4", "3000"); // no key rule
    TextBox& grade = text("Text5", "30", keys::decimal);
    TextBox& terrain = text("Text6", "B", keys::terrainLetter);
    ListBox& steel = list("Combo1", "二", {"一", "二", "三", "四"});
    ListBox& ratio = list("Combo2", "0.8", {"0.7", "0.8", "1.05"});
    TextBox& hidden = text("Text7", "5", keys::decimal);
    CommandButton& calc = button("Command1", "计算");
    CommandButton& readText = button("Command2", "读");
    TextBox& result = text("Text8", "").result();
    TextBox& report = memo("Text9");
};

TEST(FieldReading, NumbersAsPastedOrRefusedNamingTheField) {
    struct Case {
        std::vector<std::string> pastes;
        const char* read;    // Text8 after Command1; null: refused
        const char* message; // the refusal's text
    };
    const char* const defaults = "200 100 -1.5 3000 30 5 B 二 .8";
    const Case cases[] = {
        {{}, defaults, nullptr},
        {{"Text1=1,510"}, "1510 100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text1=１５１"}, "151 100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text1=1,510.5", "Text2=2,000"}, "1510.5 2000 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text4=１，２００"}, "200 100 -1.5 1200 30 5 B 二 .8", nullptr},
        {{"Text1= 200\r\n"}, defaults, nullptr},
        {{"Text1=2e2"}, defaults, nullptr},
        // What the keys can type reads as it always did: "1.2.3" as 1.2, a lone point as 0.
        {{"Text1=1.2.3"}, "1.2 100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text1=."}, "0 100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text1="}, "0 100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text3=-"}, "200 100 0 3000 30 5 B 二 .8", nullptr},
        {{"Text2=2.5"}, "200 2.5 -1.5 3000 30 5 B 二 .8", nullptr},
        // Signs: a negative where the page takes one, refused where it has no meaning.
        {{"Text3=－2"}, "200 100 -2 3000 30 5 B 二 .8", nullptr},
        {{"Text2=-100"}, "200 -100 -1.5 3000 30 5 B 二 .8", nullptr},
        {{"Text1=-200"}, nullptr, "“设计弯矩M”不能为负数，请重新输入"},
        {{"Text1=−200"}, nullptr, "“设计弯矩M”不能为负数，请重新输入"},
        {{"Text1=-0"}, "0 100 -1.5 3000 30 5 B 二 .8", nullptr},
        // No number at all.
        {{"Text1=aaaa"}, nullptr, "“设计弯矩M”不是一个数，请重新输入"},
        {{"Text2=1,5"}, nullptr, "“剪力V”不是一个数，请重新输入"},
        {{"Text2==HYPERLINK(\"http://x\",\"1\")"}, nullptr, "“剪力V”不是一个数，请重新输入"},
        {{"Text3=12mm"}, nullptr, "“标高H”不是一个数，请重新输入"},
        {{"Text4=abc"}, nullptr, "“层高”不是一个数，请重新输入"},
        {{"Text1=1d3"}, nullptr, "“设计弯矩M”不是一个数，请重新输入"},
        {{"Combo2=aaaa"}, nullptr, "“轴压比”不是一个数，请重新输入"},
        {{"Combo2=０．９"}, "200 100 -1.5 3000 30 5 B 二 .9", nullptr},
        // Beyond range: the reading's own message, where the page reads the number.
        {{"Text1=1e400"}, nullptr, "输入的数值超出范围"},
        // The page's own check, a field the user cannot reach, a text field: not judged here.
        {{"Text5=abc"}, "200 100 -1.5 3000 0 5 B 二 .8", nullptr},
        {{"Text5=３０"}, defaults, nullptr},
        {{"Text7=aaaa"}, "200 100 -1.5 3000 30 0 B 二 .8", nullptr},
        {{"Text7=1,000"}, "200 100 -1.5 3000 30 1000 B 二 .8", nullptr},
        {{"Text6=xyz"}, "200 100 -1.5 3000 30 5 xyz 二 .8", nullptr},
        // A list of choices only: its items, nothing else.
        {{"Combo1=四"}, "200 100 -1.5 3000 30 5 B 四 .8", nullptr},
        {{"Combo1=五"}, nullptr, "“抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Combo1=二级"}, nullptr, "“抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Combo1=2"}, nullptr, "“抗震等级”只能是一、二、三、四之一，请从列表中选择"},
        {{"Combo1="}, nullptr, "“抗震等级”只能是一、二、三、四之一，请从列表中选择"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pastes.empty() ? std::string("defaults") : c.pastes.back());
        ReadingPage page;
        page.click(page.calc); // a first good run: a refusal must keep its results
        const std::string first = page.result.text();
        for (const std::string& a : c.pastes) ASSERT_FALSE(runAction(page, a)) << a;
        const std::size_t shown = page.messages().size();
        page.click(page.calc);
        if (c.read) {
            EXPECT_EQ(page.result.text(), c.read);
            EXPECT_EQ(page.messages().size(), shown);
            continue;
        }
        ASSERT_EQ(page.messages().size(), shown + 1);
        EXPECT_EQ(page.messages().back().text, c.message);
        EXPECT_EQ(page.messages().back().icon, Icon::Critical);
        EXPECT_EQ(page.result.text(), first);
    }
}

TEST(FieldReading, TheTextStandsAsTypedOutsideACalculation) {
    ReadingPage page;
    ASSERT_FALSE(runAction(page, "Text1=1,510"));
    EXPECT_EQ(page.moment.text(), "1,510"); // what the field shows, saves and exports
    page.click(page.readText);
    EXPECT_EQ(page.result.text(), "1510"); // what the calculation reads
    EXPECT_EQ(page.moment.text(), "1,510");
}

TEST(FieldReading, TheLeaveCheckReadsGroupedAndFullWidthNumbers) {
    class Checked : public Page {
    public:
        Checked() : Page("Checked", "检查") { setLayout(column({row({"x=", x, y})})); }
        TextBox& x = text("Text1", "200").integerCheck({LeaveRepair::SetText, "200"});
        TextBox& y = text("Text2", "1");
    };
    const struct {
        const char* text;
        bool warned;
    } cases[] = {{"1,510", false}, {"１５１", false}, {"32767", false},
                 {"32,768", true}, {"abc", true},     {"1,5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Checked page;
        page.paste(page.x, c.text);
        page.leave(page.x);
        EXPECT_EQ(page.messages().size(), c.warned ? 1u : 0u);
        EXPECT_EQ(page.x.text(), c.warned ? "200" : c.text);
    }
}

TEST(FieldReading, FieldsAreNamedByTheCaptionBeforeThem) {
    class Named : public Page {
    public:
        Named() : Page("Named", "命名") {
            setLayout(column({
                row({"b=", a, "mm,h=", b, "mm；保护层厚", c, "mm"}),
                row({"箍筋fyv=", d, "N/mm² ，间距为", e, "mm", "H2=-", f}),
                row({"实配钢筋为φ", g, "@", h, i, axialLabel, j, "\uE001", k}),
            }));
            i.named("第三根");
        }
        TextBox& a = text("Text1", "");
        TextBox& b = text("Text2", "");
        TextBox& c = text("Text3", "");
        TextBox& d = text("Text4", "");
        TextBox& e = text("Text5", "");
        TextBox& f = text("Text6", "");
        TextBox& g = text("Text7", "");
        TextBox& h = text("Text8", "");
        TextBox& i = text("Text9", "");
        Label& axialLabel = label("Label1", "kN，轴力N=");
        TextBox& j = text("Text10", "");
        TextBox& k = text("Text11", "");
        TextBox& loose = text("Text12", "");
    };
    Named page;
    const std::pair<const Control*, const char*> cases[] = {
        {&page.a, "b"},      {&page.b, "h"},     {&page.c, "保护层厚"},    {&page.d, "箍筋fyv"},
        {&page.e, "间距"},   {&page.f, "H2"},    {&page.g, "实配钢筋为φ"}, {&page.h, "钢筋间距"},
        {&page.i, "第三根"}, {&page.j, "轴力N"}, {&page.k, "钢筋直径"},    {&page.loose, "Text12"},
    };
    for (const auto& [control, caption] : cases) {
        SCOPED_TRACE(control->name());
        EXPECT_EQ(page.fieldCaption(*control), caption);
    }
}

} // namespace
} // namespace daimo
