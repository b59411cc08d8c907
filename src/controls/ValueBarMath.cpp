// Fill widths, captions and steps of the value bar.
#include "controls/ValueBarMath.h"

#include <cstdint>

#include "platform/core/Numbers.h"

namespace controls {

int ValueBarFillWidth(int width, int value, int maximum) {
    // The ratio is infinite (or undefined) for Maximum 0; never let that reach an integer.
    if (maximum == 0) return value >= 0 ? width - 4 : 0;
    double gap = (double(width) + 4) - (double(width) / maximum) * value;
    return platform::ClampToInt(int64_t(width) - platform::TruncToInt64(gap));
}

std::string ValueBarCaption(int value, bool showValue, const std::string& barText,
                            bool valueBeforeText) {
    std::string digits = showValue ? platform::Str(value) : std::string();
    return valueBeforeText ? digits + barText : barText + digits;
}

std::optional<int> ValueBarStep(BarDirection direction, int value, int maximum) {
    switch (direction) {
        case BarDirection::Up:
            if (value < maximum) return value + 1;
            break;
        case BarDirection::Down:
            if (value > 0) return value - 1;
            break;
        case BarDirection::None:
            break;
    }
    return std::nullopt;
}

}  // namespace controls
