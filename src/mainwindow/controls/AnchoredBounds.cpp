#include "mainwindow/controls/AnchoredBounds.h"

namespace design {

namespace {

// One axis: the start and length of the control after a parent move of `shift` and a size
// change of `grow`.
void Follow(int& start, int& length, bool lockStart, bool lockEnd, int shift, int grow) {
    start += shift;
    if (!lockEnd) return;
    if (lockStart)
        length += grow;
    else
        start += grow;
}

}  // namespace

Bounds AnchoredBounds(const Bounds& own, unsigned locks, const Bounds& parentBefore,
                      const Bounds& parentAfter) noexcept {
    Bounds b = own;
    Follow(b.left, b.width, locks & kLockLeft, locks & kLockRight,
           parentAfter.left - parentBefore.left, parentAfter.width - parentBefore.width);
    Follow(b.top, b.height, locks & kLockTop, locks & kLockBottom,
           parentAfter.top - parentBefore.top, parentAfter.height - parentBefore.height);
    return b;
}

}  // namespace design
