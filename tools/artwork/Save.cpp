// Writing a drawn picture to its file: PNG through cairo, JPEG through GdkPixbuf.
#include "Save.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace artwork {
namespace {

// JPEG has no alpha: the picture is flattened onto black (the built-in JPEG pictures are opaque).
void WriteJpeg(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    // Rows in either image may be padded, so each uses its own stride. A row of 95 RGB pixels
    // fills 285 bytes but can occupy 288.
    const int dstStride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* dst = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        guchar* out = dst + y * dstStride;
        for (int x = 0; x < w; ++x) {
            // Reading whole 32-bit values keeps the shifts independent of byte order. White at
            // alpha 0x80 is stored as 0x80808080 and gives 128, 128, 128, the same as blending it
            // over black.
            const std::uint32_t p = row[x];  // premultiplied ARGB: over black it is the colour
            out[3 * x + 0] = (p >> 16) & 0xFF;
            out[3 * x + 1] = (p >> 8) & 0xFF;
            out[3 * x + 2] = p & 0xFF;
        }
    }
    GError* error = nullptr;
    const std::string quality = std::to_string(kJpegQuality);
    // The format is named outright because the temporary path ends in ".part". Options are pairs
    // of strings closed by a null pointer.
    const gboolean ok =
        gdk_pixbuf_save(pixbuf, path.c_str(), "jpeg", &error, "quality", quality.c_str(), nullptr);
    // Released before the result is checked, so the failure path frees it as well.
    g_object_unref(pixbuf);
    if (!ok) {
        // The message belongs to the GError and must be copied before that is freed.
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot write " + path + ": " + message);
    }
}

// Unlike the JPEG path, this keeps the picture's alpha.
void WritePng(cairo_surface_t* surface, const std::string& path) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

}  // namespace

void SavePicture(cairo_surface_t* surface, const std::filesystem::path& path) {
    // Staying in the target's folder keeps the rename within one directory, where it can replace
    // the old file in one step.
    std::filesystem::path temporary = path;
    temporary += ".part";
    // The final path decides the format, as the temporary one has the extension ".part".
    if (path.extension() == ".jpg")
        WriteJpeg(surface, temporary.string());
    else
        WritePng(surface, temporary.string());
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Copied first, because the remove call below overwrites the error code.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + path.string() + ": " + reason);
    }
}

}  // namespace artwork
