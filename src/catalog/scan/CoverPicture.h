// The cover a scan keeps of a track: the tag picture stretched over 300 x 300 pixels (its
// aspect ratio is not kept) and stored as JPEG at quality 30.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Picture;
}

namespace catalog {

inline constexpr int kCoverSide = 300;
inline constexpr int kCoverQuality = 30;

// The stretched 300 x 300 picture; Nil when the bytes are no picture.
platform::Ref<platform::Picture> ScanCover(const std::string& pictureBytes);
// The cover file's bytes, decoded at the smallest scale of at least 300 px each side and then
// stretched; empty when the bytes are no picture (or one too large) or cannot be encoded.
std::string ScanCoverJpeg(const std::string& pictureBytes);

}  // namespace catalog
