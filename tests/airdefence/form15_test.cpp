// Air-defence partition wall: inputs the calculation cannot go on with leave the page as it was.
#include "unchanged.h"

namespace {

using airdefence_test::Blocked;

class Form15Blocked : public ::testing::TestWithParam<Blocked> {};

TEST_P(Form15Blocked, PageUnchanged) {
    airdefence_test::expectUnchanged("Form15", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Inputs, Form15Blocked,
                         ::testing::Values(Blocked{"axialForce0", {"Text5=0"}},
                                           Blocked{"wall0", {"Text1=0"}},
                                           Blocked{"effectiveDepth0", {"Text1=25"}},
                                           Blocked{"effectiveDepthEqualsA", {"Text1=50"}},
                                           Blocked{"gradeNotInTable", {"Text4=33"}},
                                           Blocked{"steelNoItem", {"Combo1=HRB500"}}),
                         airdefence_test::blockedName);

} // namespace
