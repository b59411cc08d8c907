// The horizontal scroll of the tile grid: the hidden scroll bar's range, what a finger drag and
// the left and right buttons make of its value, and how far the tiles move on a change.
#pragma once

namespace browse {

inline constexpr int kScrollMinimum = 0;
inline constexpr int kScrollMaximum = 100000;

// The value the scroll bar keeps for an assignment (held within 0 to 100000).
int ClampScroll(long long value) noexcept;

// The finger moved from oldX to x: the grid follows it one to one (left raises the value).
int ScrollAfterDrag(int value, int oldX, int x) noexcept;
// The left button: one step back, not below 0 (a value below the step lands on 0).
int ScrollAfterLeftButton(int value, int step) noexcept;
// The right button: one step on; the scroll bar holds it at its maximum.
int ScrollAfterRightButton(int value, int step) noexcept;

// The horizontal shift of the tiles when the value goes from last to now: positive moves right.
inline int ScrollShift(int last, int now) noexcept { return last - now; }

}  // namespace browse
