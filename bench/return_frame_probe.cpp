// Preloaded into the program (LD_PRELOAD) to time a key's answer in the real window: from the
// press of Return as the program receives it to the end of the first frame drawn after it that
// differs from what the window showed at the press, on a window of ZELVORA_PROBE_SIZE
// ("983x558"). Prints "return_to_frame_ms MS" and ends the process at once; with
// ZELVORA_PROBE_SHOT (a PNG file's path) it saves that frame. Only presses after the first
// ZELVORA_PROBE_SKIP Returns (default 0) are timed, so a script can open a page by Return first.
#include <dlfcn.h>
#include <gdk/gdk.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

bool installed = false;
int returnsSeen = 0;
double pressedAt = -1;  // ms, monotonic; -1 while no timed press is pending
std::string before;     // the window's pixels at the press
GdkWindow* top = nullptr;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::string Pixels(GdkWindow* window) {
    GdkPixbuf* p = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                              gdk_window_get_height(window));
    if (!p) return {};
    std::string bytes(reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(p)),
                      gdk_pixbuf_get_byte_length(p));
    g_object_unref(p);
    return bytes;
}

void OnEvent(GdkEvent* event, gpointer) {
    if (event->type == GDK_KEY_PRESS && top &&
        (event->key.keyval == GDK_KEY_Return || event->key.keyval == GDK_KEY_KP_Enter)) {
        const char* skip = std::getenv("ZELVORA_PROBE_SKIP");
        if (++returnsSeen > (skip ? std::atoi(skip) : 0) && pressedAt < 0) {
            pressedAt = NowMs();
            before = Pixels(top);
        }
    }
    gtk_main_do_event(event);
}

}  // namespace

extern "C" void gdk_window_end_draw_frame(GdkWindow* window, GdkDrawingContext* context) {
    using End = void (*)(GdkWindow*, GdkDrawingContext*);
    static End real = reinterpret_cast<End>(dlsym(RTLD_NEXT, "gdk_window_end_draw_frame"));
    real(window, context);
    int w = 0, h = 0;
    const char* size = std::getenv("ZELVORA_PROBE_SIZE");
    if (!size || std::sscanf(size, "%dx%d", &w, &h) != 2) return;
    GdkWindow* t = gdk_window_get_toplevel(window);
    if (gdk_window_get_width(t) != w || gdk_window_get_height(t) != h) return;
    top = t;
    if (!installed) {  // after GTK's own handler is in place
        installed = true;
        gdk_event_handler_set(OnEvent, nullptr, nullptr);
        std::printf("probe_ready\n");
        std::fflush(stdout);
        return;
    }
    if (pressedAt < 0) return;
    const double ms = NowMs() - pressedAt;
    if (Pixels(top) == before) return;
    std::printf("return_to_frame_ms %.1f\n", ms);
    if (const char* shot = std::getenv("ZELVORA_PROBE_SHOT")) {
        if (GdkPixbuf* p = gdk_pixbuf_get_from_window(top, 0, 0, w, h)) {
            gdk_pixbuf_save(p, shot, "png", nullptr, nullptr);
            g_object_unref(p);
        }
    }
    std::fflush(stdout);
    _exit(0);
}
