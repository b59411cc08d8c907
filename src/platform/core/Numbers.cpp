#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {

int TruncToInt(double value) noexcept {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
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

}  // namespace platform
