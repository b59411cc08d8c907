/*
 * Judges from a few reads whether a file starts like the media its name promises. For .mp3 names
 * SniffMpeg steps over ID3v2 tags and then looks for two MPEG frames in a row; for .mp4 and .m4a
 * names the first 8 bytes decide. Other names count as media without a read. The checks work on
 * bytes or on a ReadAt function, so only SniffMediaFile touches a file descriptor.
 */
#include "platform/tags/MediaSniff.h"

#include <unistd.h>

#include <cerrno>

#include "platform/core/Text.h"

namespace platform {
namespace {

// The longest frame (MPEG-2.5 layer II at 160 kbit/s and 8 kHz: 2,881 bytes) and the header
// after it fit in this much past the search.
constexpr std::size_t kFrameSlack = 4096;
// Tags written one after another by taggers that did not find the first.
constexpr int kMostTags = 8;

unsigned Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Kilobits a second by bitrate index; 0: free or bad.
constexpr int kBitrates[2][3][16] = {
    {
        // MPEG-1: layer I, II, III
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    },
    {
        // MPEG-2 and 2.5
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    },
};
// By the version bits (2.5, reserved, 2, 1) and the sample rate index.
constexpr int kSampleRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// Version, layer and sample rate: the same all through a stream.
bool SameStream(std::string_view a, std::string_view b) {
    // The masks leave out the checksum bit, bitrate and padding, which may change from frame to
    // frame: FB and FA as second bytes both give 1A.
    return (Byte(a, 1) & 0x1E) == (Byte(b, 1) & 0x1E) && (Byte(a, 2) & 0x0C) == (Byte(b, 2) & 0x0C);
}

}  // namespace

std::uint64_t Id3v2TagSize(std::string_view head) noexcept {
    if (head.size() < 10 || head.substr(0, 3) != "ID3") return 0;
    if (Byte(head, 3) == 0xFF || Byte(head, 4) == 0xFF) return 0;
    std::uint64_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        // Each size byte carries 7 bits, and a set top bit means this is no tag. The bytes 00 00
        // 02 01 give 2 * 128 + 1 = 257, so the whole tag is 267 bytes, or 277 with a footer.
        if (Byte(head, i) & 0x80) return 0;
        size = (size << 7) | Byte(head, i);
    }
    const bool footer = Byte(head, 5) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::size_t MpegFrameLength(std::string_view header) noexcept {
    if (header.size() < 4 || Byte(header, 0) != 0xFF || (Byte(header, 1) & 0xE0) != 0xE0) return 0;
    const unsigned versionBits = (Byte(header, 1) >> 3) & 3;
    const unsigned layerBits = (Byte(header, 1) >> 1) & 3;
    const unsigned bitrateIndex = Byte(header, 2) >> 4;
    const unsigned rateIndex = (Byte(header, 2) >> 2) & 3;
    const unsigned padding = (Byte(header, 2) >> 1) & 1;
    // Reserved values are refused before the tables are used: the reserved version's rates are 0
    // and would divide by zero, and a rate index of 3 lies outside its row.
    if (versionBits == 1 || layerBits == 0 || rateIndex == 3) return 0;
    const int layer = 4 - static_cast<int>(layerBits);  // 1, 2 or 3
    const bool mpeg1 = versionBits == 3;
    const long bitrate = kBitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex] * 1000L;
    const long rate = kSampleRates[versionBits][rateIndex];
    if (bitrate == 0) return 0;
    if (layer == 1) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    // MPEG-2 and 2.5 layer III frames hold half as many samples, hence the half factor. For FF FB
    // 90 00 (MPEG-1 layer III, 128 kbit/s, 44,100 Hz) the length is 144 * 128000 / 44100 = 417,
    // and the padding bit would make it 418.
    const long factor = layer == 3 && !mpeg1 ? 72 : 144;
    return static_cast<std::size_t>(factor * bitrate / rate + padding);
}

bool HoldsMpegFrames(std::string_view bytes) noexcept {
    for (std::size_t i = 0; i < kFrameSearchBytes && i + 4 <= bytes.size(); ++i) {
        if (Byte(bytes, i) != 0xFF) continue;
        const std::size_t length = MpegFrameLength(bytes.substr(i, 4));
        // The next header must lie within the bytes too: a 417-byte frame at 0 needs 421. A
        // candidate that reaches too far is passed over, since a later one may be shorter.
        if (length == 0 || i + length + 4 > bytes.size()) continue;
        const std::string_view first = bytes.substr(i, 4), next = bytes.substr(i + length, 4);
        // A single header can turn up by chance in other data, so a second one of the same stream
        // must stand exactly where the first frame ends.
        if (MpegFrameLength(next) != 0 && SameStream(first, next)) return true;
    }
    return false;
}

MediaStart SniffMpeg(const ReadAt& read) {
    std::uint64_t at = 0;
    bool tagged = false;
    for (int i = 0; i < kMostTags; ++i) {
        // A read cut short by the end of the file gives fewer than 10 bytes, hence size 0, and
        // ends the loop.
        const std::uint64_t size = Id3v2TagSize(read(at, 10));
        if (size == 0) break;
        tagged = true;
        at += size;
    }
    if (HoldsMpegFrames(read(at, kFrameSearchBytes + kFrameSlack))) return MediaStart::Media;
    return tagged ? MediaStart::TagOnly : MediaStart::Nothing;
}

MediaStart SniffMp4(std::string_view head) noexcept {
    return head.size() >= 8 && head.substr(4, 4) == "ftyp" ? MediaStart::Media
                                                            : MediaStart::Nothing;
}

MediaStart SniffMediaFile(int fd, const std::string& name) {
    ReadAt read = [fd](std::uint64_t offset, std::size_t length) {
        std::string bytes(length, '\0');
        std::size_t got = 0;
        while (got < length) {
            // pread leaves the descriptor's own position alone. It may return less than asked, so
            // the loop goes on until the length is reached, the file ends or an error comes; what
            // was read by then is returned.
            const ssize_t n = ::pread(fd, bytes.data() + got, length - got,
                                      static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    };
    if (EndsWithIgnoreCase(name, ".mp3")) return SniffMpeg(read);
    if (EndsWithIgnoreCase(name, ".mp4") || EndsWithIgnoreCase(name, ".m4a"))
        return SniffMp4(read(0, 8));
    return MediaStart::Media;
}

}  // namespace platform
