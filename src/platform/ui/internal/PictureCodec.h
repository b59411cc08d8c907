// Decoding and encoding of pictures with GdkPixbuf, to and from cairo ARGB32 image surfaces.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace platform::internal {

// Pictures whose header says more pixels than this are not decoded (a small file can claim a
// huge picture).
inline constexpr long long kMaxPicturePixels = 40'000'000;

// The file's header says a size no picture may have (read without decoding the picture).
bool FileTooLargeToDecode(const std::string& path);

// An ARGB32 surface of the picture in bytes (any format GdkPixbuf reads), or null when they
// are no picture, are damaged, have a side outside 1..32767 or too many pixels.
cairo_surface_t* DecodePicture(std::string_view bytes);
// The picture in bytes stretched over width x height (its aspect ratio not kept), decoded at
// the smallest scale that covers that size (a JPEG at a fraction of its size) and never whole;
// null where DecodePicture gives null or for a side outside 1..32767.
cairo_surface_t* DecodePictureStretched(std::string_view bytes, int width, int height);
// The picture in bytes stretched over width x height and saved as JPEG: decoded at the
// smallest scale that covers that size (a JPEG at a fraction of its size), then stretched.
// Empty where DecodePicture gives null.
std::string DecodeStretchedJpeg(std::string_view bytes, int width, int height, int quality);

// JPEG (transparent pixels over black, quality clamped to 0..100) or PNG with alpha.
// Empty on failure.
std::string EncodeJpeg(cairo_surface_t* surface, int quality);
std::string EncodePng(cairo_surface_t* surface);

}  // namespace platform::internal
