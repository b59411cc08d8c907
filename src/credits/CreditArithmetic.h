// The credit count's arithmetic: whole credits added and taken, and the part credit that
// percent-mode coins collect and that turns into whole credits per 100.
// Counts are 64-bit: no sum of coins, however edited the coin values, wraps into a loss.
#pragma once

#include <cstdint>
#include <limits>

namespace credits {

inline constexpr int kPercentPerCredit = 100;

// The most credits the count holds: the largest count the start reads back as it was stored.
inline constexpr int64_t kMaxCredit = 2147483647;

// count + n, held at the 64-bit limits.
constexpr int64_t AddCredits(int64_t count, int64_t n) noexcept {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    if (n > 0 && count > kMax - n) return kMax;
    if (n < 0 && count < kMin - n) return kMin;
    return count + n;
}

// count + n for coins paid in: held at kMaxCredit, so that every count stored reads back.
constexpr int64_t AddPaidCredits(int64_t count, int64_t n) noexcept {
    const int64_t sum = AddCredits(count, n);
    return n > 0 && sum > kMaxCredit ? (count > kMaxCredit ? count : kMaxCredit) : sum;
}

struct Removal {
    bool taken = false;  // false: the count stays as it was
    int64_t count = 0;   // the count after the call
    bool operator==(const Removal&) const = default;
};

// Takes n when that leaves the count not negative; otherwise the count stays.
constexpr Removal RemoveCredits(int64_t count, int64_t n) noexcept {
    const int64_t left = AddCredits(
        count, n == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -n);
    if (left < 0) return {false, count};
    return {true, left};
}

// part + worth of a percent-mode coin, held at the limits of the window's part credit.
constexpr int AddPercent(int part, int worth) noexcept {
    const int64_t sum = static_cast<int64_t>(part) + worth;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

struct Conversion {
    int64_t credits = 0;  // whole credits made
    int part = 0;         // percent left over, below 100
    bool operator==(const Conversion&) const = default;
};

// Every whole 100 percent of the part credit becomes one credit, so that a coin worth more
// than one credit is paid out in full at once and nothing piles up to be lost at quit.
constexpr Conversion ConvertPart(int part) noexcept {
    if (part < kPercentPerCredit) return {0, part};
    return {part / kPercentPerCredit, part % kPercentPerCredit};
}

}  // namespace credits
