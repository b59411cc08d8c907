/*
 * Asks the X server, through properties on the root window, whether a window manager is there and
 * what it supports, and steps in where one is missing. The dialogs to keep on top sit in one
 * process-wide list that KeepAbove fills; RestackKeptAbove raises them only while no window
 * manager answers. UseScreenVisualForEveryWindow hooks the realize step of GTK windows, so it
 * affects only windows realised after the call. Built without X11, both window manager queries
 * answer true, which turns restacking into a no-op.
 */
#include "platform/ui/backend/gtk/X11Screen.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <vector>

namespace platform::gtkbackend {

#ifdef GDK_WINDOWING_X11
namespace {

GdkDisplay* X11Display() {
    GdkDisplay* d = gdk_display_get_default();
    return d && GDK_IS_X11_DISPLAY(d) ? d : nullptr;
}

// A property of 32-bit items; empty when the window or the property is not there.
std::vector<unsigned long> ReadProperty(GdkDisplay* d, Window w, const char* name, Atom type) {
    Display* x = GDK_DISPLAY_XDISPLAY(d);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(d);  // the window may be gone
    // Reads at most 4096 items; a longer property is cut off there. The call waits for the
    // server's reply, so an error for a vanished window arrives while the trap is still set.
    int status = XGetWindowProperty(x, w, gdk_x11_get_xatom_by_name_for_display(d, name), 0, 4096,
                                    False, type, &actual, &format, &count, &after, &data);
    gdk_x11_display_error_trap_pop_ignored(d);
    std::vector<unsigned long> items;
    if (status == Success && data && actual == type && format == 32) {
        // Xlib hands back 32-bit items as C longs, 8 bytes each on 64-bit Linux, so reading them
        // as 32-bit integers would give wrong values.
        auto* longs = reinterpret_cast<unsigned long*>(data);
        items.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return items;
}

// The window manager's check window: named on the root and naming itself, so that a property
// left behind by a window manager that has gone does not count.
Window CheckWindow(GdkDisplay* d) {
    Window root = DefaultRootWindow(GDK_DISPLAY_XDISPLAY(d));
    std::vector<unsigned long> named = ReadProperty(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (named.empty() || named[0] == None) return None;
    // A stale id on the root leads to a window that is gone or no longer names itself; the read
    // then comes back empty or different, and the answer is None.
    std::vector<unsigned long> own =
        ReadProperty(d, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !own.empty() && own[0] == named[0] ? named[0] : None;
}

GdkVisual* RootVisual(GdkScreen* s) {
    Display* x = GDK_SCREEN_XDISPLAY(s);
    Visual* v = DefaultVisual(x, gdk_x11_screen_get_screen_number(s));
    return v ? gdk_x11_screen_lookup_visual(s, XVisualIDFromVisual(v)) : nullptr;
}

void RealizeOnScreenVisual(GtkWidget* w) {
    GdkScreen* s = gtk_widget_get_screen(w);
    // A visual can only be set before realisation, and one that differs from the system visual was
    // chosen for that window, so it is left alone.
    if (GDK_IS_X11_SCREEN(s) && !gtk_widget_get_realized(w) &&
        gtk_widget_get_visual(w) == gdk_screen_get_system_visual(s))
        if (GdkVisual* root = RootVisual(s)) gtk_widget_set_visual(w, root);
    // This handler replaces GtkWindow's own realize, so without chaining up the window would never
    // get its GDK window.
    g_signal_chain_from_overridden_handler(w);
}

}  // namespace

bool WindowManagerRunning() {
    GdkDisplay* d = X11Display();
    return d && CheckWindow(d) != None;
}

bool WindowManagerDoesFullScreen() {
    GdkDisplay* d = X11Display();
    if (!d || CheckWindow(d) == None) return false;
    const Atom wanted = gdk_x11_get_xatom_by_name_for_display(d, "_NET_WM_STATE_FULLSCREEN");
    std::vector<unsigned long> supported =
        ReadProperty(d, DefaultRootWindow(GDK_DISPLAY_XDISPLAY(d)), "_NET_SUPPORTED", XA_ATOM);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

void UseScreenVisualForEveryWindow() {
    static bool installed = false;
    if (installed) return;
    // GLib accepts one override per signal and type, hence the guard.
    installed = true;
    // Every toplevel, GTK's own dialogs and popups among them, passes through here first.
    g_signal_override_class_handler("realize", GTK_TYPE_WINDOW, G_CALLBACK(RealizeOnScreenVisual));
}

#else
bool WindowManagerRunning() { return true; }
bool WindowManagerDoesFullScreen() { return true; }
void UseScreenVisualForEveryWindow() {}
#endif

namespace {

std::vector<GtkWindow*>& Kept() {
    static std::vector<GtkWindow*> kept;
    return kept;
}

// Runs while the window is being disposed of: the pointer is only compared, never used as a
// window.
void Forget(gpointer, GObject* gone) {
    auto& kept = Kept();
    kept.erase(std::remove(kept.begin(), kept.end(), reinterpret_cast<GtkWindow*>(gone)),
               kept.end());
}

}  // namespace

void KeepAbove(GtkWindow* w) {
    auto& kept = Kept();
    if (!w || std::find(kept.begin(), kept.end(), w) != kept.end()) return;
    kept.push_back(w);
    g_object_weak_ref(G_OBJECT(w), Forget, nullptr);
}

void StopKeepingAbove(GtkWindow* w) {
    auto& kept = Kept();
    auto it = std::find(kept.begin(), kept.end(), w);
    if (it == kept.end()) return;
    kept.erase(it);
    // Paired with the weak reference from KeepAbove; left in place, a later KeepAbove would add a
    // second one.
    g_object_weak_unref(G_OBJECT(w), Forget, nullptr);
}

void RestackKeptAbove() {
    if (Kept().empty() || WindowManagerRunning()) return;
    // Raised in list order, so the last one added ends on top: with A then B kept, B covers A.
    for (GtkWindow* w : Kept())
        if (gtk_widget_get_mapped(GTK_WIDGET(w)))
            if (GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(w))) gdk_window_raise(gw);
}

}  // namespace platform::gtkbackend
