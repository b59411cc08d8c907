// GdkPixbuf decoding into premultiplied ARGB32 and encoding back out of it.
#include "platform/ui/internal/PictureCodec.h"

#include <unistd.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/io/RegularFile.h"

namespace platform::internal {
namespace {

constexpr int kMaxSide = 32767;

struct LoaderState {
    bool rejected = false;
    int width = 0, height = 0;  // a size to decode at; 0: the picture's own
    bool jpegScaleOnly = false;  // only the JPEG decoder's own scale covering that size
};

// The size a JPEG of width x height decodes at with the smallest of the decoder's scales
// (1/1, 1/2, 1/4, 1/8) that still covers wantedWidth x wantedHeight.
std::pair<int, int> JpegScaleCovering(int width, int height, int wantedWidth, int wantedHeight) {
    int w = width, h = height;
    for (int denom = 2; denom <= 8; denom *= 2) {
        int dw = (width + denom - 1) / denom, dh = (height + denom - 1) / denom;
        if (dw < wantedWidth || dh < wantedHeight) break;
        w = dw;
        h = dh;
    }
    return {w, h};
}

bool TooLarge(int width, int height) {
    return width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
           int64_t(width) * height > kMaxPicturePixels;
}

// Refuses sizes a picture cannot have before the loader allocates anything for them (a size
// of 0 ends the load at once; any other is allocated at full size first), and asks for the
// size wanted, which a JPEG decodes at the smallest scale covering it.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* state = static_cast<LoaderState*>(data);
    if (TooLarge(width, height)) {
        state->rejected = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    } else if (state->jpegScaleOnly) {
        // Asking for what the decoder makes anyway leaves the loader nothing to scale.
        auto [w, h] = JpegScaleCovering(width, height, state->width, state->height);
        if (w != width || h != height) gdk_pixbuf_loader_set_size(loader, w, h);
    } else if (state->width > 0 && state->height > 0) {
        gdk_pixbuf_loader_set_size(loader, state->width, state->height);
    }
}

// The raster loader for the picture's own first bytes, or null. Only loaders whose work is
// bounded by the pixels the header gives: a vector format (SVG) or one that runs a program
// can take any time on a few bytes, and any other installed loader is never chosen.
const char* RasterLoaderFor(std::string_view bytes) {
    auto starts = [bytes](std::string_view magic, std::size_t at = 0) {
        return bytes.size() >= at + magic.size() && bytes.substr(at, magic.size()) == magic;
    };
    if (starts("\xFF\xD8\xFF")) return "jpeg";
    if (starts("\x89PNG\r\n\x1A\n")) return "png";
    if (starts("GIF87a") || starts("GIF89a")) return "gif";
    if (starts("BM")) return "bmp";
    if (starts("RIFF") && starts("WEBP", 8)) return "webp";
    if (starts(std::string_view("II*\0", 4)) || starts(std::string_view("MM\0*", 4))) return "tiff";
    return nullptr;
}

// The pixbuf of the bytes (a new reference), decoded at the state's size; null when they are
// no picture, are damaged or too large.
GdkPixbuf* LoadPixbuf(std::string_view bytes, LoaderState& state) {
    const char* type = RasterLoaderFor(bytes);
    if (!type) return nullptr;
    if (state.jpegScaleOnly && std::strcmp(type, "jpeg") != 0) {
        state.width = state.height = 0;  // decoded at its own size, then drawn smaller
    }
    GError* error = nullptr;
    // A loader that is not installed (WebP, on a system without it) makes no picture.
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, &error);
    g_clear_error(&error);
    if (!loader) return nullptr;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &state);
    bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                      bytes.size(), &error);
    g_clear_error(&error);
    // Always closed, also after a failed write, so the loader ends cleanly.
    ok = gdk_pixbuf_loader_close(loader, &error) && ok;
    g_clear_error(&error);
    GdkPixbuf* pb = nullptr;
    if (ok && !state.rejected) {
        pb = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pb) g_object_ref(pb);
    }
    g_object_unref(loader);
    return pb;
}

