// TagReader: what a tag file reference reads from and writes to one media file. The real one
// is TagLib's; tests of the catalog put a fake in its place (SetTagReaderOpener).
#pragma once

#include <cstddef>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/core/Ref.h"

namespace platform {

// The code points a text read from a file's tags keeps at most: a stranger's file cannot bring
// a huge text into the catalog or the search.
inline constexpr std::size_t kTagTextLimit = 1024;

class TagReader {
  public:
    virtual ~TagReader() = default;

    // False when the file gives no tag (the file reference's tags is then Nil).
    virtual bool HasTag() const = 0;
    // The tag's fields, UTF-8; "" (Year 0) when absent.
    virtual std::string Title() const = 0;
    virtual std::string Artist() const = 0;
    virtual std::string Album() const = 0;
    virtual std::string Genre() const = 0;
    virtual int Year() const = 0;
    // The file holds something to play: TagLib opened it with its audio properties and, for
    // MPEG, found a length or a bitrate (any file opens as MPEG, a text file too); an MP4 needs
    // only be a valid container (a silent video has no audio properties).
    virtual bool HoldsAudio() const = 0;

    // Property name to value; TagLib's values are lists of texts.
    virtual Ref<Dictionary> Properties() const = 0;
    // The cover's bytes: the first of CoverArts; "" when there is none.
    virtual std::string CoverArt() const = 0;
    // The embedded pictures in the order a cover is chosen from them (the front covers, then
    // the others, each in tag order), without the empty ones: when one cannot be decoded the
    // next is the cover.
    virtual std::vector<std::string> CoverArts() const {
        std::string cover = CoverArt();
        if (cover.empty()) return {};
        return {std::move(cover)};
    }
    // Each entry replaces that property (a text or a list of texts); the others stay.
    virtual void SetProperties(const Dictionary& entries) = 0;
    // Writes the tags into the file; false when nothing could be written.
    virtual bool Save() = 0;
    // Why the file was not opened: 0 when it was (or the reader cannot tell), EISDIR for a
    // folder, EINVAL for a FIFO, device or socket, ENODATA for a file given up after a look at
    // its first bytes (see OpenTagReader), else the errno of the failure.
    virtual int OpenError() const noexcept { return 0; }
};

// Asks for a reader that never opens the file for writing (and whose Save writes nothing).
// stop, when given: once it is set, the reader reads nothing more of the file, so a long look
// (TagLib walks a large file for its frames) ends soon; what it gives is then of no use.
struct ReadOnly {
    const std::atomic<bool>* stop = nullptr;
};

// Opens a reader for a file's absolute path; never null.
using TagReaderOpener = std::function<std::unique_ptr<TagReader>(const std::string& path)>;
// Tests: open files with this from now on; an empty opener restores TagLib.
void SetTagReaderOpener(TagReaderOpener opener);
std::unique_ptr<TagReader> OpenTagReader(const std::string& path);
// The same for reading only (the scan, the check at each pick, a drive's files): the file is
// looked at first and opened only when it is a regular file (a link to one is followed),
// without waiting, and looked at again through the open descriptor, from which TagLib then
// reads. A FIFO, device or socket is never read, nor waited on. A file named .mp3 with no
// ID3v2 tag at its start and no audio frames in the megabyte after its tags, or named .mp4 and
// not beginning with its ftyp box, is given up after that look (MediaSniff.h) and named on
// standard error: it gives nothing, as one that cannot be read. With a tag and no frames after
// it, the tags are read and the file holds no audio.
std::unique_ptr<TagReader> OpenTagReader(const std::string& path, ReadOnly);

// Whether the file at path holds audio, through the current opener, read as above. A missing
// file, a folder, a FIFO or a device and one that cannot be read do not. Never throws.
bool FileHoldsAudio(const std::string& path) noexcept;

// TagLib's reader. A file TagLib cannot handle gives a reader without a tag, empty properties
// and no cover, whose writes fail. Each text it gives of the tags (fields and property values)
// has its invalid bytes replaced by U+FFFD and is cut to its first kTagTextLimit code points.
std::unique_ptr<TagReader> OpenTagLibReader(const std::string& path);
std::unique_ptr<TagReader> OpenTagLibReader(const std::string& path, ReadOnly);

}  // namespace platform
