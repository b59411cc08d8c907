// Preloaded into a GTK program (LD_PRELOAD) to time its start: at the end of the first frame
// drawn on a window of ZELVORA_PROBE_SIZE ("983x558"), prints the milliseconds since
// ZELVORA_PROBE_START (nanoseconds of the real-time clock, taken just before the program was
// started) and ends the process at once.
#include <dlfcn.h>
#include <gdk/gdk.h>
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
    std::fflush(stdout);
    _exit(0);
}
