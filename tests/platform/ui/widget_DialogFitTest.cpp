// The place and room of a system dialog on its monitor's work area.
#include <gtest/gtest.h>

#include "platform/ui/backend/gtk/DialogFit.h"

using platform::gtkbackend::DialogRoom;
using platform::gtkbackend::kDialogMargin;
using platform::gtkbackend::LiesIn;
using platform::gtkbackend::PlaceDialog;
using platform::gtkbackend::ScreenRect;

namespace {

// EXPECT_EQ goes on after a failure, so a wrong rectangle reports each of its wrong numbers. The
// failures point at these lines, not at the caller, which is why the table below adds a trace.
void ExpectRect(const ScreenRect& r, int x, int y, int w, int h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

TEST(DialogFitTest, TheRoomIsTheWorkAreaLessTheMarginOnEverySide) {
    ExpectRect(DialogRoom({0, 0, 800, 480}), kDialogMargin, kDialogMargin, 800 - 2 * kDialogMargin,
               480 - 2 * kDialogMargin);
    // A second monitor, a panel at the top of the first: the work area's own corner counts.
    ExpectRect(DialogRoom({1024, 30, 1024, 570}), 1024 + kDialogMargin, 30 + kDialogMargin,
               1024 - 2 * kDialogMargin, 570 - 2 * kDialogMargin);
    // Smaller than two margins: what is left, never nothing.
    const ScreenRect tiny = DialogRoom({0, 0, 20, 1});
    // Two margins of 24 take 48, so plain subtraction would give a width of -28 and a height of
    // -47. The height must be exactly 1, as the work area itself is only one pixel high.
    EXPECT_GE(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
    EXPECT_TRUE(LiesIn(tiny, {0, 0, 20, 1}));
}

TEST(DialogFitTest, ADialogIsCentredOnItsParentAndHeldWhollyInTheRoom) {
    const ScreenRect room = DialogRoom({0, 0, 800, 480});  // 24,24 752x432
    // The first case centres on the parent: (800 - 365) / 2 is 217 in whole pixels. The parent at
    // 600,400 would put the dialog at 650,450, which is pulled back to 476,256. The one at
    // -300,-200 would give -250,-150 and is pushed to 24,24.
    struct Case {
        const char* what;
        ScreenRect parent;
        int width, height;
        int x, y;
    } cases[] = {
        {"a message box over a full-screen window", {0, 0, 800, 480}, 365, 112, 217, 184},
        {"no parent: centred on the room",
         {},
         365,
         112,
         24 + (752 - 365) / 2,
         24 + (432 - 112) / 2},
        {"a chooser as large as the room", {0, 0, 800, 480}, 752, 432, 24, 24},
        {"larger than the room: its top left at the room's", {0, 0, 800, 480}, 1096, 822, 24, 24},
        {"a parent partly off the right and bottom edges",
         {600, 400, 400, 300},
         300,
         200,
         800 - 24 - 300,
         480 - 24 - 200},
        {"a parent partly off the left and top edges", {-300, -200, 400, 300}, 300, 200, 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect placed = PlaceDialog(room, c.parent, c.width, c.height);
        ExpectRect(placed, c.x, c.y, c.width, c.height);
        // A dialog of 1096x822 keeps its size and so cannot lie in a room of 752x432. Only the
        // corner is checked for it.
        if (c.width <= room.width && c.height <= room.height) {
            EXPECT_TRUE(LiesIn(placed, room));
        }
    }
}

}  // namespace
