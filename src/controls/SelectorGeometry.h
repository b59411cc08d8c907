// Where the four-segment selector puts its segments and captions, which segment a point
// falls on, and the frame painted around the row.
#pragma once

namespace controls {

// Left and top margin of the row of segments.
constexpr int kSelectorMargin = 20;
constexpr int kSelectorSegments = 4;

// trunc((containerWidth − 40) ÷ 4): 840 gives 200, 218 gives 44.
int SelectorSegmentWidth(int containerWidth);

// The left edge of segment n (1 to 4) for segments w pixels wide.
int SelectorSegmentLeft(int n, int segmentWidth);

// trunc(start + outer × 0.5 − inner × 0.5): a caption centred on its segment, one axis.
int SelectorCentred(int outerStart, int outerSize, int innerSize);

// The segment (1 to 4) under a point in the container's coordinates, 0 for none. The
// segments are as tall as the container less both margins.
int SelectorSegmentAt(int x, int y, int containerWidth, int containerHeight);

struct SelectorRect {
    int left, top, width, height;
};

// The rectangle filled in BorderColor beneath the row: four segments and a border around.
SelectorRect SelectorFrame(int firstLeft, int firstTop, int firstWidth, int lastHeight,
                           int borderWidth);

}  // namespace controls
