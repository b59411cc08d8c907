#include "platform/ui/backend/gtk/DialogFit.h"

#include <algorithm>

namespace platform::gtkbackend {

namespace {
// The start of a span of the given length centred on [start, start + length) of another,
// then held inside [low, low + room).
int Place(int centreOn, int centreLength, int length, int low, int room) {
    int at = centreOn + (centreLength - length) / 2;
    return std::max(low, std::min(at, low + room - length));
}
}  // namespace

ScreenRect DialogRoom(const ScreenRect& a) {
    const int mx = std::min(kDialogMargin, (a.width - 1) / 2);
    const int my = std::min(kDialogMargin, (a.height - 1) / 2);
    return {a.x + std::max(0, mx), a.y + std::max(0, my),
            std::max(1, a.width - 2 * std::max(0, mx)),
            std::max(1, a.height - 2 * std::max(0, my))};
}

bool LiesIn(const ScreenRect& r, const ScreenRect& room) {
    return r.x >= room.x && r.y >= room.y && r.x + r.width <= room.x + room.width &&
           r.y + r.height <= room.y + room.height;
}

ScreenRect PlaceDialog(const ScreenRect& room, const ScreenRect& parent, int width, int height) {
    const ScreenRect& on = parent.width > 0 && parent.height > 0 ? parent : room;
    return {Place(on.x, on.width, width, room.x, room.width),
            Place(on.y, on.height, height, room.y, room.height), width, height};
}

}  // namespace platform::gtkbackend
