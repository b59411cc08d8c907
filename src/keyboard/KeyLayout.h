// The keyboard's layout arithmetic: row height, key size and the common left edge for a given
// container size, the top of a row's keys, and where a key's label goes.
#pragma once

namespace keyboard {

struct KeyboardMetrics {
    int rowHeight;  // a quarter of the container's height
    int keySize;    // width and height of a normal key
    int wideWidth;  // width of the last key of a row
    int leftEdge;   // left of every row's first key
};

// height: the container's; rowWidth: the first row's (the container's width);
// previousRowHeight: the rows' height before this layout, which caps the key size.
KeyboardMetrics MeasureKeyboard(int height, int rowWidth, int previousRowHeight) noexcept;

// Top of the keys of a row: centred vertically on the row, truncated toward zero.
int KeyTop(int rowTop, int rowHeight, int keySize) noexcept;

// True for the double-width key at the end of each row (11, 22, 33, 44).
constexpr bool IsWideKey(int key) noexcept { return key % 11 == 0; }
constexpr int kKeyGap = 10;
constexpr int kKeysPerRow = 11;
constexpr int kRows = 4;
constexpr int kKeyCount = kKeysPerRow * kRows;

struct LabelOrigin {
    double x;  // left edge
    double y;  // baseline
};

// A label of textWidth × textHeight centred on a face of width × height; ascent moves the
// top of the text to its baseline. Not rounded.
LabelOrigin PlaceLabel(double width, double height, double textWidth, double textHeight,
                       double ascent) noexcept;

}  // namespace keyboard
