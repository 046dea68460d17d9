#include "design/gb50010_2002/materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace daimo::gb50010_2002 {
namespace {

TEST(ConcreteTable, WorkedValues) {
    struct Case {
        double grade;
        double ConcreteProps::*field;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {50, &ConcreteProps::ftk, 2.64, "C50 ftk"},
        {70, &ConcreteProps::betac, 0.8667, "C70 betac"},
        {45, &ConcreteProps::ec, 33500, "C45 Ec (full value)"},
        {15, &ConcreteProps::fc, 7.2, "C15 fc"},
        {15, &ConcreteProps::betac, 0.0, "C15 betac undefined"},
        {15, &ConcreteProps::gammad, 0.0, "C15 gammad undefined"},
        {30, &ConcreteProps::fc, 14.3, "C30 fc"},
        {30, &ConcreteProps::ftk, 2.01, "C30 ftk"},
        {60, &ConcreteProps::alpha1, 0.98, "C60 alpha1"},
        {60, &ConcreteProps::beta1, 0.78, "C60 beta1"},
        {60, &ConcreteProps::gammad, 1.4, "C60 gammad"},
        {80, &ConcreteProps::ec, 38000, "C80 Ec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = concreteTable(c.grade);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->grade, static_cast<int>(c.grade));
        EXPECT_DOUBLE_EQ((*row).*c.field, c.expected);
    }
}

TEST(ConcreteTable, ExactGradeOnly) {
    struct Case {
        double grade;
        bool found;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {30, true},   {30.0, true}, {30.5, false}, {29.999999, false}, {52, false},
        {15, true},   {80, true},   {10, false},   {85, false},        {0, false},
        {-30, false}, {nan, false}, {inf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        const auto row = concreteTable(c.grade);
        EXPECT_EQ(row.has_value(), c.found);
        if (row) {
            EXPECT_EQ(static_cast<double>(row->grade), c.grade);
        }
    }
}

// Properties every row must satisfy; a mistyped cell breaks one of them.
TEST(ConcreteTable, RowsAreConsistent) {
    std::optional<ConcreteProps> prev;
    for (int n = 15; n <= 80; n += 5) {
        SCOPED_TRACE(n);
        const auto row = concreteTable(n);
        ASSERT_TRUE(row.has_value());
        EXPECT_LT(row->fc, row->fck);
        EXPECT_LT(row->ft, row->ftk);
        EXPECT_LT(row->ft, row->fc);
        EXPECT_NEAR(row->beta1, row->alpha1 - 0.2, 1e-12);
        EXPECT_LE(row->alpha1, 1.0);
        if (n <= 50) {
            EXPECT_DOUBLE_EQ(row->alpha1, 1.0);
            EXPECT_DOUBLE_EQ(row->beta1, 0.8);
        } else {
            EXPECT_NEAR(row->alpha1, 1.0 - (n - 50) * 0.002, 1e-12);
        }
        if (n > 15) {
            // betac falls linearly from 1.0 at C50 to 0.8 at C80, given to four places.
            EXPECT_NEAR(row->betac, n <= 50 ? 1.0 : 1.0 - (n - 50) / 150.0, 5e-5);
            EXPECT_DOUBLE_EQ(row->gammad, n <= 55 ? 1.5 : 1.4);
        }
        EXPECT_GT(row->ec, 2.0e4);
        EXPECT_LT(row->ec, 4.0e4);
        if (prev) {
            EXPECT_GT(row->fc, prev->fc);
            EXPECT_GT(row->fck, prev->fck);
            EXPECT_GT(row->ft, prev->ft);
            EXPECT_GT(row->ftk, prev->ftk);
            EXPECT_GT(row->ec, prev->ec);
            EXPECT_LE(row->alpha1, prev->alpha1);
        }
        prev = row;
    }
}

TEST(SteelTable, Grades) {
    struct Case {
        const char* grade;
        double fy, es, nu, gammad;
    };
    const Case cases[] = {
        {"HPB235", 210, 210000, 0.7, 1.5},
        {"HRB335", 300, 200000, 1.0, 1.35},
        {"HRB400", 360, 200000, 1.0, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        const auto row = steelTable(c.grade);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->grade, c.grade);
        EXPECT_DOUBLE_EQ(row->fy, c.fy);
        EXPECT_DOUBLE_EQ(row->es, c.es);
        EXPECT_DOUBLE_EQ(row->nu, c.nu);
        EXPECT_DOUBLE_EQ(row->gammad, c.gammad);
    }
}

TEST(SteelTable, OnlyExactListText) {
    for (const char* text : {"", "hrb335", "HRB335 ", " HRB335", "HRB", "HRB500", "HRB4000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(steelTable(text).has_value());
    }
}

} // namespace
} // namespace daimo::gb50010_2002
