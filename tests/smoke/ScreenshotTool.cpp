// Takes a screenshot of one X window into a PNG and says whether it shows anything:
// prints "<width>x<height> <distinct colours> <dark pixels> <light pixels>" (of every other
// pixel of every other row; dark and light by their luma: text on a dialog's background);
// exits 2 when the picture is blank.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <window id> <out.png>\n", argv[0]);
        return 1;
    }
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Window xid = std::strtoul(argv[1], nullptr, 0);
    GdkWindow* w = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), xid);
    if (!w) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    int width = gdk_window_get_width(w), height = gdk_window_get_height(w);
    GdkPixbuf* pb = gdk_pixbuf_get_from_window(w, 0, 0, width, height);
    if (!pb) {
        std::fprintf(stderr, "could not read the window\n");
        return 1;
    }
    GError* error = nullptr;
    if (!gdk_pixbuf_save(pb, argv[2], "png", &error, nullptr)) {
        std::fprintf(stderr, "could not save: %s\n", error ? error->message : "?");
        return 1;
    }
    std::set<unsigned> colours;
    long dark = 0, light = 0;
    int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_read_pixels(pb);
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            const guchar* p = px + y * stride + x * n;
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            const int luma = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
            if (luma < 100) ++dark;
            if (luma > 180) ++light;
        }
    std::printf("%dx%d %zu %ld %ld\n", width, height, colours.size(), dark, light);
    g_object_unref(pb);
    return colours.size() < 2 ? 2 : 0;
}
