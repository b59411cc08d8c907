// The look at a media file's first bytes, from bytes written by hand: MPEG audio frame headers
// and their lengths, two frames one after the other, ID3v2 tag sizes, where the look stops,
// and an MP4's first box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/tags/MediaSniff.h"

namespace {

using platform::MediaStart;

constexpr unsigned kMpeg1 = 3, kMpeg2 = 2, kMpeg25 = 0;
constexpr unsigned kLayer1 = 3, kLayer2 = 2, kLayer3 = 1;

// A frame header without CRC: version and layer bits, bitrate and sample rate indexes.
std::string Header(unsigned version, unsigned layer, unsigned bitrate, unsigned rate,
                   bool padded = false) {
    std::string h(4, '\0');
    h[0] = static_cast<char>(0xFF);
    h[1] = static_cast<char>(0xE0 | version << 3 | layer << 1 | 1);
    h[2] = static_cast<char>(bitrate << 4 | rate << 2 | (padded ? 2 : 0));
    h[3] = static_cast<char>(0x44);
    return h;
}

// A frame of length bytes that begins with header; its body holds no sync.
std::string Frame(const std::string& header, std::size_t length) {
    return header + std::string(length - header.size(), '\x55');
}

// An ID3v2 header: version, flags and the four size bytes as written.
std::string Id3(unsigned version, unsigned flags, std::string size) {
    return std::string("ID3") + static_cast<char>(version) + '\0' + static_cast<char>(flags) +
           size;
}
std::string Syncsafe(std::uint32_t n) {
    std::string s(4, '\0');
    for (int i = 3; i >= 0; --i, n >>= 7) s[i] = static_cast<char>(n & 0x7F);
    return s;
}

const std::string kMp3Header = Header(kMpeg1, kLayer3, 9, 0);  // 128 kbit/s, 44.1 kHz: 417

TEST(MediaSniff, FrameLengthsFollowVersionLayerBitrateSampleRateAndPadding) {
    const struct {
        const char* what;
        std::string header;
        std::size_t length;
    } cases[] = {
        {"MPEG-1 III 128k 44.1k", kMp3Header, 417},
        {"MPEG-1 III 128k 44.1k padded", Header(kMpeg1, kLayer3, 9, 0, true), 418},
        {"MPEG-1 III 320k 48k", Header(kMpeg1, kLayer3, 14, 1), 960},
        {"MPEG-1 III 32k 32k padded", Header(kMpeg1, kLayer3, 1, 2, true), 145},
        {"MPEG-2 III 64k 22.05k", Header(kMpeg2, kLayer3, 8, 0), 208},
        {"MPEG-2 III 8k 16k", Header(kMpeg2, kLayer3, 1, 2), 36},
        {"MPEG-2.5 III 8k 8k padded", Header(kMpeg25, kLayer3, 1, 2, true), 73},
        {"MPEG-2.5 III 160k 12k", Header(kMpeg25, kLayer3, 14, 1), 960},
        {"MPEG-1 II 192k 48k", Header(kMpeg1, kLayer2, 10, 1), 576},
        {"MPEG-2 II 160k 16k", Header(kMpeg2, kLayer2, 14, 2), 1440},
        {"MPEG-1 I 32k 44.1k", Header(kMpeg1, kLayer1, 1, 0), 32},
        {"MPEG-1 I 32k 44.1k padded", Header(kMpeg1, kLayer1, 1, 0, true), 36},
        {"free bitrate", Header(kMpeg1, kLayer3, 0, 0), 0},
        {"bad bitrate", Header(kMpeg1, kLayer3, 15, 0), 0},
        {"reserved sample rate", Header(kMpeg1, kLayer3, 9, 3), 0},
        {"reserved version", Header(1, kLayer3, 9, 0), 0},
        {"reserved layer", Header(kMpeg1, 0, 9, 0), 0},
        {"no sync", std::string("\xFF\xC3\x90\x44", 4), 0},
        {"zeros", std::string(4, '\0'), 0},
        {"three bytes", kMp3Header.substr(0, 3), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::MpegFrameLength(c.header), c.length) << c.what;
}

// Audio is two frames one after the other: the second header exactly where the first frame's
// length ends, of the same version, layer and sample rate (the bitrate may change).
TEST(MediaSniff, AudioIsAFrameFollowedByAnotherWhereItsLengthEnds) {
    const std::string padded = Header(kMpeg1, kLayer3, 9, 0, true);
    const std::string mpeg25 = Header(kMpeg25, kLayer3, 1, 2);
    const std::size_t edge = platform::kFrameSearchBytes;
    const struct {
        const char* what;
        std::string bytes;
        bool audio;
    } cases[] = {
        {"two frames", Frame(kMp3Header, 417) + kMp3Header, true},
        {"second a byte early", Frame(kMp3Header, 416) + kMp3Header, false},
        {"second a byte late", Frame(kMp3Header, 418) + kMp3Header, false},
        {"padded", Frame(padded, 418) + kMp3Header, true},
        {"padding not counted", Frame(padded, 417) + kMp3Header, false},
        {"MPEG-2.5", Frame(mpeg25, 72) + mpeg25, true},
        {"next of another bitrate", Frame(kMp3Header, 417) + Header(kMpeg1, kLayer3, 14, 0), true},
        {"next of another sample rate", Frame(kMp3Header, 417) + Header(kMpeg1, kLayer3, 9, 1),
         false},
        {"next of another layer", Frame(kMp3Header, 417) + Header(kMpeg1, kLayer2, 9, 0), false},
        {"next not valid", Frame(kMp3Header, 417) + Header(kMpeg1, kLayer3, 15, 0), false},
        {"one frame only", Frame(kMp3Header, 417), false},
        {"cut in the second header", Frame(kMp3Header, 417) + kMp3Header.substr(0, 3), false},
        {"false syncs first", std::string("\xFF\xFF\xFF\xFB\x00", 5) + Frame(kMp3Header, 417) +
                                  Frame(kMp3Header, 417),
         true},
        {"after junk", std::string(300000, '\x11') + Frame(kMp3Header, 417) + kMp3Header, true},
        {"first at the last offset looked at",
         std::string(edge - 1, '\0') + Frame(kMp3Header, 417) + kMp3Header, true},
        {"first past it", std::string(edge, '\0') + Frame(kMp3Header, 417) + kMp3Header, false},
        {"zeros", std::string(edge + 4096, '\0'), false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::HoldsMpegFrames(c.bytes), c.audio) << c.what;
}

TEST(MediaSniff, AnId3v2TagsSizeIsSyncsafeAndCountsItsFooter) {
    const struct {
        const char* what;
        std::string head;
        std::uint64_t size;
    } cases[] = {
        {"v2.3", Id3(3, 0, std::string("\x00\x00\x02\x01", 4)), 10 + 257},
        {"v2.4 with a footer", Id3(4, 0x10, std::string("\x00\x00\x02\x01", 4)), 10 + 257 + 10},
        {"v2.4 other flags", Id3(4, 0xE0, Syncsafe(1000)), 10 + 1000},
        {"largest", Id3(4, 0, std::string("\x7F\x7F\x7F\x7F", 4)), 10 + 268435455},
        {"empty", Id3(3, 0, Syncsafe(0)), 10},
        {"size not syncsafe", Id3(3, 0, std::string("\x00\x00\x00\x80", 4)), 0},
        {"bad version", Id3(0xFF, 0, Syncsafe(10)), 0},
        {"nine bytes", Id3(3, 0, Syncsafe(10)).substr(0, 9), 0},
        {"no ID3", "XD3\x03" + std::string(6, '\0'), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Id3v2TagSize(c.head), c.size) << c.what;
}

// A file's bytes behind the look's reads, counting how far they reach.
struct FileBytes {
    std::string bytes;
    std::uint64_t reach = 0;  // the end of the furthest read asked for
    platform::ReadAt Reader() {
        return [this](std::uint64_t offset, std::size_t length) {
            reach = std::max(reach, offset + length);
            if (offset >= bytes.size()) return std::string();
            return bytes.substr(offset, length);
        };
    }
};

// Tags at the start are passed, however long, before frames are looked for; a tag with no
// audio after it still has its tags read; neither is nothing. The look never reads more than
// a little past the first megabyte after the tags.
TEST(MediaSniff, AnMpegFilesTagsArePassedAndFramesLookedForInTheFirstMegabyteAfterThem) {
    const std::string frames = Frame(kMp3Header, 417) + Frame(kMp3Header, 417);
    const std::size_t edge = platform::kFrameSearchBytes;
    auto tag = [](std::uint32_t body, unsigned flags = 0) {
        return Id3(4, flags, Syncsafe(body)) + std::string(body, '\0');
    };
    const std::string footer = "3DI" + std::string(7, '\0');
    const std::string longTag = tag(3 << 20);
    const struct {
        const char* what;
        std::string bytes;
        MediaStart start;
    } cases[] = {
        {"frames", frames, MediaStart::Media},
        {"a tag, then frames", tag(5000) + frames, MediaStart::Media},
        {"a long tag, then frames", longTag + frames, MediaStart::Media},
        {"two tags, then frames", tag(5000) + longTag + frames, MediaStart::Media},
        {"a tag with a footer, frames at the edge",
         tag(200, 0x10) + footer + std::string(edge - 1, '\0') + frames, MediaStart::Media},
        {"a tag, frames past the edge", tag(200) + std::string(edge, '\0') + frames,
         MediaStart::TagOnly},
        {"a long tag, then zeros", longTag + std::string(8 << 20, '\0'), MediaStart::TagOnly},
        {"a tag alone", tag(100), MediaStart::TagOnly},
        {"a tag whose size runs past the end", Id3(3, 0, Syncsafe(1 << 20)) + frames,
         MediaStart::TagOnly},
        {"zeros", std::string(8 << 20, '\0'), MediaStart::Nothing},
        {"frames past the edge", std::string(edge, '\0') + frames, MediaStart::Nothing},
        {"a text", "this is no audio\n", MediaStart::Nothing},
        {"empty", "", MediaStart::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileBytes file{c.bytes};
        EXPECT_EQ(platform::SniffMpeg(file.Reader()), c.start);
        std::uint64_t tags = 0;
        while (tags < file.bytes.size()) {
            const std::uint64_t size = platform::Id3v2TagSize(file.bytes.substr(tags, 10));
            if (size == 0) break;
            tags += size;
        }
        EXPECT_LE(file.reach, tags + edge + 8192);
    }
}

TEST(MediaSniff, AnMp4BeginsWithItsFileTypeBox) {
    EXPECT_EQ(platform::SniffMp4(std::string("\0\0\0\x18" "ftypisom", 12)), MediaStart::Media);
    EXPECT_EQ(platform::SniffMp4(std::string("\0\0\0\x08" "ftyp", 8)), MediaStart::Media);
    EXPECT_EQ(platform::SniffMp4(std::string("\0\0\0\x08" "moov", 8)), MediaStart::Nothing);
    EXPECT_EQ(platform::SniffMp4(std::string("\0\0\0\x08" "fty", 7)), MediaStart::Nothing);
    EXPECT_EQ(platform::SniffMp4(std::string(4096, '\0')), MediaStart::Nothing);
}

}  // namespace
