// Number conversions that never hit undefined behaviour: doubles and 64-bit integers
// brought into the 32-bit Integer range by truncation and clamping, and the text forms of
// numbers (always locale-free).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Toward zero; NaN gives 0; infinities and values outside the Int32 range are clamped.
int TruncToInt(double value) noexcept;
// The same into the Int64 range.
int64_t TruncToInt64(double value) noexcept;
// Clamps into the Int32 range.
int ClampToInt(int64_t value) noexcept;

// Lenient reading: leading white space, an optional sign, then the digits up to the first
// other character. No digits gives 0; values beyond the range are clamped.
int Val(std::string_view text) noexcept;
int64_t ValInt64(std::string_view text) noexcept;
// The same with an optional fraction and exponent ("2.5e3"); out of range gives ±infinity.
double ValDouble(std::string_view text) noexcept;

namespace Integer {
// Strict reading: exactly an optional "-" and one or more digits 0-9, within the Int32
// range. Anything else raises InvalidArgumentException.
int FromString(std::string_view text);
}  // namespace Integer

// Decimal, "-" for negatives, no grouping, no leading zeros.
std::string Str(int64_t value);
inline std::string Str(int value) { return Str(static_cast<int64_t>(value)); }
inline std::string Str(long long value) { return Str(static_cast<int64_t>(value)); }
// The shortest text that reads back as the same double ("254", "0.1", "1e+21").
std::string Str(double value);

}  // namespace platform
