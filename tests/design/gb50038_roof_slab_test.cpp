// GB 50038-2005 roof slab: strengths under blast loading, the load combination, ρmin.
#include "design/gb50038/roof_slab.h"

#include <gtest/gtest.h>

namespace daimo::gb50038 {
namespace {

TEST(DynamicStrength, WorkedValues) {
    struct Case {
        const char* what;
        double gammad, f, fd;
    };
    const Case cases[] = {
        {"4.2.3 concrete C30, γd 1.5", 1.5, 14.3, 21.45},
        {"4.2.3 HRB335, γd 1.2", 1.2, 300, 360},
        {"4.2.3 γd 1 keeps f", 1.0, 9.6, 9.6},
    };
    for (const Case& c : cases) EXPECT_NEAR(dynamicStrength(c.gammad, c.f), c.fd, 1e-12) << c.what;
}

TEST(BlastLoadCombination, WorkedValues) {
    struct Case {
        const char* what;
        double g, qe, q;
    };
    const Case cases[] = {
        {"4.10.2-1: 1.2×4.5 + 1.0×55", 4.5, 55, 60.4},
        {"4.10.2-1: dead load only", 10, 0, 12},
        {"4.10.2-1: blast load only", 0, 35, 35},
    };
    for (const Case& c : cases) EXPECT_NEAR(blastLoadCombination(c.g, c.qe), c.q, 1e-12) << c.what;
}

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
