// The real backend on the screen it is given, as the X server has it: full screen covers the
// monitor and gives back the window's size, the system dialogs lie on the work area and above
// a full-screen window that is raised again, a chooser without a start folder opens at the home
// folder. With or without a window manager. Skipped without a display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
// After GoogleTest: Xlib's macros (None, Bool, Above) would break its headers.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <functional>
#include <string>
#include <vector>

#include "gtk_support.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/backend/gtk/DialogFit.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "tree_support.h"

using namespace platform;

namespace {

class GtkScreenTest : public gtktest::GtkBackendFixture {};

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
}

Display* XDisplay() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

struct XRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const XRect&) const = default;
};

std::ostream& operator<<(std::ostream& o, const XRect& r) {
    return o << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

// Where the X server has the window: its corner on the root and its size.
bool WindowManagerRuns() {
    return std::string(gdk_x11_screen_get_window_manager_name(gdk_screen_get_default())) !=
           "unknown";
}

XRect Geometry(unsigned long xid) {
    Display* d = XDisplay();
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, xid, &a)) return {};
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

// The root's child holding the window: the window itself, or a window manager's frame.
Window TopOf(Window w) {
    Display* d = XDisplay();
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n)) return w;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

// Whether a lies above b in the root's stacking order.
bool LiesAbove(Window a, Window b) {
    Display* d = XDisplay();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
    int at = -1, bt = -1;
    for (unsigned i = 0; i < n; ++i) {  // bottom first
        if (children[i] == TopOf(a)) at = static_cast<int>(i);
        if (children[i] == TopOf(b)) bt = static_cast<int>(i);
    }
    if (children) XFree(children);
    return at >= 0 && bt >= 0 && at > bt;
}

unsigned long XidOf(GtkWidget* w) {
    GdkWindow* gw = gtk_widget_get_window(w);
    return gw ? gdk_x11_window_get_xid(gw) : 0;
}

GdkRectangle WorkArea() {
    GdkDisplay* d = gdk_display_get_default();
    GdkMonitor* m = gdk_display_get_primary_monitor(d);
    if (!m) m = gdk_display_get_monitor(d, 0);
    GdkRectangle r{0, 0, 0, 0};
    gdk_monitor_get_workarea(m, &r);
    return r;
}

GdkRectangle MonitorGeometry() {
    GdkDisplay* d = gdk_display_get_default();
    GdkMonitor* m = gdk_display_get_primary_monitor(d);
    if (!m) m = gdk_display_get_monitor(d, 0);
    GdkRectangle r{0, 0, 0, 0};
    gdk_monitor_get_geometry(m, &r);
    return r;
}

// The dialog of that type shown now (the last one shown), or null.
GtkWindow* ShownDialog(GType type) {
    GtkWindow* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(l->data, type) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
            found = GTK_WINDOW(l->data);
    g_list_free(all);
    return found;
}

// Runs look on the dialog of that type once it is mapped and has kept its size a while, from
// inside the dialog's own loop, then closes the dialog.
struct Look {
    Look(GType t, std::function<void(GtkWindow*)> f) : type(t), look(std::move(f)) {}
    GType type;
    std::function<void(GtkWindow*)> look;
    bool looked = false;
    int polls = 0;
    XRect last;
    int steady = 0;
};

gboolean Poll(gpointer data) {
    auto* l = static_cast<Look*>(data);
    GtkWindow* w = ShownDialog(l->type);
    if (w) {
        XRect now = Geometry(XidOf(GTK_WIDGET(w)));
        l->steady = now == l->last ? l->steady + 1 : 0;
        l->last = now;
    }
    if (w && l->steady >= 10) {
        l->looked = true;
        l->look(w);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_REMOVE;
    }
    if (++l->polls > 300) {
        if (w) gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

void LookLater(Look& l) { g_timeout_add(20, Poll, &l); }

// The window with a window manager's frame around it, if any.
XRect Framed(GtkWindow* w) {
    GdkRectangle f;
    gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(w)), &f);
    return {f.x, f.y, f.width, f.height};
}

