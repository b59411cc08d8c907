// The value bar's arithmetic: how wide its fill is drawn, what its caption reads and which
// value a step of its plus or minus control takes.
#pragma once

#include <optional>
#include <string>

namespace controls {

// The fill width for a bar W pixels wide: W − trunc((W + 4) − (W ÷ Maximum) × Value), the
// value's share of W less 4 pixels. Maximum 0 gives the full fill (W − 4) for a Value of 0 or
// more and none (0) below.
int ValueBarFillWidth(int width, int value, int maximum);

// Fills of 4 pixels or less are not drawn.
inline bool ValueBarDrawsFill(int fillWidth) { return fillWidth >= 5; }

// The digits of the value (or nothing) joined to the text, in either order, no separator.
std::string ValueBarCaption(int value, bool showValue, const std::string& barText,
                            bool valueBeforeText);

enum class BarDirection { None, Up, Down };

// The value one step in the direction gives, or nothing when the value stands at its bound
// (0 below, Maximum above) or there is no direction.
std::optional<int> ValueBarStep(BarDirection direction, int value, int maximum);

}  // namespace controls
