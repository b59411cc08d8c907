// A bounded look at the first bytes of a file named as MPEG audio or as an MP4, before TagLib
// reads it: TagLib looks for an MPEG file's tag and first frame byte by byte through the whole
// file (about 10 MB/s), so a large file that holds neither (zeros, a disk image named .mp3)
// would be read to its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How far after the file's ID3v2 tags (from its start when it has none) a first frame is
// looked for; the frame after it may end a little further on.
inline constexpr std::size_t kFrameSearchBytes = std::size_t{1} << 20;

enum class MediaStart {
    Media,    // a tag or audio where they begin: read it as usual
    TagOnly,  // an ID3v2 tag and no audio after it: its tags can be read, it holds no audio
    Nothing,  // no tag and no audio: not worth reading
};

// The whole size of the ID3v2 tag (header, body, footer) whose header begins head; 0 when
// head does not begin with one (fewer than 10 bytes, a size that is not syncsafe).
std::uint64_t Id3v2TagSize(std::string_view head) noexcept;
// The length of the MPEG audio frame (MPEG-1, 2 or 2.5; layer I, II or III) whose header
// begins header, padding included; 0 when it is no valid header (fewer than 4 bytes, a free
// or bad bitrate, a reserved version, layer or sample rate).
std::size_t MpegFrameLength(std::string_view header) noexcept;
// Whether bytes hold a frame header that begins within their first kFrameSearchBytes and is
// followed, at the offset its length gives, by another of the same version, layer and sample
// rate.
bool HoldsMpegFrames(std::string_view bytes) noexcept;

// Reads up to length bytes at offset: fewer at the end of the file, none when it fails.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t length)>;
// An MPEG file: its ID3v2 tags at the start (one after another) are passed, then frames are
// looked for.
MediaStart SniffMpeg(const ReadAt& read);
// An MP4 begins with its ftyp box.
MediaStart SniffMp4(std::string_view head) noexcept;

// The look at the file open on fd, chosen by the end of name (.mp3: MPEG; .mp4 or .m4a: MP4;
// any other: Media, not looked at). Reads a little over kFrameSearchBytes with pread (the
// descriptor's offset stays).
MediaStart SniffMediaFile(int fd, const std::string& name);

}  // namespace platform
