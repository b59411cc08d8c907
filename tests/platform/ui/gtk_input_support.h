// Input on the real backend as GTK receives it from the X server: touch and button events
// for a window's drawing surface, handed to GTK's own dispatch, which finds the widget and any
// grab (a modal dialog's) itself. Xvfb has no touch device, so touches are made here. And a
// poll on the main loop, for acting on a dialog while it runs its own loop.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/backend/gtk/GtkWindows.h"

namespace gtktest {

// The GDK window of w's drawing surface, where its pointer and touch events arrive.
inline GdkWindow* SurfaceOf(platform::DesktopWindow& w) {
    GtkWindow* top = platform::gtkbackend::NativeWindowOf(w);
    GtkWidget* area = top ? gtk_bin_get_child(GTK_BIN(top)) : nullptr;
    return area ? gtk_widget_get_window(area) : nullptr;
}

inline void Dispatch(GdkEvent* e) {
    GdkDevice* pointer =
        gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gdk_event_set_device(e, pointer);
    gdk_event_set_source_device(e, pointer);
    gtk_main_do_event(e);
    gdk_event_free(e);
}

// One finger's event at x, y of w's surface; finger names the touch sequence (never 0).
inline void Touch(platform::DesktopWindow& w, GdkEventType type, uintptr_t finger, double x,
                  double y) {
    GdkWindow* at = SurfaceOf(w);
    ASSERT_NE(at, nullptr);
    GdkEvent* e = gdk_event_new(type);
    e->touch.window = GDK_WINDOW(g_object_ref(at));
    e->touch.time = GDK_CURRENT_TIME;
    e->touch.x = e->touch.x_root = x;
    e->touch.y = e->touch.y_root = y;
    e->touch.sequence = reinterpret_cast<GdkEventSequence*>(finger);
    e->touch.emulating_pointer = TRUE;  // the one finger of a touch screen drives the pointer
    Dispatch(e);
}

// The first mouse button going down or up at x, y of w's surface.
inline void Button(platform::DesktopWindow& w, GdkEventType type, double x, double y) {
    GdkWindow* at = SurfaceOf(w);
    ASSERT_NE(at, nullptr);
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(at));
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = e->button.x_root = x;
    e->button.y = e->button.y_root = y;
    e->button.button = 1;
    if (type == GDK_BUTTON_RELEASE) e->button.state = GDK_BUTTON1_MASK;
    Dispatch(e);
}

// Runs step every 20 ms on the main loop (nested loops included) until it returns true; a
// poll still running when this goes is removed with it.
class Poll {
  public:
    explicit Poll(std::function<bool()> step) : state_(std::make_shared<State>()) {
        state_->step = std::move(step);
        id_ = g_timeout_add_full(G_PRIORITY_DEFAULT, 20, &Poll::Run,
                                 new std::shared_ptr<State>(state_), [](gpointer p) {
                                     delete static_cast<std::shared_ptr<State>*>(p);
                                 });
    }
    ~Poll() {
        if (!state_->done) g_source_remove(id_);
    }
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

  private:
    struct State {
        std::function<bool()> step;
        bool done = false;
    };
    static gboolean Run(gpointer p) {
        State& s = **static_cast<std::shared_ptr<State>*>(p);
        if (!s.step()) return G_SOURCE_CONTINUE;
        s.done = true;
        return G_SOURCE_REMOVE;
    }
    std::shared_ptr<State> state_;
    guint id_ = 0;
};

// A GTK dialog shown now (the last one listed), or null.
inline GtkDialog* ShownDialog() {
    GtkDialog* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
            found = GTK_DIALOG(l->data);
    g_list_free(all);
    return found;
}

}  // namespace gtktest
