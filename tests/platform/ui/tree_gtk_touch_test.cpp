// Fingers and the mouse on the real backend (Xvfb in the test run) when a press opens a modal
// dialog: the input's end goes to the dialog, as GTK hands it over, and the next finger or
// click still reaches the window. The touches are made as GTK receives them
// (gtk_input_support.h). Skipped without a display.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "gtk_input_support.h"
#include "gtk_support.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;
using gtktest::Button;
using gtktest::Poll;
using gtktest::Touch;

namespace {

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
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
        bool closed = false;
        auto endThenClose = [&](const std::function<void()>& close) {
            if (c.input == Input::Finger) Touch(*win, GDK_TOUCH_END, 1, 40, 40);
            if (c.input == Input::Mouse) Button(*win, GDK_BUTTON_RELEASE, 40, 40);
            close();
            closed = true;
        };
        opener->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Opener", "Down", x, y);
            int polls = 0;
            if (c.dialog == Dialog::System) {
                Ref<MessageDialog> d = New<MessageDialog>();
                d->SetMessage("Touch check");
                Poll poll([&] {
                    GtkDialog* shown = gtktest::ShownDialog();
                    if (!shown || ++polls < 5) return false;
                    endThenClose([shown] { gtk_dialog_response(shown, GTK_RESPONSE_DELETE_EVENT); });
                    return true;
                });
                d->ShowModal();
            } else {
                auto modal = OpenWindow([](TestWindow& w) { w.SetTitle("Zelvora modal check"); }, 120, 80);
                Poll poll([&] {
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
        EXPECT_TRUE(closed) << "the dialog never showed";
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