bool LiesIn(const XRect& r, const GdkRectangle& a) {
    return r.x >= a.x && r.y >= a.y && r.x + r.width <= a.x + a.width &&
           r.y + r.height <= a.y + a.height;
}

TEST_F(GtkScreenTest, FullScreenCoversTheMonitorAndGivesBackTheWindowsSize) {
    auto win = treetest::OpenWindow([](treetest::TestWindow&) {}, 600, 400);
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win); }));
    const unsigned long xid = gtkbackend::ToplevelWindowId(*win);
    const GdkRectangle m = MonitorGeometry();
    ASSERT_TRUE(WaitFor([&] { return Geometry(xid).width == 600; }));
    const XRect before = Geometry(xid);

    win->SetFullScreen(true);
    const XRect whole{m.x, m.y, m.width, m.height};
    EXPECT_TRUE(WaitFor([&] { return Geometry(xid) == whole; })) << Geometry(xid);
    // The tree follows: the window's content is the monitor's size.
    EXPECT_TRUE(WaitFor([&] { return win->Width() == m.width && win->Height() == m.height; }))
        << win->Width() << "x" << win->Height();

    // With no window manager, a size asked for meanwhile is the one it goes back to, and full
    // screen holds until then. (A window manager keeps its own.)
    const bool own = !WindowManagerRuns();
    const int backW = own ? 500 : 600, backH = own ? 300 : 400;
    if (own) {
        win->SetSize(backW, backH);
        EXPECT_TRUE(WaitFor([&] { return win->Width() == m.width && win->Height() == m.height; }))
            << win->Width() << "x" << win->Height();
        EXPECT_EQ(Geometry(xid), whole);
    }

    win->SetFullScreen(false);
    EXPECT_TRUE(WaitFor([&] {
        const XRect now = Geometry(xid);
        return now.width == backW && now.height == backH && win->Width() == backW &&
               win->Height() == backH;
    })) << Geometry(xid)
        << ", the tree " << win->Width() << "x" << win->Height();
    if (own) {  // its place too
        EXPECT_EQ(Geometry(xid).x, before.x);
        EXPECT_EQ(Geometry(xid).y, before.y);
    }
    win->Close();
    DesktopApplication::DoEvents();
}

TEST_F(GtkScreenTest, DialogsLieWhollyOnTheWorkArea) {
    const GdkRectangle area = WorkArea();
    XRect chooser, box;
    Look lookChooser{GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkWindow* w) { chooser = Framed(w); }};
    LookLater(lookChooser);
    New<SelectFolderDialog>()->ShowModal();
    ASSERT_TRUE(lookChooser.looked);
    EXPECT_TRUE(LiesIn(chooser, area)) << chooser;

    // A message with a long explanation: still on the work area, its button in it.
    std::string explanation;
    for (int i = 0; i < 12; ++i)
        explanation += "The folder could not be read, so nothing was changed. ";
    Look lookBox{GTK_TYPE_MESSAGE_DIALOG, [&](GtkWindow* w) { box = Framed(w); }};
    LookLater(lookBox);
    Ref<MessageDialog> d = New<MessageDialog>();
    d->SetMessage("Could not make the music catalog");
    d->SetExplanation(explanation);
    d->ShowModal();
    ASSERT_TRUE(lookBox.looked);
    EXPECT_TRUE(LiesIn(box, area)) << box;

    // Grown where it stands, past the edge of the work area: it is put back on it.
    XRect grown;
    Look lookGrown{GTK_TYPE_MESSAGE_DIALOG, [&](GtkWindow* w) {
                       const int width = area.width - 2 * gtkbackend::kDialogMargin - 60;
                       gtk_window_resize(w, width, 200);
                       WaitFor([&] {
                           grown = Framed(w);
                           return grown.width >= width && LiesIn(grown, area);
                       });
                   }};
    LookLater(lookGrown);
    Ref<MessageDialog> small = New<MessageDialog>();
    small->SetMessage("Could not make the music catalog");
    small->ShowModal();
    ASSERT_TRUE(lookGrown.looked);
    EXPECT_TRUE(LiesIn(grown, area)) << grown;
}

