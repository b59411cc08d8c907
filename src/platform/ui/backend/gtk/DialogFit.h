// Where a system dialog lies: on its monitor's work area less a margin, so that its title and
// buttons are on the screen whatever size it asks for and wherever it would be put.
#pragma once

namespace platform::gtkbackend {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Kept free on every side of the work area: room for a window manager's frame.
constexpr int kDialogMargin = 24;

// The room a dialog has: the work area less the margin (never less than one pixel).
ScreenRect DialogRoom(const ScreenRect& workArea);

// Whether the rectangle lies wholly in the room.
bool LiesIn(const ScreenRect& r, const ScreenRect& room);

// The place of a dialog of that size: centred on its parent (none: width 0), else on the room,
// then moved wholly into the room; one larger than the room starts at the room's top left.
ScreenRect PlaceDialog(const ScreenRect& room, const ScreenRect& parent, int width, int height);

}  // namespace platform::gtkbackend
