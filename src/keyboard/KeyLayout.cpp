#include "keyboard/KeyLayout.h"

namespace keyboard {

KeyboardMetrics MeasureKeyboard(int height, int rowWidth, int previousRowHeight) noexcept {
    KeyboardMetrics m{};
    m.rowHeight = static_cast<int>(height * 0.25);
    // Ten keys, one double key and ten gaps of 10 fit the row with room to spare; never taller
    // than the rows were.
    const int room = rowWidth - 121;
    const double q = room / 12.0;
    m.keySize = q < previousRowHeight ? static_cast<int>(q) : previousRowHeight;
    m.wideWidth = m.keySize * 2;
    m.leftEdge = static_cast<int>(room * 0.5 - (12 * m.keySize) * 0.5 + kKeyGap);
    return m;
}

int KeyTop(int rowTop, int rowHeight, int keySize) noexcept {
    return static_cast<int>(rowTop + rowHeight * 0.5 - keySize * 0.5);
}

LabelOrigin PlaceLabel(double width, double height, double textWidth, double textHeight,
                       double ascent) noexcept {
    return {width * 0.5 - textWidth * 0.5, height * 0.5 - textHeight * 0.5 + ascent};
}

}  // namespace keyboard
