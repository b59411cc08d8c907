// Segment geometry of the four-segment selector.
#include "controls/SelectorGeometry.h"

#include <cstdint>

#include "platform/core/Numbers.h"

namespace controls {

int SelectorSegmentWidth(int containerWidth) {
    // The division runs in double and drops the fraction, so up to three pixels stay unused right
    // of the fourth segment: 219 gives 179 / 4 = 44.75, hence 44.
    return platform::TruncToInt((double(containerWidth) - 2 * kSelectorMargin) /
                                kSelectorSegments);
}

int SelectorSegmentLeft(int n, int segmentWidth) {
    // The product is taken in 64 bits and then clamped, so a huge width cannot overflow an int.
    return platform::ClampToInt(kSelectorMargin + int64_t(n - 1) * segmentWidth);
}

int SelectorCentred(int outerStart, int outerSize, int innerSize) {
    return platform::TruncToInt(outerStart + outerSize * 0.5 - innerSize * 0.5);
}

int SelectorSegmentAt(int x, int y, int containerWidth, int containerHeight) {
    int w = SelectorSegmentWidth(containerWidth);
    // A container too narrow for four segments gives 0 or less, which must not reach the division
    // below.
    if (w <= 0) return 0;
    if (y < kSelectorMargin || y >= containerHeight - kSelectorMargin) return 0;
    if (x < kSelectorMargin) return 0;
    // With w 200, x 219 gives 199 / 200 + 1 = 1 and x 220 gives 2; x 820 gives 5, past the row.
    int64_t n = (int64_t(x) - kSelectorMargin) / w + 1;
    return n <= kSelectorSegments ? int(n) : 0;
}

SelectorRect SelectorFrame(int firstLeft, int firstTop, int firstWidth, int lastHeight,
                           int borderWidth) {
    // The factor is the fixed four segments, not the number of buttons.
    return {firstLeft - borderWidth, firstTop - borderWidth, 4 * firstWidth + 2 * borderWidth,
            lastHeight + 2 * borderWidth};
}

}  // namespace controls
