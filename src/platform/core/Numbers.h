// Number conversions that never hit undefined behaviour: doubles and 64-bit integers
// brought into the 32-bit Integer range by truncation and clamping.
#pragma once

#include <cstdint>

namespace platform {

// Toward zero; NaN gives 0; infinities and values outside the Int32 range are clamped.
int TruncToInt(double value) noexcept;
// The same into the Int64 range.
int64_t TruncToInt64(double value) noexcept;
// Clamps into the Int32 range.
int ClampToInt(int64_t value) noexcept;

}  // namespace platform
