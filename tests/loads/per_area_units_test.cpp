// Loads per square metre of the wall or slab are captioned kN/m² on the page, as their reports
// write them (Form14's buoyancy and resistance, Form15's air-defence load).
#include "support/page_fixture.h"

#include <functional>

namespace {

std::string captionsOf(const daimo::Page& page) {
    std::string captions;
    std::function<void(const daimo::Node&)> walk = [&](const daimo::Node& n) {
        if (n.type == daimo::Node::Literal) captions += n.literal + "|";
        for (const daimo::Node& child : n.children) walk(child);
    };
    walk(page.layout());
    return captions;
}

struct Case {
    const char* form;
    const char* caption; // the captions around the fields, separated by |
};

class PerAreaUnits : public ::testing::TestWithParam<Case> {};

TEST_P(PerAreaUnits, CaptionedPerSquareMetre) {
    auto page = daimo::test::pageAfter(GetParam().form, {});
    ASSERT_TRUE(page);
    const std::string captions = captionsOf(*page);
    EXPECT_NE(captions.find(GetParam().caption), std::string::npos) << captions;
}

INSTANTIATE_TEST_SUITE_P(Pages, PerAreaUnits,
                         ::testing::Values(Case{"Form14",
                                                "水浮力=|kN/m\uE010，|抗浮力=|kN/m\uE010|"},
                                           Case{"Form15", "人防荷载q=|kN/m\uE010|"}));

} // namespace
