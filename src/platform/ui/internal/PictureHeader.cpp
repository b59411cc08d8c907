/*
 * Reads the pixel size out of the leading bytes of a PNG or JPEG. HeaderPictureSize picks the
 * parser by the signature; PngSize looks at fixed offsets, while JpegSize walks from segment to
 * segment until it meets a frame header. Both read their numbers through BigEndian, which checks
 * no bounds, so each tests the length first, and both pass the result through Checked.
 */
#include "platform/ui/internal/PictureHeader.h"

#include <cstdint>

namespace platform::internal {
namespace {

uint32_t BigEndian(std::string_view b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<PictureSize> Checked(uint32_t width, uint32_t height) {
    // Rejects sides that would not fit the int fields of PictureSize.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return {};
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> PngSize(std::string_view b) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {};
    return Checked(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
}

std::optional<PictureSize> JpegSize(std::string_view b) {
    std::size_t at = 2;  // after the start-of-image marker
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return {};
        const unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;  // markers without a length
            continue;
        }
        const uint32_t length = BigEndian(b, at + 2, 2);
        if (length < 2) return {};
        // Start of frame: every 0xC0..0xCF but the Huffman, arithmetic and extension markers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // Marker 2, length 2, precision 1, height 2 and width 2 bytes make 9; height comes
            // before width.
            if (at + 9 > b.size()) return {};
            return Checked(BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2));
        }
        if (marker == 0xD9 || marker == 0xDA) return {};  // the image data came first
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return {};
}

}  // namespace

std::optional<PictureSize> HeaderPictureSize(std::string_view bytes) noexcept {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) return PngSize(bytes);
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF") return JpegSize(bytes);
    return {};
}

}  // namespace platform::internal
