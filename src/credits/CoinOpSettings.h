// The coin-op page's rules: one coin input's value steps within 1 to 100, and the unit label
// that names the input's mode.
#pragma once

#include <optional>

namespace credits {

inline constexpr int kLowestCoinValue = 1;
inline constexpr int kHighestCoinValue = 100;
inline constexpr char kPercentUnitText[] = "Percent of one credit";
inline constexpr char kCreditUnitText[] = "Credit/s";

// The value after one touch of the up button; none when the value stays (100 or more).
constexpr std::optional<int> StepUp(int value) noexcept {
    if (value >= kHighestCoinValue) return std::nullopt;
    return value + 1;
}

// The value after one touch of the down button; none when the value stays (1 or less).
constexpr std::optional<int> StepDown(int value) noexcept {
    if (value <= kLowestCoinValue) return std::nullopt;
    return value - 1;
}

constexpr const char* UnitText(bool percent) noexcept {
    return percent ? kPercentUnitText : kCreditUnitText;
}

}  // namespace credits
