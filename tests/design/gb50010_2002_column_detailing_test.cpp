// GB 50010-2002 11.4.12 and 11.4.17: seismic detailing minimums of frame columns.
#include "design/gb50010_2002/column_detailing.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(ColumnDetailing, MinimumLongitudinalRatio) {
    struct Case {
        ColumnType type;
        SeismicGrade grade;
        bool hrb400;
        double concrete, ratio;
        const char* clause;
    };
    const Case cases[] = {
        {ColumnType::MiddleOrEdge, SeismicGrade::One, false, 30, 1.0, "table 11.4.12-1"},
        {ColumnType::MiddleOrEdge, SeismicGrade::Three, false, 30, 0.7, "table 11.4.12-1"},
        {ColumnType::MiddleOrEdge, SeismicGrade::Four, false, 30, 0.6, "table 11.4.12-1"},
        {ColumnType::Corner, SeismicGrade::One, false, 30, 1.2, "table 11.4.12-1"},
        {ColumnType::Transfer, SeismicGrade::Two, false, 30, 1.0, "table 11.4.12-1"},
        {ColumnType::Short, SeismicGrade::Four, false, 30, 0.8, "corner row for a short column"},
        {ColumnType::Corner, SeismicGrade::Three, true, 30, 0.8, "note: HRB400 less 0.1"},
        {ColumnType::MiddleOrEdge, SeismicGrade::Two, false, 60, 0.9, "note: C60 plus 0.1"},
        {ColumnType::MiddleOrEdge, SeismicGrade::Two, false, 55, 0.8, "note: C55 no addition"},
        {ColumnType::MiddleOrEdge, SeismicGrade::Four, true, 70, 0.6, "both notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        const double r = correctedLongitudinalRatio(minimumLongitudinalRatio(c.type, c.grade),
                                                    c.hrb400, c.concrete);
        EXPECT_NEAR(r, c.ratio, 1e-12);
    }
    EXPECT_EQ(minimumSideRatio, 0.2); // 11.4.12: each side at least 0.2 %
}

TEST(ColumnDetailing, StirrupCharacteristicValue) {
    struct Case {
        Hoops hoops;
        SeismicGrade grade;
        double axial, lambda;
    };
    // Table 11.4.17, by the axial ratio heading the column.
    const Case cases[] = {
        {Hoops::Composite, SeismicGrade::One, 0.3, 0.10},
        {Hoops::Composite, SeismicGrade::One, 0.9, 0.23},
        {Hoops::Composite, SeismicGrade::One, 1.0, 0}, // the first grade stops at 0.9
        {Hoops::Composite, SeismicGrade::Two, 1.05, 0.24},
        {Hoops::Composite, SeismicGrade::Three, 0.5, 0.09},
        {Hoops::Composite, SeismicGrade::Four, 1.0, 0.20}, // the third grade's row
        {Hoops::Spiral, SeismicGrade::One, 0.8, 0.18},
        {Hoops::Spiral, SeismicGrade::Two, 0.4, 0.07},
        {Hoops::Spiral, SeismicGrade::Three, 1.05, 0.20},
    };
    for (const Case& c : cases) {
        int column = -1;
        for (int i = 0; i < axialRatioCount; ++i)
            if (axialRatios[i] == c.axial) column = i;
        SCOPED_TRACE(c.axial);
        ASSERT_GE(column, 0);
        EXPECT_DOUBLE_EQ(stirrupCharacteristic(c.hoops, c.grade, column), c.lambda);
    }
    EXPECT_EQ(stirrupCharacteristic(Hoops::Composite, SeismicGrade::Two, -1), 0);
    EXPECT_EQ(stirrupCharacteristic(Hoops::Composite, SeismicGrade::Two, axialRatioCount), 0);
}

TEST(ColumnDetailing, MinimumVolumetricRatio) {
    // 11.4.17-1: ρv = λv·fc/fyv; C30 below C35 takes fc 16.7: 0.15·16.7/210.
    EXPECT_NEAR(minimumVolumetricRatio(0.15, lambdaFcFloor, 210), 2.505 / 210, 1e-15);
    // C40, fyv 300: 0.15·19.1/300 = 0.00955.
    EXPECT_NEAR(minimumVolumetricRatio(0.15, 19.1, 300), 0.00955, 1e-15);
    EXPECT_EQ(lambdaFcFloor, 16.7);             // 11.4.17: fc of C35
    EXPECT_EQ(shortColumnVolumetric, 0.012);    // 11.4.17: 1.2 %
    EXPECT_EQ(transferColumnVolumetric, 0.015); // 11.4.17: 1.5 %
}

TEST(ColumnDetailing, ColumnEndVolumetricRatio) {
    struct Case {
        ColumnType type;
        SeismicGrade grade;
        double lambdaV, fc, fyv, expected;
        const char* clause;
    };
    using T = ColumnType;
    using G = SeismicGrade;
    const Case cases[] = {
        {T::MiddleOrEdge, G::One, 0.10, 16.7, 360, 0.008,
         "11.4.17: 0.10·16.7/360 = 0.46 % below 0.8 % of 一级"},
        {T::MiddleOrEdge, G::Two, 0.10, 16.7, 360, 0.006, "11.4.17: 0.46 % below 0.6 % of 二级"},
        {T::Corner, G::Three, 0.06, 16.7, 300, 0.004,
         "11.4.17: 0.06·16.7/300 = 0.33 % below 0.4 % of 三级"},
        {T::MiddleOrEdge, G::Four, 0.06, 16.7, 300, 0.004, "11.4.17: 0.33 % below 0.4 % of 四级"},
        {T::MiddleOrEdge, G::Three, 0.15, 16.7, 210, 0.15 * 16.7 / 210,
         "11.4.17-1: 0.15·16.7/210 = 1.19 % above the floor"},
        {T::Transfer, G::Three, 0.15, 16.7, 210, 0.015,
         "11.4.17: (0.15 + 0.02)·16.7/210 = 1.35 % below 1.5 % of a transfer column"},
        {T::Transfer, G::One, 0.23, 19.1, 210, 0.25 * 19.1 / 210,
         "11.4.17: (0.23 + 0.02)·19.1/210 = 2.27 % above 1.5 %"},
        {T::Short, G::Three, 0.06, 16.7, 210, 0.012,
         "11.4.17: 0.06·16.7/210 = 0.48 % below 1.2 % of a short column"},
        {T::Short, G::One, 0.23, 19.1, 210, 0.23 * 19.1 / 210,
         "11.4.17: 0.23·19.1/210 = 2.09 % above 1.2 %, λv unraised"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        EXPECT_NEAR(columnVolumetricRatio(c.type, c.grade, c.lambdaV, c.fc, c.fyv), c.expected,
                    1e-15);
    }
    // 11.4.17: a transfer column takes λv of the table plus 0.02, the others the table's.
    EXPECT_NEAR(columnCharacteristic(T::Transfer, 0.15), 0.17, 1e-15);
    EXPECT_EQ(columnCharacteristic(T::Short, 0.15), 0.15);
    EXPECT_EQ(columnCharacteristic(T::Corner, 0.15), 0.15);
}

} // namespace
} // namespace daimo::gb50010_2002
