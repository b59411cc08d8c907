// Decoding and encoding of pictures with GdkPixbuf, to and from cairo ARGB32 image surfaces.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace platform::internal {

// An ARGB32 surface of the picture in bytes (any format GdkPixbuf reads), or null when they
// are no picture, are damaged, or have a side outside 1..32767.
cairo_surface_t* DecodePicture(std::string_view bytes);

// JPEG (transparent pixels over black, quality clamped to 0..100) or PNG with alpha.
// Empty on failure.
std::string EncodeJpeg(cairo_surface_t* surface, int quality);
std::string EncodePng(cairo_surface_t* surface);

}  // namespace platform::internal
