// Picture: an ARGB image that can be drawn, drawn into (from any one thread at a time),
// decoded from PNG or JPEG and saved as JPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {
namespace internal {
class ScaledCopies;
}

class FolderItem;
class Graphics;

class Picture : public Object {
  public:
    enum class Formats { JPEG, PNG };

    // A fully transparent picture; width and height must be 1..32767 (InvalidArgumentException).
    Picture(int width, int height);
    // Takes ownership of an ARGB32 image surface.
    explicit Picture(cairo_surface_t* surface);
    // Encoded bytes whose header gave the size: decoded when the pixels are first needed.
    struct Encoded {
        std::string bytes;
        int width = 1;
        int height = 1;
    };
    explicit Picture(Encoded encoded);
    ~Picture() override;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    // A context drawing into this picture (a new one per call).
    Ref<platform::Graphics> Graphics();

    // The longest file Open reads.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
    // PNG, JPEG and the other formats the system decodes, at their own pixel size.
    // Nil item: NilObjectException; missing, folder, no regular file (a FIFO, a device), longer
    // than kMaxFileBytes or unreadable: IOException; a file that exists but cannot be decoded:
    // Nil. Never waits.
    static Ref<Picture> Open(const Ref<FolderItem>& file);
    // As Open, but a PNG or JPEG is only read now: it is decoded when first drawn or its pixels
    // are first read, so a program can hold many pictures it may never show. One whose data
    // turns out damaged past its header is then a transparent picture of its size.
    static Ref<Picture> OpenWhenUsed(const Ref<FolderItem>& file);
    // Encoded bytes (JPEG or PNG); Nil when they are no picture, or their header says more
    // than 40 million pixels (a small file can claim a huge picture).
    static Ref<Picture> FromData(const std::string& bytes);
    // The file is a picture too large to decode (Open gives Nil for it); false for a file
    // that is no picture or cannot be read.
    static bool TooLargeToDecode(const Ref<FolderItem>& file);
    // The JPEG of the picture in bytes stretched over width x height (its aspect ratio not
    // kept), decoded at the smallest scale covering that size; empty when FromData would give
    // Nil. Cheaper than decoding whole and drawing it smaller.
    static std::string StretchedJpeg(const std::string& bytes, int width, int height,
                                     int quality);
    // A new picture of width x height with the whole of source stretched over it (its aspect
    // ratio not kept). One opened for later and not yet decoded is decoded straight at that
    // size (a JPEG at the smallest scale covering it) and itself stays undecoded; if its data
    // is damaged past its header the result is transparent. Nil source: Nil; a side outside
    // 1..32767: InvalidArgumentException.
    static Ref<Picture> Stretched(const Ref<Picture>& source, int width, int height);
    // Writes the whole picture and replaces the file; False on failure, never raises.
    bool Save(const Ref<FolderItem>& file, Formats format, int quality = 80) const;
    // The encoded bytes (for covers kept in memory); empty on failure.
    std::string ToData(Formats format, int quality = 80) const;

    // Named pictures: the first of names that exists in the resources folder, decoded.
    // Missing, unreadable or undecodable: Nil. With no resources folder at all the
    // missing-resources report is made (once) and the result is Nil. Any thread.
    static Ref<Picture> OpenResource(const std::vector<std::string>& names);
    static Ref<Picture> OpenResource(const std::string& name) {
        return OpenResource(std::vector<std::string>{name});
    }
    // One file of the resources folder; Nil for every failure, with no report.
    static Ref<Picture> ResourceLookup(const std::string& name);
    // Runs when OpenResource finds no resources folder, after the error text went to standard
    // error; at most once per reporter set. It runs on the thread that asked. Empty: stderr only.
    static void SetMissingResourcesReporter(std::function<void(const std::string&)> reporter);

    // The pixel at x, y as 0xAARRGGBB with AA = opacity, colour not premultiplied (for tests
    // and hit checks); 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;

    // The pixels, decoded now when the picture was opened for later.
    cairo_surface_t* Surface() const;
    // False only while a picture opened for later was not yet needed.
    bool Decoded() const { return surface_ != nullptr; }
    // A picture opened for later and not yet decoded, drawn whole and shrunk into a control,
    // keeps only its copy at the size drawn: its bytes are decoded for the while it takes to
    // make that copy, and it stays undecoded (up to a few sizes: drawn at one more, it is
    // decoded whole). This makes that copy now for width x height, so the first draw at that
    // size finds it; any other picture, or a size no copy is made for, is left as it is. Any
    // thread, also while the main thread draws the picture.
    void PrepareDrawnAt(int width, int height) const;
    // The pixels the picture holds now: its own once decoded, and its copies kept at the
    // sizes it was drawn at.
    long long KeptPixels() const;
    // Call after drawing into Surface() other than through Graphics(), so that no copy
    // scaled before the change is drawn again.
    void Changed();

  private:
    friend class platform::Graphics;

    struct Deferred;

    // The encoded bytes while the picture is not decoded; null once it is.
    std::shared_ptr<const std::string> UndecodedBytes() const;
    // A new reference to the pixels to draw for the whole picture at dw x dh, already at that
    // size (decoded at it, or scaled once and kept); null to draw the picture itself.
    cairo_surface_t* DrawnCopy(double dw, double dh) const;

    mutable cairo_surface_t* surface_;
    std::shared_ptr<internal::ScaledCopies> scaled_;
    std::unique_ptr<Deferred> deferred_;  // until decoded: the bytes
    int width_ = 0, height_ = 0;
};

}  // namespace platform
