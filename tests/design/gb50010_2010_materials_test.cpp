#include "design/gb50010_2010/materials.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2010 {
namespace {

// Tables 4.1.3, 4.1.4, 4.2.2, 4.2.3, 4.2.5 of GB 50010-2010 (2015 edition).
TEST(Gb50010_2010Materials, TableRows) {
    const auto c30 = concreteTable(30);
    ASSERT_TRUE(c30);
    EXPECT_DOUBLE_EQ(c30->fc, 14.3);
    EXPECT_DOUBLE_EQ(c30->ft, 1.43);
    EXPECT_DOUBLE_EQ(c30->ftk, 2.01);
    const auto c80 = concreteTable(80);
    ASSERT_TRUE(c80);
    EXPECT_DOUBLE_EQ(c80->alpha1, 0.94);
    EXPECT_DOUBLE_EQ(c80->beta1, 0.74);
    EXPECT_FALSE(concreteTable(32));
    EXPECT_FALSE(concreteTable(85));

    const struct {
        const char* grade;
        double fy, fyc, es;
    } steels[] = {
        {"HPB300", 270, 270, 2.1e5},
        {"HRB335", 300, 300, 2.0e5},
        {"HRB400", 360, 360, 2.0e5},
        {"HRB500", 435, 410, 2.0e5},
    };
    for (const auto& s : steels) {
        SCOPED_TRACE(s.grade);
        const auto row = steelTable(s.grade);
        ASSERT_TRUE(row);
        EXPECT_DOUBLE_EQ(row->fy, s.fy);
        EXPECT_DOUBLE_EQ(row->fyc, s.fyc);
        EXPECT_DOUBLE_EQ(row->es, s.es);
    }
    EXPECT_FALSE(steelTable("HPB235")); // no longer in the code
}

// 6.2.7-1 with 6.2.1-5. HRB400, C30: 0.8/(1 + 360/(2e5·0.0033)) = 0.8/1.545454 = 0.5176;
// HRB500, C30: 0.8/(1 + 435/660) = 0.4822; HPB300: 0.8/(1 + 270/693) = 0.5757;
// HRB400, C80: εcu = 0.0033 − 30e-5 = 0.0030, 0.74/(1 + 360/600) = 0.4625.
TEST(Gb50010_2010Materials, LimitCompressionRatio) {
    const struct {
        double beta1, fy, es, fcuk, xib;
    } cases[] = {
        {0.8, 360, 2.0e5, 30, 0.517647},
        {0.8, 435, 2.0e5, 30, 0.482192},
        {0.8, 270, 2.1e5, 30, 0.575701},
        {0.74, 360, 2.0e5, 80, 0.4625},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(limitCompressionRatio(c.beta1, c.fy, c.fcuk, c.es), c.xib, 5e-6) << c.fy;
}

} // namespace
} // namespace daimo::gb50010_2010
