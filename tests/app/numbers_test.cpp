#include "app/errors.h"
#include "app/numbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>

namespace daimo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ValOf, LeadingNumberOfTheText) {
    struct Case {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"2.00", 2},
        {" ", 0},
        {"", 0},
        {"1.2.3", 1.2},
        {"12mm", 12},
        {"1 2", 12},
        {" 1 2 . 5 ", 12.5},
        {"\t\n7", 7},
        {"\r7", 0}, // carriage return is no blank
        {"-3.5e2", -350},
        {"- 5", -5},
        {"+5", 5},
        {"5-3", 5},
        {"1D3", 1000},
        {"1d3", 1000},
        {"1 e 3", 1000},
        {"1E-2", 0.01},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {".5", 0.5},
        {"-.5", -0.5},
        {"3.", 3},
        {".", 0},
        {"-", 0},
        {"abc", 0},
        {"1,234", 1},
        {"1e-400", 0},
        {"1e0000000003", 1000},
        {std::string(400, '0') + "12", 12},
        {"0." + std::string(400, '0') + "5e401", 5},
        // The exponent counts against the length of the digits.
        {"1" + std::string(100000, '0') + "e-100000", 1},
        {"0." + std::string(100000, '0') + "25e100001", 2.5},
        {"1" + std::string(100000, '0') + "e-99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        EXPECT_DOUBLE_EQ(valOf(c.text), c.expected);
    }
}

TEST(ValOf, BeyondDoubleRangeCannotProceed) {
    const std::string cases[] = {"1e400", "-1e400", std::string(400, '9'), "1e99999999999",
                                 "0." + std::string(1000, '0') + "1e1400"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(valOf(text), CannotProceed);
    }
}

TEST(ToNumber, WholeTextMustBeANumber) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12mm", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1 2", std::nullopt},
        {"1e", std::nullopt},
        {"e3", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {" 30 ", 30},
        {"30.0", 30},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"\t30\r\n", 30},
        {"-2.5", -2.5},
        {"+.5", 0.5},
        {"5.", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = toNumber(c.text);
        ASSERT_EQ(v.has_value(), c.expected.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.expected);
        }
    }
}

TEST(ToInt16, HalvesToEvenWithinRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"200.4", 200},
        {"200.6", 201},
        {"32767", 32767},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32769", std::nullopt},
        {"1e5", std::nullopt},
        {"1e400", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {" 12 ", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toInt16(c.text), c.expected);
    }
}

TEST(IntegerRules, NearestEvenTowardZeroAndDown) {
    struct Case {
        double x, halfEven, towardZero, down;
    };
    const Case cases[] = {
        {2.5, 2, 2, 2},
        {-2.5, -2, -2, -3},
        {2.7, 3, 2, 2},
        {-2.7, -3, -2, -3},
        {3.5, 4, 3, 3},
        {-3.5, -4, -3, -4},
        {0.5, 0, 0, 0},
        {-0.5, 0, 0, -1},
        {2, 2, 2, 2},
        {1e300, 1e300, 1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundHalfEven(c.x), c.halfEven);
        EXPECT_EQ(roundTowardZero(c.x), c.towardZero);
        EXPECT_EQ(roundDown(c.x), c.down);
    }
}

TEST(IntegerRules, NonFiniteCannotProceed) {
    for (double x : {nan, inf, -inf}) {
        SCOPED_TRACE(x);
        EXPECT_THROW(roundHalfEven(x), CannotProceed);
        EXPECT_THROW(roundTowardZero(x), CannotProceed);
        EXPECT_THROW(roundDown(x), CannotProceed);
    }
}

TEST(Single, RoundsToFloatWhenStored) {
    EXPECT_EQ(single(0.8), static_cast<double>(0.8f));
    EXPECT_GT(single(0.8), 0.8);
    // The stored value, not 0.8, enters later arithmetic.
    EXPECT_EQ(numText(single(0.8) * 100), "80.0000011920929");
    EXPECT_EQ(single(3e38), static_cast<double>(3e38f));
    EXPECT_EQ(single(0), 0);
    for (double x : {1e39, -1e39, nan, inf}) {
        SCOPED_TRACE(x);
        EXPECT_THROW(single(x), CannotProceed);
    }
}

