// The calculation book outside the program: the private-use signs as standard characters, and
// the book of a real page as text and HTML.
#include "app/driver.h"
#include "app/menu.h"
#include "app/report.h"
#include "app/signs.h"
#include "project/book.h"
#include "project/standard_signs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace daimo::project {
namespace {

// Whether UTF-8 text holds a code point of U+E000 … U+F8FF (EE xx xx, or EF 80…A3 xx).
bool hasPrivateUse(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const auto next = static_cast<unsigned char>(s[i + 1]);
        if ((c & 0xC0) == 0x80) continue;
        if (c == 0xEE || (c == 0xEF && next <= 0xA3)) return true;
    }
    return false;
}

// What each sign is drawn as (resources/fonts/make_symbol_font.py), in report contexts.
struct SignCase {
    std::string text, plain, html;
};

TEST(StandardSigns, EverySignInItsPlace) {
    const SignCase cases[] = {
        {"As=1,256mm" + sup2, "As=1,256mm²", "As=1,256mm<sup>2</sup>"},
        {"γ=18kN/m" + sup3, "γ=18kN/m³", "γ=18kN/m<sup>3</sup>"},
        {"实配钢筋为：" + bar + "12@150", "实配钢筋为：Φ12@150", "实配钢筋为：Φ12@150"},
        {"×10" + supMinus3 + "=", "×10⁻³=", "×10<sup>−3</sup>="},
        {"-50>×10" + supMinus5 + ")]}", "-50>×10⁻⁵)]}", "-50&gt;×10<sup>−5</sup>)]}"},
        {"M=12×10" + sup6, "M=12×10⁶", "M=12×10<sup>6</sup>"},
        {"σsk=1×10" + sup6Stress, "σsk=1×10⁶", "σsk=1×10<sup>6</sup>"},
        {"i=2.5 " + sup6Stiffness, "i=2.5 ⁶", "i=2.5 <sup>6</sup>"},
        {"i=(I/A)" + halfPower, "i=(I/A)^0.5", "i=(I/A)<sup>1/2</sup>"},
        {"N =α" + sub1 + "fc b χ", "N =α₁fc b χ", "N =α<sub>1</sub>fc b χ"},
        // Text without signs, other private-use code points and broken bytes pass unchanged.
        {"", "", ""},
        {"\uE002\xEE\x80", "\uE002\xEE\x80", "\uE002\xEE\x80"},
        {"a<b & \"c\"", "a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
    };
    for (const SignCase& c : cases) {
        EXPECT_EQ(plainSigns(c.text), c.plain) << c.text;
        EXPECT_EQ(htmlSigns(c.text), c.html) << c.text;
    }
}

TEST(StandardSigns, TheTableHoldsTheTenSignsAndNoPrivateUseOutput) {
    const std::string signs[] = {sup2, sup3,       bar,           supMinus3, supMinus5,
                                 sup6, sup6Stress, sup6Stiffness, halfPower, sub1};
    EXPECT_EQ(signTable().size(), std::size(signs));
    for (const std::string& s : signs) {
        const std::string plain = plainSigns(s);
        EXPECT_NE(plain, s);
        EXPECT_FALSE(hasPrivateUse(plain + htmlSigns(s))) << s;
    }
}

TEST(StandardSigns, RichRunsRaiseAndLowerTheSigns) {
    const auto runs = richRuns("mm" + sup2 + " α" + sub1 + "fc " + bar + "12");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "mm");
    EXPECT_EQ(runs[1].text, "2");
    EXPECT_EQ(runs[1].script, Script::Super);
    EXPECT_EQ(runs[2].text, " α");
    EXPECT_EQ(runs[3].text, "1");
    EXPECT_EQ(runs[3].script, Script::Sub);
    EXPECT_EQ(runs[4].text, "fc Φ12"); // the bar's stand-in is a normal run
    EXPECT_EQ(runs[4].script, Script::Normal);
}

const BookHeader header{"某住宅楼地下室", "外墙WQ1", "张工", "李工", "2026-12-26"};

std::unique_ptr<Page> calculated(const char* form) {
    auto page = createPage(form);
    EXPECT_FALSE(runAction(*page, "Command1"));
    return page;
}

