// Fingers and the mouse on the real backend (Xvfb in the test run) when a press opens a modal
// dialog: the input's end goes to the dialog, as GTK hands it over, and the next finger or
// click still reaches the window. Xvfb has no touch device, so the touch events are made here
// and given to GTK's own dispatch, as it receives them from the X server. Skipped without a
// display.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "platform/ui/backend/gtk/GtkWindows.h"
#include "gtk_support.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
}

// The GDK window of w's drawing surface, where its pointer and touch events arrive.
GdkWindow* SurfaceOf(DesktopWindow& w) {
    GtkWindow* top = gtkbackend::NativeWindowOf(w);
    GtkWidget* area = top ? gtk_bin_get_child(GTK_BIN(top)) : nullptr;
    return area ? gtk_widget_get_window(area) : nullptr;
}

GdkDevice* Pointer() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

// Handed to GTK as the X server's events are: GTK finds the widget and any grab itself.
void Dispatch(GdkEvent* e) {
    gdk_event_set_device(e, Pointer());
    gdk_event_set_source_device(e, Pointer());
    gtk_main_do_event(e);
    gdk_event_free(e);
}

// One finger's event at x, y of w's surface; finger names the touch sequence.
void Touch(DesktopWindow& w, GdkEventType type, uintptr_t finger, double x, double y) {
    GdkWindow* at = SurfaceOf(w);
    ASSERT_NE(at, nullptr);
    GdkEvent* e = gdk_event_new(type);
    e->touch.window = GDK_WINDOW(g_object_ref(at));
    e->touch.time = GDK_CURRENT_TIME;
    e->touch.x = x;
    e->touch.y = y;
    e->touch.x_root = x;
    e->touch.y_root = y;
    e->touch.sequence = reinterpret_cast<GdkEventSequence*>(finger);
    e->touch.emulating_pointer = finger == 1;  // the first finger of a touch screen
    Dispatch(e);
}

// The first mouse button going down or up at x, y of w's surface.
void Button(DesktopWindow& w, GdkEventType type, double x, double y) {
    GdkWindow* at = SurfaceOf(w);
    ASSERT_NE(at, nullptr);
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(at));
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.x_root = x;
    e->button.y_root = y;
    e->button.button = 1;
    if (type == GDK_BUTTON_RELEASE) e->button.state = GDK_BUTTON1_MASK;
    Dispatch(e);
}

// Runs done every 20 ms on the main loop until it returns true.
void PollUntil(std::function<bool()> done) {
    g_timeout_add(20,
                  [](gpointer data) -> gboolean {
                      auto* f = static_cast<std::function<bool()>*>(data);
                      if (!(*f)()) return G_SOURCE_CONTINUE;
                      delete f;
                      return G_SOURCE_REMOVE;
                  },
                  new std::function<bool()>(std::move(done)));
}

GtkDialog* ShownMessageDialog() {
    GtkDialog* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
            found = GTK_DIALOG(l->data);
    g_list_free(all);
    return found;
}

// What opens from the press: a system dialog or a modal window of the program's own.
enum class Dialog { System, Window };
// How the input is given, and when the first finger or button comes up.
enum class Input { Finger, FingerLiftedAfterTheDialog, Mouse };

class TouchDialogTest : public gtktest::GtkBackendFixture {};

// The control under the first press opens the dialog; the first input ends while the dialog
// is up (GTK gives that end to the dialog) or, held, after it has closed. A second finger or
// click on the other control reaches it, and the first control had its release once.
TEST_F(TouchDialogTest, AnInputEndedInsideADialogOpenedByThePressLeavesTheWindowToTheNext) {
    struct Case {
        const char* name;
        Dialog dialog;
        Input input;
    } cases[] = {
        {"finger, system dialog", Dialog::System, Input::Finger},
        {"finger, modal window", Dialog::Window, Input::Finger},
        {"finger held past the system dialog", Dialog::System, Input::FingerLiftedAfterTheDialog},
        {"finger held past the modal window", Dialog::Window, Input::FingerLiftedAfterTheDialog},
        {"mouse, system dialog", Dialog::System, Input::Mouse},
        {"mouse, modal window", Dialog::Window, Input::Mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchLog log;
        Ref<ColorCanvas> opener, other;
        auto win = OpenWindow(
            [&](TestWindow& w) {
                w.SetTitle("Zelvora touch check");
                opener = w.Make<ColorCanvas>("Opener", 10, 10, 80, 80);
                other = w.Make<ColorCanvas>("Other", 110, 10, 80, 80);
            },
            200, 100);
        ASSERT_TRUE(WaitFor([&] { return gtkbackend::IsMapped(*win) && other->paints > 0; }));
        const bool finger = c.input != Input::Mouse;

        // While the dialog is up: the first input ends (at the window; GTK routes it to the
        // dialog, which holds the grab), then the dialog closes.
        bool endedInside = false;
        auto endThenClose = [&](const std::function<void()>& close) {
            if (c.input == Input::Finger) Touch(*win, GDK_TOUCH_END, 1, 40, 40);
            if (c.input == Input::Mouse) Button(*win, GDK_BUTTON_RELEASE, 40, 40);
            endedInside = c.input != Input::FingerLiftedAfterTheDialog;
            close();
        };
        opener->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Opener", "Down", x, y);
            int polls = 0;
            if (c.dialog == Dialog::System) {
                Ref<MessageDialog> d = New<MessageDialog>();
                d->SetMessage("Touch check");
                PollUntil([&] {
                    GtkDialog* shown = ShownMessageDialog();
                    if (!shown || ++polls < 5) return false;
                    endThenClose([shown] { gtk_dialog_response(shown, GTK_RESPONSE_DELETE_EVENT); });
                    return true;
                });
                d->ShowModal();
            } else {
                auto modal = OpenWindow([](TestWindow& w) { w.SetTitle("Zelvora modal check"); }, 120, 80);
                PollUntil([&] {
                    if (!gtkbackend::IsMapped(*modal) || ++polls < 5) return false;
                    endThenClose([&] { modal->Close(); });
                    return true;
                });
                modal->ShowModal();
            }
            return true;
        });
        opener->MouseUp.Bind([&](DesktopUIControl*, int x, int y) { log.Add("Opener", "Up", x, y); });
        other->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Other", "Down", x, y);
            return true;
        });
        other->MouseUp.Bind([&](DesktopUIControl*, int x, int y) { log.Add("Other", "Up", x, y); });

        if (finger) Touch(*win, GDK_TOUCH_BEGIN, 1, 40, 40);
        else Button(*win, GDK_BUTTON_PRESS, 40, 40);
        EXPECT_EQ(endedInside, c.input != Input::FingerLiftedAfterTheDialog);
        DesktopApplication::DoEvents(10);
        if (c.input == Input::FingerLiftedAfterTheDialog) Touch(*win, GDK_TOUCH_END, 1, 40, 40);

        if (finger) {
            Touch(*win, GDK_TOUCH_BEGIN, 2, 150, 50);
            Touch(*win, GDK_TOUCH_END, 2, 150, 50);
        } else {
            Button(*win, GDK_BUTTON_PRESS, 150, 50);
            Button(*win, GDK_BUTTON_RELEASE, 150, 50);
        }
        DesktopApplication::DoEvents(10);
        EXPECT_EQ(log.lines, (std::vector<std::string>{"Opener:Down 30,30", "Opener:Up 30,30",
                                                       "Other:Down 40,40", "Other:Up 40,40"}));
        win->Close();
        DesktopApplication::DoEvents(10);
    }
}

}  // namespace
