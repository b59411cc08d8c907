/*
 * Fixes the results of the number conversions at the edges of their ranges. Val, ValInt64 and
 * ValDouble read as much of a text as they can and give 0 when nothing is readable, while
 * Integer::FromString accepts a whole, exact number or throws. Values too large for an integer
 * type are clamped to its limits by the truncating and the lenient functions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

using namespace platform;

// Casting NaN or an out-of-range double to an integer is undefined in C++, so these cases need
// explicit results: 0 for NaN and the nearest limit for the rest. 1e19, for example, is above
// INT64_MAX, about 9.22e18.
TEST(Numbers, TruncationAndClampingStayDefined) {
    EXPECT_EQ(TruncToInt(187.5), 187);
    EXPECT_EQ(TruncToInt(-24.5), -24);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt(1e300), INT32_MAX);
    EXPECT_EQ(TruncToInt(-std::numeric_limits<double>::infinity()), INT32_MIN);
    EXPECT_EQ(TruncToInt64(1e19), INT64_MAX);
    EXPECT_EQ(TruncToInt64(-9.5), -9);
    EXPECT_EQ(ClampToInt(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(ClampToInt(-(int64_t{1} << 40)), INT32_MIN);
}

// Leading white space and one sign are accepted, and reading stops at the first character that
// doesn't fit: "12.9" gives 12 and "1e3" gives 1.
TEST(Numbers, ValIsLenient) {
    struct Case {
        const char* text;
        int64_t value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42", 42},
        {"\t-17x", -17},
        {"+8", 8},
        {"12.9", 12},
        {"3 4", 3},
        {"-", 0},
        {"007", 7},
        {"1e3", 1},
        {"-0", 0},
        {"99999999999", 99999999999LL},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ValInt64(c.text), c.value);
        // Val is the 32-bit form of the same reading, so 99999999999 becomes INT32_MAX here.
        EXPECT_EQ(Val(c.text), ClampToInt(c.value));
    }
}

// The words and the hexadecimal form that strtod would take are not numbers here: "0x10" stops
// after the 0.
TEST(Numbers, ValDoubleReadsFractionsAndExponentsOnly) {
    EXPECT_DOUBLE_EQ(ValDouble(" 2.5e3xyz"), 2500.0);
    EXPECT_DOUBLE_EQ(ValDouble("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(ValDouble("7."), 7.0);
    EXPECT_DOUBLE_EQ(ValDouble("3e"), 3.0);  // an exponent without digits is not read
    EXPECT_DOUBLE_EQ(ValDouble("inf"), 0.0);
    EXPECT_DOUBLE_EQ(ValDouble("nan"), 0.0);
    EXPECT_DOUBLE_EQ(ValDouble("0x10"), 0.0);
    EXPECT_DOUBLE_EQ(ValDouble("."), 0.0);
    // Unlike the integer readers, an overflowing double isn't clamped to the largest finite value
    // but becomes infinity.
    EXPECT_TRUE(std::isinf(ValDouble("1e999")));
}

TEST(Numbers, IntegerFromStringIsStrict) {
    EXPECT_EQ(Integer::FromString("10"), 10);
    EXPECT_EQ(Integer::FromString("-3"), -3);
    EXPECT_EQ(Integer::FromString("007"), 7);
    EXPECT_EQ(Integer::FromString("2147483647"), INT32_MAX);
    EXPECT_EQ(Integer::FromString("-2147483648"), INT32_MIN);
    // Each text breaks one rule, such as a plus sign, a space, a fraction, or a value one past
    // either 32-bit limit.
    for (const char* bad : {"", "-", "+3", " 3", "3 ", "3.0", "x", "1e3", "2147483648",
                            "-2147483649", "--1", "\xD9\xA3" /* Arabic-Indic three */}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Integer::FromString(bad), InvalidArgumentException);
    }
}

TEST(Numbers, StrGivesPlainDecimalsAndShortestDoubles) {
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(-150), "-150");
    EXPECT_EQ(Str(int64_t{1234567890123}), "1234567890123");
    EXPECT_EQ(Str(INT32_MIN), "-2147483648");
    // A whole double is written without a fraction, so its text doesn't show that it was a Double.
    EXPECT_EQ(Str(254.0), "254");
    EXPECT_EQ(Str(0.1), "0.1");
    EXPECT_EQ(Str(-2.5), "-2.5");
    // The shortest text must still read back as exactly the same double.
    EXPECT_EQ(std::stod(Str(1.0 / 3.0)), 1.0 / 3.0);
}
