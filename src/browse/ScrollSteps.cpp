/*
 * Computes new scroll bar values in long long, so that sums near the ends of int cannot overflow
 * before ClampScroll narrows them.
 */
#include "browse/ScrollSteps.h"

namespace browse {

int ClampScroll(long long value) noexcept {
    if (value < kScrollMinimum) return kScrollMinimum;
    if (value > kScrollMaximum) return kScrollMaximum;
    return static_cast<int>(value);
}

int ScrollAfterDrag(int value, int oldX, int x) noexcept {
    return ClampScroll(static_cast<long long>(value) + oldX - x);
}

int ScrollAfterLeftButton(int value, int step) noexcept {
    // A value of 30 with a step of 50 lands on 0.
    if (value < step) return kScrollMinimum;
    return ClampScroll(static_cast<long long>(value) - step);
}

int ScrollAfterRightButton(int value, int step) noexcept {
    return ClampScroll(static_cast<long long>(value) + step);
}

}  // namespace browse
