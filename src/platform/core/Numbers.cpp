/*
 * Narrows doubles and 64-bit integers without overflow and converts numbers to and from text. The
 * lenient readers share SkipBlanks and IsDigit and use the longest numeric prefix they find; Val
 * is ValInt64 followed by ClampToInt. Integer::FromString is the strict counterpart, which throws
 * where the others would stop early or clamp.
 */
#include "platform/core/Numbers.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"

namespace platform {

int TruncToInt(double value) noexcept {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // Both Int32 limits are exact in a double, so 2147483647.5 already clamps here.
    if (value <= lo) return std::numeric_limits<int32_t>::min();
    if (value >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::trunc(value));
}

int64_t TruncToInt64(double value) noexcept {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; INT64_MAX is not, so compare against 2^63 itself.
    constexpr double limit = 9223372036854775808.0;
    if (value <= -limit) return std::numeric_limits<int64_t>::min();
    if (value >= limit) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::trunc(value));
}

int ClampToInt(int64_t value) noexcept {
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(value);
}

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    return i;
}

}  // namespace

int64_t ValInt64(std::string_view s) noexcept {
    std::size_t i = SkipBlanks(s);
    bool negative = false;
    // Only a sign that is present is stepped over; "+" leaves negative false.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    // Accumulate on the negative side, which holds one more value than the positive side.
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    int64_t acc = 0;
    bool clamped = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        int digit = s[i] - '0';
        // Tests whether acc * 10 - digit would fall below min, before computing it. With acc at
        // -922337203685477580, digit 8 passes and gives exactly min, while digit 9 clamps.
        if (acc < (min + digit) / 10) {
            clamped = true;
            break;
        }
        acc = acc * 10 - digit;
    }
    if (clamped) return negative ? min : std::numeric_limits<int64_t>::max();
    // Negating min would overflow, so "9223372036854775808" without a minus gives the largest
    // value.
    if (!negative) return acc == min ? std::numeric_limits<int64_t>::max() : -acc;
    return acc;
}

int Val(std::string_view s) noexcept { return ClampToInt(ValInt64(s)); }

double ValDouble(std::string_view s) noexcept {
    std::size_t start = SkipBlanks(s);
    std::size_t i = start;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers, but "." and "-" give
    // 0.
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // j looks ahead, and i follows only once a digit is found, so "2e+" reads as 2.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    // Only the checked prefix reaches the parser, so "inf", "nan" and hex never do.
    std::string number(s.substr(start, i - start));
    // The copy supplies the terminating zero that this call needs and a string_view need not have.
    return g_ascii_strtod(number.c_str(), nullptr);
}

namespace Integer {

int FromString(std::string_view s) {
    std::size_t i = 0;
    // Only a minus is stepped over, so "+5" fails the digit check below.
    if (i < s.size() && s[i] == '-') ++i;
    if (i == s.size())
        throw InvalidArgumentException("\"" + std::string(s) + "\" is not an integer.");
    for (std::size_t j = i; j < s.size(); ++j)
        if (!IsDigit(s[j]))
            throw InvalidArgumentException("\"" + std::string(s) + "\" is not an integer.");
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The syntax is already checked, so a failure here means overflow, as with "2147483648".
    if (ec != std::errc() || end != s.data() + s.size())
        throw InvalidArgumentException("\"" + std::string(s) + "\" is outside the Integer range.");
    return value;
}

}  // namespace Integer

std::string Str(int64_t value) { return std::to_string(value); }

std::string Str(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // Not expected in practice, as the shortest form of a double fits well within 64 characters.
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

}  // namespace platform