TEST(Book, AReportPageGivesItsReportLinesDrawingAndHeader) {
    const auto page = calculated("Form1");
    const Book book = makeBook(*page, header);
    EXPECT_EQ(book.caption, page->caption());
    EXPECT_EQ(book.program, "岱墨 第四版 4.0");
    EXPECT_NE(book.edition.find("2002"), std::string::npos);
    // The drawings the page shows (Picture2, hidden, is a blank panel).
    EXPECT_EQ(book.drawings, (std::vector<std::string>{"form1_below.svg", "form1_above.svg"}));
    std::vector<std::string> lines = reportLines(page->find("Text20")->text());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    ASSERT_FALSE(lines.empty());
    // The report, then the verdict the page shows beside it, as the page labels it.
    ASSERT_GT(book.lines.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(book.lines.begin(), book.lines.begin() + lines.size()),
              lines);
    EXPECT_EQ(book.lines.back(), "    配筋率ρ=0.67%  裂缝宽度ω=0.0377mm满足要求");
}

TEST(Book, EveryCrackVerdictOfThePageIsInTheBook) {
    // Form2's defaults fail the second storey's crack check.
    for (const char* form : {"Form1", "Form2", "Form3", "Form17"}) {
        SCOPED_TRACE(form);
        const auto page = calculated(form);
        const Book book = makeBook(*page, header);
        int verdicts = 0;
        for (const auto& c : page->controls())
            if (c->kind() == Kind::Text && c->visible() &&
                (c->text() == "满足要求" || c->text() == "不满足要求"))
                ++verdicts;
        ASSERT_GT(verdicts, 0);
        const auto at = std::find(book.lines.begin(), book.lines.end(), "验算结论：");
        ASSERT_NE(at, book.lines.end());
        int inBook = 0;
        for (auto it = at; it != book.lines.end(); ++it)
            for (std::size_t p = it->find("满足要求"); p != std::string::npos;
                 p = it->find("满足要求", p + 1))
                ++inBook;
        EXPECT_EQ(inBook, verdicts);
    }
    const Book form2 = makeBook(*calculated("Form2"), header);
    EXPECT_EQ(form2.lines.back(), "    配筋率ρ2=0.48%  裂缝宽度ω2=0.22mm；不满足要求");
}

TEST(Book, APageWithoutReportGivesInputsAndResultsWithCaptionAndUnit) {
    const auto page = calculated("Form19");
    const Book book = makeBook(*page, header);
    const std::vector<std::string> expected = {"输入数据：", "  原条件", "    原宽度b=200mm",
                                               "    原高度h=500mm"};
    ASSERT_GE(book.lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(book.lines.begin(), book.lines.begin() + 4), expected);
    EXPECT_EQ(book.lines.back(), "    设计弯矩M=" + page->find("Text11")->text() +
                                     "kN.m  换算后配筋面积As2=" + page->find("Text10")->text() +
                                     "mm" + sup2 + "  配筋率ρ=" + page->find("Text12")->text() +
                                     "%");
    EXPECT_TRUE(book.drawings.empty());
    for (const std::string& line : book.lines) EXPECT_EQ(line.find("Text"), std::string::npos);
}

TEST(Book, BeforeACalculationNoFieldNameNorEmptyResultIsListed) {
    for (const char* form : {"Form9", "Form10", "Form12", "Form19", "Form1"}) {
        SCOPED_TRACE(form);
        const auto page = createPage(form);
        const Book book = makeBook(*page, header);
        ASSERT_FALSE(book.lines.empty());
        for (const std::string& line : book.lines) {
            EXPECT_EQ(line.find("Text"), std::string::npos) << line;
            EXPECT_EQ(line, line.substr(0, line.find("计算结果"))) << line;
        }
    }
}

TEST(Book, TheHeaderNamesTheEditionTheResultsWereComputedBy) {
    // Computed by 2002, then switched: computed again, and so named.
    for (const char* form : {"Form18", "Form2"}) {
        SCOPED_TRACE(form);
        auto page = calculated(form);
        if (!page->hasCurrentEdition()) continue;
        page->setEdition(Edition::Current);
        const Book book = makeBook(*page, header);
        EXPECT_NE(book.edition.find("现行"), std::string::npos);
        EXPECT_EQ(page->resultsEdition(), Edition::Current);
        page->setEdition(Edition::Code2002);
        EXPECT_NE(makeBook(*page, header).edition.find("2002"), std::string::npos);
    }
}

TEST(Book, AnEmptyDateIsToday) {
    EXPECT_EQ(datedHeader(header).date, header.date);
    const std::string today = datedHeader({}).date;
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today[4], '-');
    EXPECT_EQ(today[7], '-');
}

