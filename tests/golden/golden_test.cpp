// Worked cases as data: each tests/golden/*.json holds an array of cases
// {"name", "page", "actions": [...], "fields": {NAME: text}, "report": {"LINE": text},
//  "reportBox": NAME (default: the page's only multi-line box), "reportLines": N,
//  "messages": [{"text", "title", "icon"}], "controls": {NAME: {property: value}},
//  "edition": "2002" | "current" (default 2002)}
// run through the same action driver as daimo-cli.
#include "app/driver.h"
#include "app/edition.h"
#include "app/menu.h"
#include "app/report.h"
#include "cli/cli.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

namespace {

using nlohmann::json;

struct GoldenCase {
    std::string file;
    json data;
    std::string testName; // the file and the case's name, unique within the run
};

// What a failing case's parameter prints: its file and name, not its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.file << ": " << c.data.value("name", "case");
}

std::vector<GoldenCase> loadCases() {
    std::vector<GoldenCase> cases;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(DAIMO_GOLDEN_DIR))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        std::ifstream in(p);
        json all = json::parse(in);
        for (const json& c : all) cases.push_back({p.filename().string(), c, ""});
    }
    // Names from the file and the case, so a case keeps its name when others are added; a
    // repeated name gets the number of its repetition.
    std::map<std::string, int> seen;
    for (GoldenCase& c : cases) {
        std::string n = c.file.substr(0, c.file.rfind('.')) + "_" + c.data.value("name", "case");
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        const int repeat = seen[n]++;
        c.testName = repeat ? n + "_" + std::to_string(repeat + 1) : n;
    }
    return cases;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, Case) {
    const json& c = GetParam().data;
    auto page = daimo::createPage(c.at("page").get<std::string>());
    ASSERT_TRUE(page) << "no page " << c.at("page");
    const auto edition = daimo::parseEdition(c.value("edition", "2002"));
    ASSERT_TRUE(edition) << "unknown edition " << c.value("edition", "");
    page->setEdition(*edition);
    const json none = json::object();
    const json actions = c.value("actions", json::array());
    const json fields = c.value("fields", none);
    const json expectControls = c.value("controls", none);
    const json lines = c.value("report", none);
    for (const json& a : actions) {
        auto error = daimo::runAction(*page, a.get<std::string>());
        ASSERT_FALSE(error) << *error;
    }
    json shown = daimo::pageJson(*page);
    const json& controls = shown.at("controls");
    for (const auto& [name, text] : fields.items()) {
        ASSERT_TRUE(controls.contains(name)) << name;
        EXPECT_EQ(controls.at(name).at("text"), text) << name;
    }
    for (const auto& [name, props] : expectControls.items()) {
        ASSERT_TRUE(controls.contains(name)) << name;
        for (const auto& [prop, value] : props.items())
            EXPECT_EQ(controls.at(name).at(prop), value) << name << "." << prop;
    }
    if (c.contains("report") || c.contains("reportLines")) {
        std::string boxName = c.value("reportBox", "");
        if (boxName.empty())
            for (const auto& ctl : page->controls())
                if (ctl->kind() == daimo::Kind::Text &&
                    static_cast<const daimo::TextBox&>(*ctl).multiLine())
                    boxName = ctl->name();
        const daimo::Control* box = page->find(boxName);
        ASSERT_TRUE(box) << "no report box";
        const std::string& report = box->text();
        if (c.contains("reportLines")) {
            EXPECT_EQ(static_cast<int>(daimo::reportLines(report).size()),
                      c.at("reportLines").get<int>());
            if (!report.empty()) {
                EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
            }
        }
        for (const auto& [line, text] : lines.items())
            EXPECT_EQ(daimo::reportLine(report, std::stoi(line)), text.get<std::string>())
                << "report line " << line;
    }
    if (c.contains("messages")) {
        EXPECT_EQ(shown.at("messages"), c.at("messages"));
    }
}

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    return info.param.testName;
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(loadCases()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

} // namespace
