/*
 * Builds a frame that owns its pixels by moving the bytes into shared storage.
 */
#include "platform/media/VideoFrame.h"

namespace platform {

std::shared_ptr<const VideoFrame> VideoFrame::FromBytes(int width, int height,
                                                        std::vector<uint8_t> bgrx,
                                                        uint64_t number) {
    // Clamped before the cast to size_t, which would turn -1 into a huge size.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // Never let a short buffer be read past its end.
    bgrx.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bgrx));
    // Taken after the resize and move, so it stays valid while the frame holds bytes.
    const uint8_t* pixels = bytes->data();
    return std::make_shared<const VideoFrame>(width, height, width * 4, pixels, bytes, number);
}

}  // namespace platform
