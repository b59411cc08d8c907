// The real backend on an X display (Xvfb in the test run): a window with a painted canvas
// appears, its screenshot shows the paint, a click synthesized by xdotool reaches the
// canvas, and the window closes cleanly. Skipped without a display.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/backend/gtk/GtkKeys.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "gtk_support.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// Runs the real loop until done() or about five seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
}

class GtkBackendTest : public gtktest::GtkBackendFixture {};

TEST_F(GtkBackendTest, APaintedWindowAppearsTakesAClickAndClosesCleanly) {
    Ref<ColorCanvas> canvas;
    TouchLog log;
    auto win = OpenWindow(
        [&](TestWindow& w) {
            w.SetTitle("Zelvora GTK check");
            w.SetLeft(1040);  // clear of other test windows on the shared display
            w.SetTop(620);
            canvas = w.Make<ColorCanvas>("Canvas", 20, 10, 160, 120);
        },
        200, 150);
    canvas->MouseDown.Bind([&](DesktopUIControl*, int x, int y) { log.Add("Canvas", "Down", x, y); return true; });
    canvas->MouseUp.Bind([&](DesktopUIControl*, int x, int y) { log.Add("Canvas", "Up", x, y); });
    int activated = 0;
    win->Activated.Bind([&](DesktopWindow*) { ++activated; });

    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win) && canvas->paints > 0; }));
    EXPECT_GE(activated, 1);  // also without a window manager
    EXPECT_EQ(win->Title(), "Zelvora GTK check");

    Ref<Picture> shot;
    ASSERT_TRUE(WaitFor([&] {
        shot = gtkbackend::Screenshot(*win);
        return shot && Rgb(shot, 60, 60) == 0xFF0000u;
    }));
    EXPECT_EQ(shot->Width(), 200);
    EXPECT_EQ(Rgb(shot, 5, 5), 0xF2F1F0u);  // the window's default grey around the canvas

    unsigned long xid = gtkbackend::ToplevelWindowId(*win);
    ASSERT_NE(xid, 0u);
    std::string click = "xdotool mousemove --window " + std::to_string(xid) + " 50 40 click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return log.lines.size() >= 2; }));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Canvas:Down 30,30", "Canvas:Up 30,30"}));

    // Full screen reads back the state just asked for, at once.
    win->SetFullScreen(true);
    EXPECT_TRUE(win->FullScreen());
    win->SetFullScreen(false);

    win->Close();
    EXPECT_TRUE(win->IsClosed());
    DesktopApplication::DoEvents();
    EXPECT_TRUE(DesktopApplication::Windows().empty());
    EXPECT_FALSE(gtkbackend::IsMapped(*win));
}

TEST_F(GtkBackendTest, ImmediateRefreshPaintsBeforeReturningAndPlainRefreshWaits) {
    Ref<ColorCanvas> canvas;
    auto win = OpenWindow(
        [&](TestWindow& w) {
            w.SetLeft(1040);
            w.SetTop(400);
            canvas = w.Make<ColorCanvas>("Canvas", 10, 10, 100, 80);
        },
        160, 120);
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win) && canvas->paints > 0; }));
    for (int i = 0; i < 10; ++i) DesktopApplication::DoEvents(10);  // let the first frames settle

    int before = canvas->paints;
    canvas->Refresh(true);
    EXPECT_GT(canvas->paints, before);
    before = canvas->paints;
    canvas->Refresh();
    EXPECT_EQ(canvas->paints, before);  // only marked; the next frame paints it
    EXPECT_TRUE(WaitFor([&] { return canvas->paints > before; }));
    win->Close();
    DesktopApplication::DoEvents();
}

}  // namespace

namespace {

// Key values of GDK (as X keysyms) and the text KeyDown gets; no display needed.
TEST(TreeGtkKeys, KeysBecomeTheirTextAndKeysWithoutACharacterNone) {
    struct Case {
        unsigned keyval;
        std::string text;
    } cases[] = {
        {0xff08, "\x08"},          // BackSpace
        {0xff09, "\x09"},          // Tab
        {0xfe20, "\x09"},          // ISO_Left_Tab
        {0xff0d, "\x0D"},          // Return
        {0xff8d, "\x0D"},          // KP_Enter
        {0xff1b, "\x1B"},          // Escape
        {0xffff, "\x7F"},          // Delete
        {0xff51, "\x1C"},          // Left
        {0xff54, "\x1F"},          // Down
        {0x0061, "a"},
        {0x00be, "\xC2\xBE"},      // the first coin key, code point 190
        {0x00c9, "\xC3\x89"},      // the last, 201
        {0x20ac, "\xE2\x82\xAC"},  // EuroSign
        {0xffe1, ""},              // Shift_L
        {0xffbe, ""},              // F1
    };
    for (const Case& c : cases) EXPECT_EQ(gtkbackend::KeyText(c.keyval, nullptr, 0), c.text) << std::hex << c.keyval;
}

// A minimum width above the screen's is held to the width of the monitor's work area, in the
// window's size and in the size hints the window manager gets.
TEST_F(GtkBackendTest, MinimumWidthIsHeldToTheMonitorsWorkArea) {
    auto win = OpenWindow([](TestWindow& w) { w.SetTitle("Zelvora minimum check"); }, 300, 200);
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win); }));
    GdkRectangle area;
    gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default())
                                 ? gdk_display_get_primary_monitor(gdk_display_get_default())
                                 : gdk_display_get_monitor(gdk_display_get_default(), 0),
                             &area);
    win->SetMinimumWidth(area.width + 300);
    EXPECT_EQ(win->MinimumWidth(), area.width + 300);
    EXPECT_EQ(win->MinimumWidthOnScreen(), area.width);
    EXPECT_EQ(win->Width(), area.width) << "grown to the minimum the screen allows";
    win->SetSize(area.width - 100, 200);
    EXPECT_EQ(win->Width(), area.width);
    win->Close();
}

}  // namespace