TEST(FormatNumber, FixedDecimalsGroupedHalvesAwayFromZero) {
    struct Case {
        double x;
        int decimals;
        bool noZero;
        const char* expected;
    };
    const Case cases[] = {
        {2.675, 2, false, "2.68"}, // on the 15-digit form, not the binary value 2.67499...
        {1.005, 2, false, "1.01"},
        {12345.678, 2, false, "12,345.68"},
        {0.5, 2, false, "0.50"},
        {0.5, 2, true, ".50"},
        {-0.5, 2, true, "-.50"},
        {12.5, 2, true, "12.50"},
        {1234.5, 0, false, "1,235"},
        {-1234.5, 0, false, "-1,235"},
        {0.5, 0, false, "1"},
        {-0.5, 0, false, "-1"},
        {0.4, 0, false, "0"},
        {-0.4, 0, false, "0"},
        {-0.125, 2, false, "-0.13"},
        {-0.001, 2, false, "0.00"},
        {-0.0, 2, false, "0.00"},
        {0.0, 0, false, "0"},
        {999.995, 2, false, "1,000.00"},
        {99999.6, 0, false, "100,000"},
        {1e20, 0, false, "100,000,000,000,000,000,000"},
        {1e15, 0, false, "1,000,000,000,000,000"},
        {123456789012345, 0, false, "123,456,789,012,345"},
        {0.00005, 4, false, "0.0001"},
        {0.00004, 4, false, "0.0000"},
        {0.005, 2, false, "0.01"},
        {0.0049999, 2, false, "0.00"},
        {0.0009, 2, false, "0.00"},
        {0.05, 1, false, "0.1"},
        {432.79947, 4, false, "432.7995"},
        {-1234.5, 2, false, "-1,234.50"},
        {-1234567.891, 1, false, "-1,234,567.9"},
        {100, 2, false, "100.00"},
        {123, 0, false, "123"},
        {1234, 0, false, "1,234"},
        {0.1 + 0.2, 3, false, "0.300"},
        {2010.6176, 6, false, "2,010.617600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals);
        EXPECT_EQ(formatNumber(c.x, c.decimals, c.noZero), c.expected);
    }
}

TEST(FormatNumber, NonFiniteCannotProceed) {
    for (double x : {nan, inf, -inf}) {
        SCOPED_TRACE(x);
        EXPECT_THROW(formatNumber(x, 2), CannotProceed);
    }
}

TEST(NumText, FifteenSignificantDigitsNoLeadingZero) {
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {20, "20"},
        {0.5, ".5"},
        {-0.5, "-.5"},
        {4500 * 0.001, "4.5"},
        {(3.3 - 1.1) * 1000, "2200"},
        {0.1 + 0.2, ".3"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {999999999999999.9, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {123456789012345, "123456789012345"},
        {123456789012345.6, "123456789012346"},
        {0.0001, ".0001"},
        {0.00001, "1E-05"},
        {-0.000015, "-1.5E-05"},
        {2010.6176, "2010.6176"},
        {3.14159 * 16 * 16 / 4 * 1000 / 100, "2010.6176"},
        {-1234.5, "-1234.5"},
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"},
        {100, "100"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(numText(c.x), c.expected);
    }
}

TEST(SingleText, SevenSignificantDigitsOfTheFloat) {
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {0.8, ".8"},           {2010.6176, "2010.618"},    {1e7, "1E+07"},
        {1234567, "1234567"},  {12345678, "1.234568E+07"}, {-0.25, "-.25"},
        {1.0 / 3, ".3333333"}, {0.00001, "1E-05"},         {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(singleText(c.x), c.expected);
    }
}

TEST(WithLeadingZero, OnlyALeadingPointGetsItsZero) {
    EXPECT_EQ(withLeadingZero(numText(0.8)), "0.8");
    EXPECT_EQ(withLeadingZero(singleText(0.0033)), "0.0033");
    EXPECT_EQ(withLeadingZero(numText(1.35)), "1.35");
    EXPECT_EQ(withLeadingZero(numText(0)), "0");
    EXPECT_EQ(withLeadingZero(""), "");
}

TEST(GeneralText, NonFiniteCannotProceed) {
    for (double x : {nan, inf, -inf}) {
        SCOPED_TRACE(x);
        EXPECT_THROW(numText(x), CannotProceed);
        EXPECT_THROW(singleText(x), CannotProceed);
    }
    EXPECT_THROW(singleText(1e39), CannotProceed);
}

// The Qt program runs in the user's locale; the numbers keep "." and "," regardless.
// tools/deps.sh generates de_DE.UTF-8; where it was not run, the test makes the locale in a
// folder of its own (localedef needs no root for that) and points LOCPATH there.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (commaLocale()) return;
        const std::string why = makeOwnLocale();
        if (why.empty() && commaLocale()) return;
        std::setlocale(LC_ALL, saved_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed, and none could be made: "
                     << (why.empty() ? "the one made has no decimal comma" : why);
    }
    void TearDown() override {
        std::setlocale(LC_ALL, saved_.c_str());
        if (!own_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ignored;
            std::filesystem::remove_all(own_, ignored);
        }
    }
    static bool commaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',')
                return true;
        return false;
    }
    // Nothing, or why no locale could be made.
    std::string makeOwnLocale() {
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE"))
            return "the locale sources are missing (Debian package locales; run tools/deps.sh)";
        char folder[] = "/tmp/daimo-locale-XXXXXX";
        if (!::mkdtemp(folder)) return std::string("no temporary folder: ") + std::strerror(errno);
        own_ = folder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + own_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // localedef exits 1 on warnings with the locale written all the same.
        if (!std::filesystem::exists(own_ + "/de_DE.UTF-8/LC_NUMERIC"))
            return "localedef failed (status " + std::to_string(status) + ")";
        ::setenv("LOCPATH", own_.c_str(), 1);
        return {};
    }
    std::string saved_;
    std::string own_;
};

TEST_F(CommaLocale, ReadingAndWritingIgnoreIt) {
    EXPECT_EQ(valOf("2.5"), 2.5);
    EXPECT_EQ(valOf("2,5"), 2);
    EXPECT_EQ(valOf("-3.5e2"), -350);
    EXPECT_EQ(toNumber("2.5"), 2.5);
    EXPECT_EQ(toNumber("2,5"), std::nullopt);
    EXPECT_EQ(toInt16("200.6"), 201);
    EXPECT_EQ(formatNumber(1234.5, 2), "1,234.50");
    EXPECT_EQ(numText(0.5), ".5");
    EXPECT_EQ(numText(1.5e-5), "1.5E-05");
    EXPECT_EQ(singleText(2010.6176), "2010.618");
}

} // namespace
} // namespace daimo
