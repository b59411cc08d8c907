// Preloaded into a GTK program (LD_PRELOAD) to time its start: at the end of the first frame
// drawn on a window of ZELVORA_PROBE_SIZE ("983x558"), prints the milliseconds since
// ZELVORA_PROBE_START (nanoseconds of the real-time clock, taken just before the program was
// started) and ends the process at once. With ZELVORA_PROBE_PIXEL ("X,Y", window coordinates)
// it also prints that pixel of the frame ("first_frame_pixel R G B"), so that a run can show
// what the timed frame held; with ZELVORA_PROBE_SHOT (a PNG file's path) it saves the frame.
#include <dlfcn.h>
#include <gdk/gdk.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void gdk_window_end_draw_frame(GdkWindow* window, GdkDrawingContext* context) {
    using End = void (*)(GdkWindow*, GdkDrawingContext*);
    static End real = reinterpret_cast<End>(dlsym(RTLD_NEXT, "gdk_window_end_draw_frame"));
    real(window, context);
    int w = 0, h = 0;
    const char* size = std::getenv("ZELVORA_PROBE_SIZE");
    if (!size || std::sscanf(size, "%dx%d", &w, &h) != 2) return;
    GdkWindow* top = gdk_window_get_toplevel(window);
    if (gdk_window_get_width(top) != w || gdk_window_get_height(top) != h) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = std::getenv("ZELVORA_PROBE_START");
    const double since =
        (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - (start ? std::atof(start) : 0)) / 1e6;
    std::printf("first_frame_ms %.1f\n", since);
    int x = 0, y = 0;
    const char* pixel = std::getenv("ZELVORA_PROBE_PIXEL");
    if (pixel && std::sscanf(pixel, "%d,%d", &x, &y) == 2) {
        if (GdkPixbuf* p = gdk_pixbuf_get_from_window(top, x, y, 1, 1)) {
            const guchar* rgb = gdk_pixbuf_read_pixels(p);
            std::printf("first_frame_pixel %d %d %d\n", rgb[0], rgb[1], rgb[2]);
            g_object_unref(p);
        }
    }
    if (const char* shot = std::getenv("ZELVORA_PROBE_SHOT")) {
        if (GdkPixbuf* p = gdk_pixbuf_get_from_window(top, 0, 0, w, h)) {
            gdk_pixbuf_save(p, shot, "png", nullptr, nullptr);
            g_object_unref(p);
        }
    }
    std::fflush(stdout);
    _exit(0);
}
