// Picture over a cairo ARGB32 image surface; files are read and written whole.
#include "platform/ui/Picture.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/internal/PictureCodec.h"
#include "platform/ui/internal/PictureHeader.h"
#include "platform/ui/internal/ScaledCopies.h"

namespace platform {
namespace {

constexpr int kMaxSide = 32767;

// Writes a temporary file beside target and renames it over target. Returns 0 or errno.
int WriteReplacing(const std::string& target, const std::string& bytes) {
    static std::atomic<unsigned> counter{0};
    std::string tmp = pathtext::ParentPath(target) + "/." + pathtext::LastComponent(target) + "." +
                      std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    internal::FileDescriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) return errno;
    int err = internal::WriteAll(fd.Get(), bytes.data(), bytes.size());
    if (!err) err = internal::FlushToDisk(fd.Get(), target);
    if (fd.Close() != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), target.c_str()) != 0) err = errno;
    if (err) ::unlink(tmp.c_str());
    return err;
}

}  // namespace

struct Picture::Deferred {
    std::once_flag once;
    std::mutex lock;  // the bytes may be read on a worker while the main thread decodes
    std::shared_ptr<const std::string> bytes;
};

Picture::Picture(int width, int height)
    : surface_(nullptr), scaled_(std::make_shared<internal::ScaledCopies>()) {
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        throw InvalidArgumentException("A picture's width and height must be 1 to 32767, not " +
                                       std::to_string(width) + " x " + std::to_string(height) +
                                       ".");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw RuntimeException("Not enough memory for a picture of " + std::to_string(width) +
                               " x " + std::to_string(height) + ".");
    }
    width_ = width;
    height_ = height;
}

Picture::Picture(cairo_surface_t* surface)
    : surface_(surface), scaled_(std::make_shared<internal::ScaledCopies>()) {
    if (!surface_ || cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32) {
        if (surface_) cairo_surface_destroy(surface_);
        throw InvalidArgumentException("A picture needs an ARGB32 image surface.");
    }
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
}

Picture::Picture(Encoded encoded)
    : surface_(nullptr),
      scaled_(std::make_shared<internal::ScaledCopies>()),
      deferred_(std::make_unique<Deferred>()),
      width_(encoded.width),
      height_(encoded.height) {
    if (width_ < 1 || width_ > kMaxSide || height_ < 1 || height_ > kMaxSide)
        throw InvalidArgumentException("A picture's width and height must be 1 to 32767.");
    deferred_->bytes = std::make_shared<const std::string>(std::move(encoded.bytes));
}

