// Air-defence partition wall: inputs the calculation cannot go on with leave the page as it was.
#include "support/page_fixture.h"

namespace {

using daimo::test::Refusal;

class Form15Blocked : public ::testing::TestWithParam<Refusal> {};

TEST_P(Form15Blocked, PageUnchanged) {
    daimo::test::expectRefusedAfterARun("Form15", GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form15Blocked,
                         ::testing::Values(Refusal{"axialForce0", {"Text5=0"}},
                                           Refusal{"wall0", {"Text1=0"}},
                                           Refusal{"effectiveDepth0", {"Text1=25"}},
                                           Refusal{"effectiveDepthEqualsA", {"Text1=50"}},
                                           Refusal{"gradeNotInTable", {"Text4=33"}},
                                           Refusal{"steelNoItem", {"Combo1=HRB500"}}),
                         daimo::test::refusalName);

} // namespace
