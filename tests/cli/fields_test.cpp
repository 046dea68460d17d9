// Readable names of the fields: one table per page, every field in it, each alias once; and
// daimo-cli and batch files that take an alias where they take the control's name.
#include "app/menu.h"
#include "cli/cli.h"
#include "cli/fields.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace daimo {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome cli(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

bool isField(const Control& c) {
    if (c.kind() == Kind::List) return true;
    return c.kind() == Kind::Text && !static_cast<const TextBox&>(c).multiLine();
}

TEST(Fields, EveryPageHasEveryFieldOnceWithAnAliasOfItsOwn) {
    for (const PageInfo& p : pageTable()) {
        SCOPED_TRACE(p.form);
        const std::vector<Field>& fields = pageFields(p.form);
        std::set<std::string> named, aliases, controls;
        for (const Edition edition : {Edition::Code2002, Edition::Current}) {
            auto page = createPage(p.form);
            page->setEdition(edition);
            for (const auto& c : page->controls()) {
                controls.insert(c->name());
                if (page->onPage(*c) && isField(*c)) named.insert(c->name());
            }
        }
        std::set<std::string> listed;
        for (const Field& f : fields) {
            SCOPED_TRACE(f.name);
            EXPECT_TRUE(named.count(f.name)) << "no such field";
            EXPECT_TRUE(listed.insert(f.name).second) << "listed twice";
            EXPECT_NE(std::string(f.alias), "");
            EXPECT_TRUE(aliases.insert(f.alias).second) << "alias twice: " << f.alias;
            EXPECT_FALSE(controls.count(f.alias)) << "an alias that is a control's name";
            EXPECT_NE(std::string(f.caption), "");
            EXPECT_EQ(controlName(p.form, f.alias), f.name);
        }
        EXPECT_EQ(listed, named);
    }
}

TEST(Fields, ListedByTheCommandLine) {
    const Outcome r = cli({"--fields", "Form18"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Text6\tM\t设计弯距M\tkN.m\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Text8\tAs\tAs\tmm²\n"), std::string::npos) << r.out;
    EXPECT_EQ(cli({"--fields", "Form11"}).status, 2);
    EXPECT_EQ(cli({"--fields"}).status, 2);
}

// An alias does what the control's own name does, in every kind of action and in batch
// headers; the numbered names still work.
TEST(Fields, AliasesActAsTheControlsTheyName) {
    const std::vector<std::string> byName = {"Form18",     "Option2",        "Text1=250",
                                             "Text17=600", "type:Text2=800", "leave:Text2",
                                             "Text6=300",  "Command1"};
    const std::vector<std::string> byAlias = {"Form18",     "Option2", "b=250", "bf=600",
                                              "type:h=800", "leave:h", "M=300", "Command1"};
    const Outcome named = cli(byName), aliased = cli(byAlias);
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(aliased.status, 0) << aliased.err;
    EXPECT_EQ(aliased.out, named.out);
    EXPECT_EQ(cli({"Form18", "choose:seismicGrade=三"}).status, 0);
    EXPECT_EQ(cli({"Form18", "Mx=1"}).status, 2); // no such alias

    const Outcome batchNamed = cli({"--batch", "-", "Form18"}, "Text1,Text6\n250,300\n");
    const Outcome batchAliased = cli({"--batch", "-", "Form18"}, "b,M\n250,300\n");
    ASSERT_EQ(batchNamed.status, 0) << batchNamed.err;
    EXPECT_EQ(batchAliased.status, 0) << batchAliased.err;
    // The same rows under the headers as written.
    EXPECT_EQ(batchAliased.out.substr(batchAliased.out.find('\n')),
              batchNamed.out.substr(batchNamed.out.find('\n')));
    EXPECT_EQ(batchAliased.out.substr(0, 7), "\xEF\xBB\xBF"
                                             "b,M,");
}

// The doubly reinforced section's results: M1 = M − fy′·As′·(ho − as′) is what the compression
// zone of the concrete carries, and As is an area.
TEST(Fields, DoublyReinforcedResultsNameWhatTheyShow) {
    std::string m1, asUnit;
    for (const Field& f : pageFields("Form20")) {
        if (std::string(f.name) == "Text10") m1 = f.caption;
        if (std::string(f.name) == "Text11") asUnit = f.unit;
    }
    EXPECT_EQ(m1, "受压区混凝土分担弯矩M1");
    EXPECT_EQ(asUnit, "mm²");
}

} // namespace
} // namespace daimo
