// Media files made at run time for the tests and benchmarks: MP3s with and without tags and
// covers, a small MP4 with video, and the cover pictures themselves. Failures throw
// std::runtime_error.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace support::media {

// A fresh folder under the system's temporary folder, removed with its contents at the end by
// the process that made it (a forked child that ends never takes its parent's folder).
class MediaScratch {
  public:
    MediaScratch();
    ~MediaScratch();
    MediaScratch(const MediaScratch&) = delete;
    MediaScratch& operator=(const MediaScratch&) = delete;

    const std::string& Dir() const noexcept { return dir_; }
    // The absolute path of a file in it.
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
    long owner_;
};

struct TrackTags {
    std::string title, artist, album, genre;
    unsigned year = 0;
    // More properties by TagLib name (a GENRE here replaces the one above).
    std::map<std::string, std::vector<std::string>> properties;
};

// A JPEG or PNG of a colour gradient, made in memory with GdkPixbuf; pictures of different
// tints (0 to 65535) differ in their pixels.
std::string MakeCoverJpeg(int width, int height, int tint = 0);
std::string MakeCoverPng(int width, int height, int tint = 0);
// A picture of one colour (0xRRGGBB) in a GdkPixbuf format: "jpeg", "png" or "webp".
std::string MakeSolidPicture(int width, int height, unsigned rgb, const char* format);

// A PNG of width x height black pixels, made row by row so a huge one costs little memory: a
// small file whose header claims many pixels.
std::string MakeBlackPng(int width, int height);

// A valid SVG of one 10 x 10 red rectangle.
std::string MakeSmallSvg();
// A 300 x 300 SVG of levels groups, each using the one before ten times: a few kilobytes
// that draw 10^levels rectangles.
std::string MakeNestedUseSvg(int levels);

// An MP3 of a tone, CBR 64 kbit/s (audiotestsrc ! lamemp3enc ! id3v2mux ! filesink).
void MakeMp3(const std::string& path, double seconds);
// The same, then tagged with TagLib (ID3v2 only); a non-empty cover becomes an APIC frame.
void MakeMp3(const std::string& path, double seconds, const TrackTags& tags,
             const std::string& cover = {});
// Writes tags (and a cover when given) into an existing MP3's ID3v2 tag.
void TagMp3(const std::string& path, const TrackTags& tags, const std::string& cover = {});
// Adds one more APIC frame of an ID3v2 picture type (3 front cover, 4 back cover, ...) after
// the frames the MP3 holds, and saves the tag as ID3v2.3, as most taggers write it.
void AddMp3Picture(const std::string& path, int pictureType, const std::string& picture);

// One frame of an ID3v2 tag written byte by byte: its body as it stands in the file (after
// the header), and the second flags byte (ID3v2.4: 0x02 unsynchronised, 0x01 data length).
struct Id3v2Frame {
    std::string id;
    std::string body;
    unsigned char formatFlags = 0;
};
// The bytes of an ID3v2 tag (version 3 or 4) holding these frames and no padding.
std::string Id3v2Tag(int version, const std::vector<Id3v2Frame>& frames);
// A short untagged MP3 whose only tag is these bytes.
void WriteMp3WithTag(const std::string& path, const std::string& tag);

// The picture of a made MP4.
struct VideoShape {
    int width = 160, height = 120, fps = 10;
};

// An MP4 with a moving test picture (H.264, 160x120 at 10 fps unless shaped otherwise) and a
// tone (AAC); tags and a cover (covr) written with TagLib.
void MakeMp4(const std::string& path, double seconds, const TrackTags& tags = {},
             const std::string& cover = {}, const VideoShape& shape = {});

// An MP4 with the moving test picture alone: no sound.
void MakeSilentMp4(const std::string& path, double seconds);

// A short untagged MP3 (made once per process, then copied): for tests that need a file that
// plays but do not look at what it holds.
void WriteShortMp3(const std::string& path);

// A file of plain text with a media name.
void WriteTextFile(const std::string& path, const std::string& text);

// Runs the default GLib main context until done() holds or timeoutMs pass; true when done.
bool RunMainLoopUntil(const std::function<bool()>& done, int timeoutMs);
// Runs it for that long.
void RunMainLoopFor(int ms);

}  // namespace support::media