Picture::~Picture() {
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_surface_t* Picture::Surface() const {
    if (deferred_) {
        std::call_once(deferred_->once, [this] {
            std::shared_ptr<const std::string> bytes = UndecodedBytes();
            cairo_surface_t* s = internal::DecodePicture(*bytes);
            if (s && (cairo_image_surface_get_width(s) != width_ ||
                      cairo_image_surface_get_height(s) != height_)) {
                cairo_surface_destroy(s);
                s = nullptr;
            }
            // Damaged past its header: nothing to show, at the size it promised.
            if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
            surface_ = s;
            std::lock_guard<std::mutex> guard(deferred_->lock);
            deferred_->bytes.reset();
        });
    }
    return surface_;
}

std::shared_ptr<const std::string> Picture::UndecodedBytes() const {
    if (!deferred_) return nullptr;
    std::lock_guard<std::mutex> guard(deferred_->lock);
    return deferred_->bytes;
}

namespace {

// The copy at dw x dh of the picture in bytes, decoded whole only for the while it takes to
// scale it, as a decoded picture's copy is scaled (the same pixels); damaged past its header
// (or not of the size w x h its header gave), transparent, as the picture itself would be.
cairo_surface_t* DecodedCopy(const std::string& bytes, int w, int h, double dw, double dh) {
    cairo_surface_t* whole = internal::DecodePicture(bytes);
    if (whole && (cairo_image_surface_get_width(whole) != w ||
                  cairo_image_surface_get_height(whole) != h)) {
        cairo_surface_destroy(whole);
        whole = nullptr;
    }
    if (!whole) whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_t* copy = internal::ScaledCopies::Scale(whole, dw, dh);
    cairo_surface_destroy(whole);
    return copy;
}

}  // namespace

cairo_surface_t* Picture::DrawnCopy(double dw, double dh) const {
    if (!internal::ScaledCopies::Worthwhile(width_, height_, dw, dh)) return nullptr;
    // Drawn at ever new sizes (a window being resized), it is decoded whole once rather than
    // again at each.
    if (std::shared_ptr<const std::string> bytes = UndecodedBytes(); bytes && !scaled_->Full()) {
        if (cairo_surface_t* kept = scaled_->Find(dw, dh)) return kept;
        cairo_surface_t* copy = DecodedCopy(*bytes, width_, height_, dw, dh);
        return copy ? scaled_->Keep(dw, dh, copy) : nullptr;
    }
    return scaled_->Get(Surface(), dw, dh);
}

void Picture::PrepareDrawnAt(int width, int height) const {
    if (!internal::ScaledCopies::Worthwhile(width_, height_, width, height)) return;
    std::shared_ptr<const std::string> bytes = UndecodedBytes();
    if (!bytes) return;
    if (cairo_surface_t* kept = scaled_->Find(width, height)) {
        cairo_surface_destroy(kept);
        return;
    }
    if (scaled_->Full()) return;
    if (cairo_surface_t* copy = DecodedCopy(*bytes, width_, height_, width, height))
        cairo_surface_destroy(scaled_->Keep(width, height, copy));
}

long long Picture::KeptPixels() const {
    long long own = UndecodedBytes() || !surface_ ? 0 : static_cast<long long>(width_) * height_;
    return own + scaled_->Pixels();
}

int Picture::Width() const { return width_; }

int Picture::Height() const { return height_; }

Ref<Graphics> Picture::Graphics() {
    cairo_t* cr = cairo_create(Surface());
    auto g = New<platform::Graphics>(cr, Width(), Height());
    cairo_destroy(cr);  // the Graphics holds its own reference
    g->writer_ = internal::ScaledCopies::Writer(scaled_);
    return g;
}

void Picture::Changed() { scaled_->Drop(); }

Ref<Picture> Picture::Open(const Ref<FolderItem>& file) {
    // A FIFO, a device or a file longer than any picture raises instead of stalling the caller.
    return FromData(ReadRegularFile(file->Path(), kMaxFileBytes));
}

Ref<Picture> Picture::OpenWhenUsed(const Ref<FolderItem>& file) {
    std::string bytes = ReadRegularFile(file->Path(), kMaxFileBytes);
    const auto size = internal::HeaderPictureSize(bytes);
    // What could not be decoded anyway is found out now, as Open does.
    if (!size || size->width > kMaxSide || size->height > kMaxSide ||
        static_cast<long long>(size->width) * size->height > internal::kMaxPicturePixels)
        return FromData(bytes);
    return New<Picture>(Encoded{std::move(bytes), size->width, size->height});
}

Ref<Picture> Picture::FromData(const std::string& bytes) {
    cairo_surface_t* surface = internal::DecodePicture(bytes);
    if (!surface) return nullptr;
    return New<Picture>(surface);
}

bool Picture::TooLargeToDecode(const Ref<FolderItem>& file) {
    return file && internal::FileTooLargeToDecode(file->Path());
}

std::string Picture::StretchedJpeg(const std::string& bytes, int width, int height,
                                   int quality) {
    return internal::DecodeStretchedJpeg(bytes, width, height, quality);
}

Ref<Picture> Picture::Stretched(const Ref<Picture>& source, int width, int height) {
    if (!source) return nullptr;
    auto fitted = New<Picture>(width, height);  // refuses a size no picture may have
    if (std::shared_ptr<const std::string> bytes = source->UndecodedBytes()) {
        // Decoding at the size shown costs a fraction of decoding whole and drawing it smaller.
        if (cairo_surface_t* s = internal::DecodePictureStretched(*bytes, width, height))
            return New<Picture>(s);
        return fitted;  // damaged past its header: transparent, as the picture itself would be
    }
    fitted->Graphics()->DrawPicture(source, 0, 0, width, height, 0, 0, source->Width(),
                                    source->Height());
    return fitted;
}

std::string Picture::ToData(Formats format, int quality) const {
    return format == Formats::JPEG ? internal::EncodeJpeg(Surface(), quality)
                                   : internal::EncodePng(Surface());
}

bool Picture::Save(const Ref<FolderItem>& file, Formats format, int quality) const {
    if (!file) return false;
    std::string bytes = ToData(format, quality);
    if (bytes.empty()) return false;
    const std::string& path = file->Path();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    return WriteReplacing(path, bytes) == 0;
}

uint32_t Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    cairo_surface_t* surface = Surface();
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) +
                               size_t(y) * cairo_image_surface_get_stride(surface);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
           straight(p & 0xFF);
}

}  // namespace platform
