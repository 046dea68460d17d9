// GB 50038-2005 roof slab: ρmin of a member in bending.
#include "design/gb50038/roof_slab.h"

#include <gtest/gtest.h>

namespace daimo::gb50038 {
namespace {

TEST(MinimumBendingRatio, Bands) {
    struct Case {
        const char* what;
        double grade, rho;
    };
    const Case cases[] = {
        {"4.11.7 C20", 20, 0.25},
        {"4.11.7 C35", 35, 0.25},
        {"4.11.7 C40 starts 0.30", 40, 0.30},
        {"4.11.7 C55", 55, 0.30},
        {"4.11.7 C60 starts 0.35", 60, 0.35},
        {"4.11.7 C80", 80, 0.35},
    };
    for (const Case& c : cases) EXPECT_EQ(minimumBendingRatio(c.grade), c.rho) << c.what;
}

} // namespace
} // namespace daimo::gb50038