cairo_surface_t* SurfaceFromPixbuf(GdkPixbuf* pb) {
    if (gdk_pixbuf_get_colorspace(pb) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pb) != 8)
        return nullptr;
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    int channels = gdk_pixbuf_get_n_channels(pb);
    bool alpha = gdk_pixbuf_get_has_alpha(pb);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || channels < (alpha ? 4 : 3))
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    int srcStride = gdk_pixbuf_get_rowstride(pb);
    unsigned char* dst = cairo_image_surface_get_data(surface);
    int dstStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const guchar* s = src + size_t(y) * srcStride;
        auto* d = reinterpret_cast<uint32_t*>(dst + size_t(y) * dstStride);
        if (!alpha) {  // opaque: premultiplying leaves each channel as it is
            for (int x = 0; x < w; ++x, s += channels)
                d[x] = 0xFF000000u | (uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2];
            continue;
        }
        for (int x = 0; x < w; ++x, s += channels) {
            uint32_t a = s[3];
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            d[x] = (a << 24) | (pre(s[0]) << 16) | (pre(s[1]) << 8) | pre(s[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// A pixbuf copy of the surface: with straight alpha, or without alpha composed over black.
GdkPixbuf* PixbufFromSurface(cairo_surface_t* surface, bool withAlpha) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, w, h);
    if (!pb) return nullptr;
    guchar* dst = gdk_pixbuf_get_pixels(pb);
    int dstStride = gdk_pixbuf_get_rowstride(pb);
    int channels = gdk_pixbuf_get_n_channels(pb);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    int srcStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* s = reinterpret_cast<const uint32_t*>(src + size_t(y) * srcStride);
        guchar* d = dst + size_t(y) * dstStride;
        for (int x = 0; x < w; ++x, d += channels) {
            uint32_t p = s[x];
            uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (withAlpha) {
                // Premultiplied values over black are already the colour seen; undo it here.
                auto straight = [a](uint32_t c) {
                    return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0;
                };
                d[0] = guchar(straight(r));
                d[1] = guchar(straight(g));
                d[2] = guchar(straight(b));
                d[3] = guchar(a);
            } else {
                d[0] = guchar(r);
                d[1] = guchar(g);
                d[2] = guchar(b);
            }
        }
    }
    return pb;
}

std::string SaveToBuffer(GdkPixbuf* pb, const char* type, const char* key, const char* value) {
    if (!pb) return {};
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gboolean ok =
        key ? gdk_pixbuf_save_to_buffer(pb, &buffer, &size, type, &error, key, value, nullptr)
            : gdk_pixbuf_save_to_buffer(pb, &buffer, &size, type, &error, nullptr);
    g_object_unref(pb);
    std::string out;
    if (ok && buffer) out.assign(buffer, size);
    g_free(buffer);
    g_clear_error(&error);
    return out;
}

bool IsArgbImage(cairo_surface_t* surface) {
    return surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
}

}  // namespace

bool FileTooLargeToDecode(const std::string& path) {
    // The header is read by name: only a regular file, so that a FIFO or a device is never
    // waited on (opening it as a picture then refuses it).
    // Only a picture that would be decoded has its header read: no other loader runs.
    char head[12] = {};
    ssize_t got = -1;
    try {
        internal::FileDescriptor fd = OpenRegularFile(path);
        got = ::read(fd.Get(), head, sizeof head);
    } catch (const IOException&) {
        return false;
    }
    if (got <= 0 || !RasterLoaderFor(std::string_view(head, static_cast<std::size_t>(got))))
        return false;
    int width = 0, height = 0;
    return gdk_pixbuf_get_file_info(path.c_str(), &width, &height) && TooLarge(width, height);
}

cairo_surface_t* DecodePicture(std::string_view bytes) {
    LoaderState state;
    GdkPixbuf* pb = LoadPixbuf(bytes, state);
    if (!pb) return nullptr;
    cairo_surface_t* surface = SurfaceFromPixbuf(pb);
    g_object_unref(pb);
    return surface;
}

cairo_surface_t* DecodePictureStretched(std::string_view bytes, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    LoaderState state;
    state.width = width;
    state.height = height;
    state.jpegScaleOnly = true;
    GdkPixbuf* pb = LoadPixbuf(bytes, state);
    if (!pb) return nullptr;
    cairo_surface_t* decoded = SurfaceFromPixbuf(pb);
    g_object_unref(pb);
    if (!decoded) return nullptr;
    const int dw = cairo_image_surface_get_width(decoded);
    const int dh = cairo_image_surface_get_height(decoded);
    if (dw == width && dh == height) return decoded;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, double(width) / dw, double(height) / dh);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Less than halved, bilinear looks the same as the finer filter at a fraction of its cost
    // (a JPEG's decoder has already done the rest).
    const bool mild = dw < 2 * width && dh < 2 * height;
    cairo_pattern_set_filter(cairo_get_source(cr),
                             mild ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

std::string DecodeStretchedJpeg(std::string_view bytes, int width, int height, int quality) {
    cairo_surface_t* surface = DecodePictureStretched(bytes, width, height);
    if (!surface) return {};
    // Transparent pixels over black, as a JPEG of a picture with alpha always is.
    std::string jpeg = EncodeJpeg(surface, quality);
    cairo_surface_destroy(surface);
    return jpeg;
}

std::string EncodeJpeg(cairo_surface_t* surface, int quality) {
    if (!IsArgbImage(surface)) return {};
    std::string q = std::to_string(std::clamp(quality, 0, 100));
    return SaveToBuffer(PixbufFromSurface(surface, false), "jpeg", "quality", q.c_str());
}

std::string EncodePng(cairo_surface_t* surface) {
    if (!IsArgbImage(surface)) return {};
    return SaveToBuffer(PixbufFromSurface(surface, true), "png", nullptr, nullptr);
}

}  // namespace platform::internal