TEST_F(GtkScreenTest, AChooserWithoutAStartFolderOpensAtTheHomeFolder) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder chooser" : "file chooser");
        std::string shown;
        Look look{GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkWindow* w) {
                      gchar* at = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(w));
                      shown = at ? at : "(none: Recent)";
                      g_free(at);
                  }};
        LookLater(look);
        if (folder)
            New<SelectFolderDialog>()->ShowModal();
        else
            New<OpenFileDialog>()->ShowModal();
        ASSERT_TRUE(look.looked);
        EXPECT_EQ(shown, g_get_home_dir());
    }
}

TEST_F(GtkScreenTest, AMessageBoxOpenedAsAWindowGoesFullScreenIsCentredAboveItAndStaysAbove) {
    auto win = treetest::OpenWindow([](treetest::TestWindow&) {}, 600, 400);
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win); }));
    // At once, as the start does: the window's new size is not yet back from the X server.
    win->SetFullScreen(true);
    const unsigned long main = gtkbackend::ToplevelWindowId(*win);
    const GdkRectangle m = MonitorGeometry();
    // A window manager makes the window full screen in its own time.
    if (WindowManagerRuns()) {
        ASSERT_TRUE(WaitFor([&] { return Geometry(main) == XRect{m.x, m.y, m.width, m.height}; }));
    }
    bool aboveAtFirst = false, aboveAfterRaise = false;
    XRect placed;
    Look look{GTK_TYPE_MESSAGE_DIALOG, [&](GtkWindow* w) {
                  const unsigned long box = XidOf(GTK_WIDGET(w));
                  placed = Framed(w);
                  aboveAtFirst = LiesAbove(box, main);
                  win->SetFocus();  // as a page change does
                  XSync(XDisplay(), False);
                  for (int i = 0; i < 20; ++i) DesktopApplication::DoEvents(5);
                  XSync(XDisplay(), False);
                  aboveAfterRaise = LiesAbove(box, main);
              }};
    LookLater(look);
    MessageBox("Music catalog not found");
    ASSERT_TRUE(look.looked);
    EXPECT_TRUE(aboveAtFirst);
    EXPECT_TRUE(aboveAfterRaise);
    EXPECT_NEAR(placed.x + placed.width / 2, m.x + m.width / 2, 2) << placed;
    EXPECT_NEAR(placed.y + placed.height / 2, m.y + m.height / 2, 2) << placed;
    win->SetFullScreen(false);
    win->Close();
    DesktopApplication::DoEvents();
}

TEST_F(GtkScreenTest, AWindowKeptAboveStaysAboveAFullScreenWindowThatIsRaisedAgain) {
    auto win = treetest::OpenWindow([](treetest::TestWindow&) {}, 600, 400);
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win); }));
    win->SetFullScreen(true);
    auto box = treetest::OpenWindow([](treetest::TestWindow&) {}, 300, 200);
    box->SetType(DesktopWindow::kTypePlainBox);  // as the terms window and the PIN keypad are
    ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*box); }));
    const unsigned long main = gtkbackend::ToplevelWindowId(*win),
                        above = gtkbackend::ToplevelWindowId(*box);
    EXPECT_TRUE(WaitFor([&] { return LiesAbove(above, main); }));
    win->SetFocus();
    for (int i = 0; i < 20; ++i) DesktopApplication::DoEvents(5);
    XSync(XDisplay(), False);
    EXPECT_TRUE(LiesAbove(above, main));
    box->Close();
    win->SetFullScreen(false);
    win->Close();
    DesktopApplication::DoEvents();
}

}  // namespace
