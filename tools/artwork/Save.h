// Writing a drawn picture to its file: PNG through cairo, JPEG through GdkPixbuf.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace artwork {

constexpr int kJpegQuality = 95;

// Writes the surface to `path`, as JPEG when the path ends in ".jpg", else as PNG. The file is
// written beside its final name and renamed over it, so an interrupted run leaves no torn file.
// Throws std::runtime_error when the file cannot be written.
void SavePicture(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace artwork
