// The surcharge's quasi-permanent factor ψq (GB 50009-2012 3.2.10) on the three wall pages:
// an input of the current edition only, refused outside 0…1.
#include "support/page_fixture.h"

#include <string>
#include <vector>

namespace {

using daimo::Edition;
using daimo::test::pageAfter;
using daimo::test::textOf;

struct PsiQField {
    const char* form;
    const char* field; // ψq
    const char* label; // its caption
    std::vector<std::string>
        fieldsAs2002; // what a value forced into the hidden field must not change
    std::vector<std::string> outOfRange;
};

const std::vector<PsiQField>& wallPages() {
    static const std::vector<PsiQField> pages = {
        {"Form1", "Text23", "Label15", {"Text20", "Text19"}, {"1.01", "-0.1", "5"}},
        {"Form2", "Text39", "Label8", {"Text33"}, {"1.01", "-0.1"}},
        {"Form3", "Text42", "Label27", {"Text33"}, {"1.01", "-0.1"}},
    };
    return pages;
}

// Outside 0…1 it is no quasi-permanent factor: a critical message, every control as it was.
TEST(WallPsiQ, OutsideZeroToOneCannotProceed) {
    for (const PsiQField& p : wallPages()) {
        SCOPED_TRACE(p.form);
        auto page = pageAfter(p.form, {"Command1"}, Edition::Current);
        for (const std::string& typed : p.outOfRange) {
            SCOPED_TRACE(typed);
            ASSERT_FALSE(daimo::runAction(*page, std::string(p.field) + "=" + typed));
            daimo::test::expectRefusedOn(*page, "Command1", "地面堆载准永久值系数ψq应在0～1之间",
                                         "准永久值系数输入有误");
        }
    }
}

// The field and its caption are on the current page only; the 2002 page neither has nor
// reads them.
TEST(WallPsiQ, OnTheCurrentPageOnly) {
    for (const PsiQField& p : wallPages()) {
        SCOPED_TRACE(p.form);
        auto page = pageAfter(p.form, {}, Edition::Current);
        ASSERT_NE(page->find(p.field), nullptr);
        EXPECT_TRUE(page->find(p.field)->visible());
        EXPECT_EQ(page->find(p.label)->caption(), "地面堆载准永久值系数ψq=");
        EXPECT_EQ(textOf(*page, p.field), "0.5");
        page->setEdition(Edition::Code2002);
        EXPECT_EQ(page->find(p.field), nullptr);
        EXPECT_EQ(page->find(p.label), nullptr);
        EXPECT_NE(daimo::runAction(*page, std::string(p.field) + "=0.4"), std::nullopt);
        for (const auto& c : page->controls())
            if (c->name() == p.field || c->name() == p.label) {
                EXPECT_FALSE(c->visible()) << c->name();
                if (c->name() == p.field) c->setText("7"); // read by the current edition only
            }
        ASSERT_FALSE(daimo::runAction(*page, "Command1"));
        const auto old = pageAfter(p.form, {"Command1"});
        for (const std::string& f : p.fieldsAs2002)
            EXPECT_EQ(textOf(*page, f), textOf(*old, f)) << f;
    }
}

} // namespace
