// The pixel size a PNG or JPEG states in its header, read without decoding the picture.
#pragma once

#include <optional>
#include <string_view>

namespace platform::internal {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// PNG: the IHDR chunk; JPEG: the first start-of-frame segment. Nothing for another format, a
// header cut short, or a side of 0.
std::optional<PictureSize> HeaderPictureSize(std::string_view bytes) noexcept;

}  // namespace platform::internal
