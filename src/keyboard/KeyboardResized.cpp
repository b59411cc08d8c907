// The keyboard's layout for its current size: four abutting rows, square keys of one size
// (the last of each row twice as wide) from one common left edge, centred on their rows.
#include "keyboard/KeyLayout.h"
#include "keyboard/Keyboard.h"

using namespace platform;
using keyboard::kKeyGap;
using keyboard::kKeysPerRow;
using keyboard::kRows;

void Keyboard::Event_Resized() {
    // The first row's width is the container's (its locks); its height is still the previous
    // layout's, which caps the key size.
    const int width = Row1()->Width();
    const int previous = Row1()->Height();
    const keyboard::KeyboardMetrics m = keyboard::MeasureKeyboard(Height(), width, previous);

    for (int r = 1; r <= kRows; ++r) RowCanvas(r)->SetHeight(m.rowHeight);
    RowCanvas(1)->SetTop(0);
    for (int r = 2; r <= kRows; ++r) {
        const int top = RowCanvas(r - 1)->Top();
        RowCanvas(r)->SetTop(top + RowCanvas(r - 1)->Height());
    }

    for (int n = 1; n <= keyboard::kKeyCount; ++n) {
        KeyCanvas(n)->SetWidth(keyboard::IsWideKey(n) ? m.wideWidth : m.keySize);
        KeyCanvas(n)->SetHeight(m.keySize);
    }

    // Each key follows what its left neighbour reports back.
    for (int r = 0; r < kRows; ++r) {
        const int first = r * kKeysPerRow + 1;
        KeyCanvas(first)->SetLeft(m.leftEdge);
        for (int n = first + 1; n < first + kKeysPerRow; ++n) {
            const int left = KeyCanvas(n - 1)->Left();
            KeyCanvas(n)->SetLeft(left + KeyCanvas(n - 1)->Width() + kKeyGap);
        }
    }

    for (int r = 0; r < kRows; ++r) {
        const int first = r * kKeysPerRow + 1;
        const int rowTop = RowCanvas(r + 1)->Top();
        KeyCanvas(first)->SetTop(keyboard::KeyTop(rowTop, RowCanvas(r + 1)->Height(), m.keySize));
        for (int n = first + 1; n < first + kKeysPerRow; ++n)
            KeyCanvas(n)->SetTop(KeyCanvas(first)->Top());
    }
}
