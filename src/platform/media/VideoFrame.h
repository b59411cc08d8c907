// VideoFrame: one finished video picture handed from the media pipeline to the main thread.
// Pixels are BGRx rows (4 bytes a pixel, the x byte unused), which is cairo's RGB24 layout on
// little-endian machines, so the user-interface layer can draw them without converting.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class VideoFrame {
  public:
    // A frame over pixels that storage keeps alive (the pipeline's own buffer, no copy).
    VideoFrame(int width, int height, int stride, const uint8_t* pixels,
               std::shared_ptr<const void> storage, uint64_t number) noexcept
        : width_(width),
          height_(height),
          stride_(stride),
          pixels_(pixels),
          storage_(std::move(storage)),
          number_(number) {}

    // A frame owning a copy of tightly packed BGRx bytes (width * 4 a row); for fakes and tests.
    static std::shared_ptr<const VideoFrame> FromBytes(int width, int height,
                                                       std::vector<uint8_t> bgrx,
                                                       uint64_t number = 0);

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    // Bytes from the start of one row to the next.
    int Stride() const noexcept { return stride_; }
    const uint8_t* Pixels() const noexcept { return pixels_; }
    // Counts the frames of one player, so a drawer can tell a new frame from the last one.
    uint64_t Number() const noexcept { return number_; }

  private:
    int width_;
    int height_;
    int stride_;
    const uint8_t* pixels_;
    std::shared_ptr<const void> storage_;
    uint64_t number_;
};

}  // namespace platform
