// GB 50010-2002 7.2: the rectangle with compression bars and the T section, worked by hand
// (C30: α1 = 1.0, fc = 14.3, so α1·fc·b = 3575 for b = 250; HRB335 fy = 300; h0 = 465).
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/tee.h"
#include "design/geometry/bars.h"

#include <gtest/gtest.h>

namespace daimo::gb50010_2002 {
namespace {

TEST(RectangleAndCompressionBars, Clauses721And725) {
    struct Case {
        const char* what;
        double got, expected;
    };
    const Case cases[] = {
        {"7.2.1-2: x = 300·1000/3575", blockDepth(1000, 300, 1.0, 14.3, 250), 300000.0 / 3575},
        {"7.2.1-1: 3575·100·(465 − 50)", blockMoment(1.0, 14.3, 250, 100, 465), 148362500.0},
        {"7.2.1-1: x = h0 carries half the full block", blockMoment(1.0, 14.3, 250, 465, 465),
         3575.0 * 465 * 232.5},
        {"7.2.1-2: As = 3575·100/300", tensionSteel(1.0, 14.3, 250, 100, 300), 357500.0 / 300},
        {"7.2.1-2: α1 = 0.98 of C60, fc 27.5", tensionSteel(0.98, 27.5, 250, 100, 360),
         673750.0 / 360},
        {"7.2.1-1: q = 2·150e6/3575", momentTerm(150e6, 1.0, 14.3, 250), 300e6 / 3575},
        {"2 bars of 20: 3.14159·2·400/4", geometry::barsArea(2, 20), 628.318},
        {"7.2.1-1: fy′·As′·(h0 − as′) = 300·628.318·430",
         compressionBarsMoment(300, 628.318, 465, 35), 81053022.0},
        {"7.2.5: As = 100e6/(300·430)", steelAboutCompressionBars(100e6, 300, 465, 35),
         100e6 / 129000},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-6) << c.what;
}

TEST(TeeSection, Clause722) {
    struct Case {
        const char* what;
        double got, expected;
    };
    const Case cases[] = {
        {"7.2.2-1: whole flange bf = 1000, hf = 100: 14.3·1000·100·(465 − 50)",
         flangeMoment(1.0, 14.3, 1000, 100, 465), 593450000.0},
        {"7.2.2-2: overhangs bf − b = 750", flangeMoment(1.0, 14.3, 750, 100, 465), 445087500.0},
        {"7.2.2-3: Asf = 14.3·750·100/300", flangeSteel(1.0, 14.3, 750, 100, 300), 3575.0},
        {"7.2.2-3: As = 14.3·(250·50 + 750·100)/300", teeSteel(1.0, 14.3, 250, 50, 1000, 100, 300),
         14.3 * 87500 / 300},
        {"7.2.2-3: no overhang is the rectangle", teeSteel(1.0, 14.3, 250, 100, 250, 100, 300),
         357500.0 / 300},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-6) << c.what;
}

TEST(TabulatedXib, Clause714) {
    // 7.1.4-1 with εcu = 0.0033 to C50: HPB235 0.8/(1 + 210/(2.1e5·0.0033)) = 0.614,
    // HRB335 0.8/(1 + 300/660) = 0.550, HRB400 0.8/(1 + 360/660) = 0.518; C60 HRB400 with
    // β1 = 0.78, εcu = 0.0032: 0.78/(1 + 360/640) = 0.499.
    struct Case {
        double grade;
        const char* steel;
        double xib;
    };
    const Case cases[] =
        {
            {30, "HPB235", 0.614}, {30, "HRB335", 0.55},  {20, "HRB400", 0.518},
            {50, "HRB335", 0.55},  {60, "HRB400", 0.499}, {80, "HRB400", 0.463},
            {52, "HRB335", 0}, // above C50 only in steps of 5
            {85, "HRB335", 0}, // beyond the table
            {30, "HRB500", 0}, // no such column
        };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(tabulatedXib(c.grade, c.steel), c.xib) << c.grade << " " << c.steel;
}

} // namespace
} // namespace daimo::gb50010_2002
