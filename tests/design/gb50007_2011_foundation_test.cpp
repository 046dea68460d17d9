#include "design/gb50007_2002/buoyancy.h"
#include "design/gb50007_2011/foundation.h"

#include <gtest/gtest.h>

namespace {

// GB 50007-2011 5.4.3: Gk/Nw,k ≥ Kw with Kw = 1.05; the 2002 pages' provincial rule asks for
// more than 1.05.
TEST(Gb50007_2011, AntiFloatationRatioOfExactlyKwResists) {
    using daimo::gb50007_2011::floatationResisted;
    EXPECT_TRUE(floatationResisted(1.05));
    EXPECT_TRUE(floatationResisted(42.0 / 40.0));
    EXPECT_FALSE(floatationResisted(1.0499));
    EXPECT_FALSE(daimo::gb50007_2002::floatationResisted(1.05));
}

} // namespace