TEST(Book, TheEditionIsTheOneThePageComputesBy) {
    auto page = createPage("Form1");
    page->setEdition(Edition::Current);
    // A page without a current edition computes, and is booked, by 2002.
    const std::string expected = page->hasCurrentEdition() ? "现行" : "2002";
    EXPECT_NE(makeBook(*page, header).edition.find(expected), std::string::npos);
}

TEST(Book, TextAndHtmlCarryHeaderAndMappedReport) {
    const auto page = calculated("Form1");
    const Book book = makeBook(*page, header);
    const std::string text = bookText(book);
    const std::string html = bookHtml(book, [](const std::string& name) {
        return name == "form1_above.svg" ? std::string("<svg/>") : std::string();
    });
    for (const std::string& field : {header.project, header.member, header.designer, header.checker,
                                     header.date, book.program}) {
        EXPECT_NE(text.find(field), std::string::npos) << field;
        EXPECT_NE(html.find(field), std::string::npos) << field;
    }
    for (const std::string& line : book.lines) {
        EXPECT_NE(text.find(plainSigns(line) + "\r\n"), std::string::npos) << line;
        EXPECT_NE(html.find(htmlSigns(line)), std::string::npos) << line;
    }
    EXPECT_TRUE(hasPrivateUse(page->find("Text20")->text()));
    EXPECT_FALSE(hasPrivateUse(text + html));
    EXPECT_NE(html.find("<sup>3</sup>"), std::string::npos); // kN/m³ of the soil
    // The drawing is inline: "<svg/>" in base64.
    EXPECT_NE(html.find("data:image/svg+xml;base64,PHN2Zy8+"), std::string::npos);
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExportTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("daimo-book-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ExportTest, TextAndHtmlByExtension) {
    const auto page = calculated("Form1");
    const Book book = makeBook(*page, header);
    for (const char* name : {"book.txt", "book.HTML"}) {
        EXPECT_FALSE(exportBook(*page, header, (dir / name).string())) << name;
    }
    EXPECT_EQ(readFile(dir / "book.txt"), bookText(book));
    EXPECT_EQ(readFile(dir / "book.HTML").rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"book.HTML", "book.txt"})); // no leftovers
}

TEST_F(ExportTest, RefusalsSayWhyAndLeaveNothingBehind) {
    const auto page = calculated("Form1");
    std::ofstream(dir / "kept.txt") << "earlier";
    const struct {
        std::filesystem::path path;
        const char* says;
    } cases[] = {
        {dir / "book.doc", ".doc"},
        {dir / "book", "（可用"},
        {dir / "missing" / "book.txt", "没有这个文件或文件夹"},
        {dir, "不支持"}, // a folder has no extension
    };
    for (const auto& c : cases) {
        const auto error = exportBook(*page, header, c.path.string());
        ASSERT_TRUE(error) << c.path;
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(readFile(dir / "kept.txt"), "earlier");
}

// Every page's book, calculated with its defaults, in every format (DAIMO_KEEP_BOOK=DIR keeps
// them to look at).
TEST_F(ExportTest, EveryPageInEveryFormat) {
    const char* keep = std::getenv("DAIMO_KEEP_BOOK");
    for (const PageInfo& info : pageTable()) {
        auto page = createPage(info.form);
        if (page->find("Command1")) runAction(*page, "Command1");
        for (const char* ext : {".txt", ".html", ".pdf", ".odt"}) {
#if !DAIMO_WITH_QT
            if (ext == std::string(".pdf") || ext == std::string(".odt")) continue;
#endif
            const std::filesystem::path path = dir / (std::string(info.form) + ext);
            const auto error = exportBook(*page, header, path.string());
            EXPECT_FALSE(error) << info.form << ext << ": " << *error;
            if (keep)
                std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// As daimo-cli does it: no application object yet, so the writer makes its own offscreen one.
TEST_F(ExportTest, PdfAndOdtWithoutAnApplication) {
    const auto page = calculated("Form1");
    for (const char* name : {"book.pdf", "book.odt"}) {
        const auto error = exportBook(*page, header, (dir / name).string());
#if DAIMO_WITH_QT
        EXPECT_FALSE(error) << *error;
        EXPECT_GT(std::filesystem::file_size(dir / name), 1000u) << name;
#else
        ASSERT_TRUE(error) << name;
        EXPECT_NE(error->find("未带Qt"), std::string::npos) << *error;
#endif
    }
}

} // namespace
} // namespace daimo::project
