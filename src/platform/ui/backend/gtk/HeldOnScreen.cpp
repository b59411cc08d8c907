#include "platform/ui/backend/gtk/HeldOnScreen.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "platform/ui/backend/gtk/DialogFit.h"

namespace platform::gtkbackend {

namespace {

// What a window manager put around a mapped window; nothing before it is mapped or without one.
struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Frame&) const = default;
};

Frame FrameOf(GtkWindow* w) {
    GdkWindow* gw =
        w && gtk_widget_get_mapped(GTK_WIDGET(w)) ? gtk_widget_get_window(GTK_WIDGET(w)) : nullptr;
    if (!gw) return {};
    GdkRectangle f;
    gdk_window_get_frame_extents(gw, &f);
    // All as the X server has it now (GDK's own size lags behind a resize just asked for).
    int x = 0, y = 0, w2 = 0, h2 = 0;
    gdk_window_get_origin(gw, &x, &y);
    gdk_window_get_geometry(gw, nullptr, nullptr, &w2, &h2);
    return {std::max(0, x - f.x), std::max(0, f.x + f.width - x - w2), std::max(0, y - f.y),
            std::max(0, f.y + f.height - y - h2)};
}

// The room on the work area of the parent's monitor (the primary one without a parent).
ScreenRect RoomFor(GtkWindow* parent) {
    GdkDisplay* d = gdk_display_get_default();
    GdkWindow* gw = parent ? gtk_widget_get_window(GTK_WIDGET(parent)) : nullptr;
    GdkMonitor* m = gw ? gdk_display_get_monitor_at_window(d, gw) : nullptr;
    if (!m) m = gdk_display_get_primary_monitor(d);
    if (!m) m = gdk_display_get_monitor(d, 0);
    GdkRectangle a{0, 0, 0, 0};
    if (m) gdk_monitor_get_workarea(m, &a);
    return DialogRoom({a.x, a.y, a.width, a.height});
}

// A window with its frame, at the frame's corner (where gtk_window_move puts it).
ScreenRect FramedRect(GtkWindow* w, int width, int height, const Frame& f) {
    ScreenRect r;
    gtk_window_get_position(w, &r.x, &r.y);
    r.width = width + f.left + f.right;
    r.height = height + f.top + f.bottom;
    return r;
}

// The parent with its frame as the X server has it now: a window that has just gone full
// screen may not have heard of its new size yet.
ScreenRect ParentRect(GtkWindow* parent) {
    GdkWindow* gw = parent ? gtk_widget_get_window(GTK_WIDGET(parent)) : nullptr;
    if (!gw || !gtk_widget_get_mapped(GTK_WIDGET(parent))) return {};
    int x = 0, y = 0, width = 0, height = 0;
    gdk_window_get_origin(gw, &x, &y);
    gdk_window_get_geometry(gw, nullptr, nullptr, &width, &height);
    const Frame f = FrameOf(parent);
    return {x - f.left, y - f.top, width + f.left + f.right, height + f.top + f.bottom};
}

struct Held {
    int maxWidth = 0, maxHeight = 0;
    int width = 0, height = 0;  // the size last held
    Frame placedWith;           // the frame it was centred with (a guess before it is shown)
    bool reframed = false;      // centred again once its own frame was known
};

void Hold(GtkWindow* dialog, Held& held, int width, int height) {
    held.width = width;
    held.height = height;
    GtkWindow* parent = gtk_window_get_transient_for(dialog);
    const ScreenRect room = RoomFor(parent);
    // Its own frame once it has one; until then, as a guess, its parent's.
    Frame f = FrameOf(dialog);
    if (!gtk_widget_get_mapped(GTK_WIDGET(dialog))) f = FrameOf(parent);
    const int maxWidth = std::max(1, room.width - f.left - f.right);
    const int maxHeight = std::max(1, room.height - f.top - f.bottom);
    if (maxWidth != held.maxWidth || maxHeight != held.maxHeight) {
        held.maxWidth = maxWidth;
        held.maxHeight = maxHeight;
        GdkGeometry g{};
        g.max_width = maxWidth;
        g.max_height = maxHeight;
        gtk_window_set_geometry_hints(dialog, nullptr, &g, GDK_HINT_MAX_SIZE);
    }
    const ScreenRect now =
        FramedRect(dialog, std::min(width, maxWidth), std::min(height, maxHeight), f);
    // Until it is shown, centred on its parent, and once more when its own frame turns out
    // other than the guess; after that, wherever it was put as long as it lies in the room.
    if (gtk_widget_get_mapped(GTK_WIDGET(dialog))) {
        const bool frameNew = !held.reframed && !(f == held.placedWith);
        if (!frameNew && LiesIn(now, room)) return;
        if (frameNew) held.reframed = true;
    }
    held.placedWith = f;
    const ScreenRect to = PlaceDialog(room, ParentRect(parent), now.width, now.height);
    if (to.x != now.x || to.y != now.y) gtk_window_move(dialog, to.x, to.y);
}

// A chooser is allocated again at every frame while it loads a folder: only a new size counts
// (a move shows as a configure event).
void OnAllocate(GtkWidget* w, GdkRectangle* a, gpointer data) {
    Held& held = *static_cast<Held*>(data);
    if (a->width != held.width || a->height != held.height)
        Hold(GTK_WINDOW(w), held, a->width, a->height);
}

gboolean OnConfigure(GtkWidget* w, GdkEventConfigure* e, gpointer data) {
    Hold(GTK_WINDOW(w), *static_cast<Held*>(data), e->width, e->height);
    return FALSE;
}

}  // namespace

void HoldOnWorkArea(GtkWindow* dialog) {
    auto* held = new Held;
    g_object_set_data_full(G_OBJECT(dialog), "zelvora-held-on-screen", held,
                           [](gpointer p) { delete static_cast<Held*>(p); });
    gtk_window_set_position(dialog, GTK_WIN_POS_CENTER_ON_PARENT);
    g_signal_connect(dialog, "size-allocate", G_CALLBACK(OnAllocate), held);
    g_signal_connect(dialog, "configure-event", G_CALLBACK(OnConfigure), held);
    int width = 0, height = 0;
    gtk_window_get_size(dialog, &width, &height);
    Hold(dialog, *held, width, height);
}

}  // namespace platform::gtkbackend
