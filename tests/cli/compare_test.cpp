// daimo-cli --compare: the same actions under the 2002 and the current codes, every result
// field side by side with its ratio and the clauses that make it differ.
#include "cli/cli.h"
#include "project/edition_compare.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace daimo {
namespace {

using nlohmann::json;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

json compare(const std::vector<std::string>& pageAndActions) {
    std::vector<std::string> args = {"--compare", "--json"};
    args.insert(args.end(), pageAndActions.begin(), pageAndActions.end());
    const Outcome o = cli(args);
    EXPECT_EQ(o.status, 0) << o.err;
    return json::parse(o.out);
}

const json& field(const json& c, const std::string& name) {
    for (const json& f : c["fields"])
        if (f["name"] == name) return f;
    static const json none;
    ADD_FAILURE() << name;
    return none;
}

bool mentions(const json& f, const std::string& text) {
    for (const json& c : f["changes"])
        if (c.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// Form14 with only the two slabs holding the basement down: W = 25×(0.15 + 0.90) = 26.25
// kN/m², Fw = 10×2.5 = 25 kN/m², W/Fw = 1.05 exactly. The weights are the same in both
// editions; the 2002 check (W/Fw > 1.05) fails, GB 50007-2011 5.4.3 (Gk/Nw,k ≥ 1.05) passes.
TEST(Compare, Form14AtExactly105OnlyTheVerdictDiffers) {
    const json c =
        compare({"Form14", "Text1=-1.000", "Text2=-1.000", "Text3=-3.500", "Text10=-1.000",
                 "Text4=150", "Text5=900", "Text9=0", "Text15=0", "Text16=0", "Command1"});
    EXPECT_TRUE(c["comparable"]);
    for (const char* name : {"Text17", "Text18"}) {
        EXPECT_FALSE(field(c, name)["differs"]) << name;
        EXPECT_EQ(field(c, name)["ratio"], 1.0) << name;
    }
    EXPECT_EQ(field(c, "Text17")["2002"], "25.00");
    EXPECT_EQ(field(c, "Text18")["current"], "26.25");
    const json& verdict = field(c, "Text19");
    EXPECT_EQ(verdict["2002"], "不满足要求");
    EXPECT_EQ(verdict["current"], "满足要求");
    EXPECT_TRUE(verdict["differs"]);
    EXPECT_TRUE(verdict["ratio"].is_null());
    EXPECT_TRUE(mentions(verdict, "GB 50007-2011 5.4.3"));
}

// Form1 defaults: earth and water 1.35 → 1.3 and the surcharge 1.35 → 1.5 (GB 55001-2021
// 3.1.13). From the report's moments m1 = 7.81 (surcharge), m2 + m3 + m4 = 37.83 kN·m, the
// support moment 0.8×1.35×45.64 = 49.29 against 0.8×(1.3×37.83 + 1.5×7.81) = 48.72 kN·m; with
// h0 300, C30 (fc 14.3), fy 300: x = h0 − √(h0² − 2M/(fc·b)), As = fc·b·x/fy gives 558.59 and
// 551.93 mm², ratio 0.98808. The bars provided are inputs: the same in both.
TEST(Compare, Form1DefaultsTheLoadFactorsMoveTheSteel) {
    const json c = compare({"Form1", "Command1"});
    const json& as = field(c, "Text14");
    EXPECT_EQ(as["label"], "计算配筋面积As=");
    EXPECT_EQ(as["2002"], "558.5652");
    EXPECT_EQ(as["current"], "551.9122");
    EXPECT_NEAR(as["ratio"].get<double>(), 0.98808, 0.0002);
    EXPECT_TRUE(mentions(as, "γG 1.35 → 1.3"));
    EXPECT_TRUE(mentions(as, "GB 55001-2021 3.1.13"));
    EXPECT_FALSE(field(c, "Text17")["differs"]);
    const json& width = field(c, "Text19");
    EXPECT_TRUE(width["differs"]);
    EXPECT_LT(width["ratio"].get<double>(), 1.0);
    EXPECT_TRUE(mentions(width, "αcr 2.1 → 1.9"));
    EXPECT_FALSE(mentions(as, "αcr"));
}

// An input only the current edition has (Form1 ψq) is skipped on the 2002 page, and said.
TEST(Compare, AnInputOfOneEditionIsSkippedInTheOther) {
    const json c = compare({"Form1", "Text23=0", "Command1"});
    EXPECT_EQ(c["runs"]["2002"]["skipped"], json::array({"Text23=0"}));
    EXPECT_TRUE(c["runs"]["current"]["skipped"].empty());
    // ψq 0: the crack-width moment leaves the surcharge out, so ω falls further.
    const json base = compare({"Form1", "Command1"});
    EXPECT_LT(field(c, "Text19")["ratio"].get<double>(),
              field(base, "Text19")["ratio"].get<double>());
}

TEST(Compare, APageWithoutACurrentEditionSaysSo) {
    const json c = compare({"Form15", "Command1"});
    EXPECT_FALSE(c["comparable"]);
    EXPECT_NE(c["notice"].get<std::string>().find("尚无现行规范版本"), std::string::npos);
    EXPECT_FALSE(c.contains("fields"));
    const Outcome text = cli({"--compare", "Form15"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("无两版对比"), std::string::npos);
}

TEST(Compare, EveryCurrentPageHasItsTableAndRuns) {
    for (const char* form :
         {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10",
          "Form12", "Form13", "Form14", "Form18", "Form19", "Form20"}) {
        auto result = project::compareInputs(form, {});
        ASSERT_TRUE(std::holds_alternative<project::Comparison>(result)) << form;
        const auto& c = std::get<project::Comparison>(result);
        EXPECT_TRUE(c.comparable) << form;
        EXPECT_FALSE(c.runCurrent.report.empty() && c.fields.empty()) << form;
        for (const auto& f : c.fields) EXPECT_FALSE(f.changes.empty()) << form << " " << f.name;
    }
}

TEST(Compare, ErrorsAndRefusals) {
    // An unknown control is an error of the command, as in a plain run.
    Outcome o = cli({"--compare", "Form1", "Text999=1"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("Text999"), std::string::npos);
    o = cli({"--compare", "--edition", "current", "Form1"});
    EXPECT_EQ(o.status, 2);
    o = cli({"--compare", "FormX"});
    EXPECT_EQ(o.status, 2);
    // A run that cannot proceed (ψq outside 0…1) is refused in the current edition only.
    o = cli({"--compare", "--json", "Form1", "Text23=2", "Command1"});
    EXPECT_EQ(o.status, 1);
    const json c = json::parse(o.out);
    EXPECT_FALSE(c["runs"]["2002"]["refused"]);
    EXPECT_TRUE(c["runs"]["current"]["refused"]);
    EXPECT_NE(o.err.find("ψq"), std::string::npos);
}

TEST(Compare, ResultNumbers) {
    EXPECT_EQ(project::resultNumber("1,307"), 1307.0);
    EXPECT_EQ(project::resultNumber(".5"), 0.5);
    EXPECT_EQ(project::resultNumber("-12.25"), -12.25);
    EXPECT_FALSE(project::resultNumber("满足要求"));
    EXPECT_FALSE(project::resultNumber(""));
    EXPECT_FALSE(project::resultNumber("1,,3"));
    EXPECT_FALSE(project::resultNumber("12mm"));
    EXPECT_FALSE(project::resultNumber("nan"));
}

TEST(Compare, TheBookInText) {
    char dir[] = "/tmp/daimo-compare-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string path = std::string(dir) + "/form1.txt";
    const Outcome o = cli({"--compare", "--export", path, "Form1", "Command1"});
    ASSERT_EQ(o.status, 0) << o.err;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string book = text.str();
    EXPECT_NE(book.find("两版对比"), std::string::npos);
    EXPECT_NE(book.find("558.5652"), std::string::npos);
    EXPECT_NE(book.find("551.9122"), std::string::npos);
    EXPECT_NE(book.find("0.988"), std::string::npos);
    EXPECT_NE(book.find("【现行规范计算书】"), std::string::npos);
    std::remove(path.c_str());
    rmdir(dir);
}

} // namespace
} // namespace daimo
