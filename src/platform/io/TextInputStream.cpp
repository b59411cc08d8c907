// Buffered reading from a descriptor; lines are cut at ASCII line ends, so a multi-byte
// character is never split before it is checked.
#include "platform/io/TextInputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/core/Utf8.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"

namespace platform {
namespace {

constexpr size_t kChunk = 64 * 1024;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " \"" + path + "\": " + std::strerror(err), err);
}

}  // namespace

Ref<TextInputStream> TextInputStream::Open(const Ref<FolderItem>& file) {
    const std::string& path = file->Path();
    // Never waits on a FIFO or reads on from a device: only regular files are text files here.
    internal::FileDescriptor fd = OpenRegularFile(path);
    return New<TextInputStream>(fd.Release(), path);
}

TextInputStream::TextInputStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

TextInputStream::~TextInputStream() { Close(); }

void TextInputStream::Close() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    pos_ = 0;
    atEnd_ = true;
}

bool TextInputStream::Fill() {
    if (atEnd_ || fd_ < 0) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    size_t old = buffer_.size();
    buffer_.resize(old + kChunk);
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.data() + old, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        int err = errno;
        buffer_.resize(old);
        Fail("Cannot read", path_, err);
    }
    buffer_.resize(old + static_cast<size_t>(n));
    if (n == 0) atEnd_ = true;
    return n > 0;
}

bool TextInputStream::EndOfFile() { return pos_ >= buffer_.size() && !Fill(); }

std::string TextInputStream::ReadLine() {
    size_t scanned = 0;  // bytes after pos_ known to hold no line end
    for (;;) {
        size_t end = buffer_.find_first_of("\r\n", pos_ + scanned);
        if (end != std::string::npos) {
            if (buffer_[end] == '\r' && end + 1 == buffer_.size()) {
                // A CR at the end of what is buffered: look at the next byte for its LF.
                size_t offset = end - pos_;
                Fill();
                end = pos_ + offset;
            }
            std::string line = SanitizeUtf8(std::string_view(buffer_).substr(pos_, end - pos_));
            size_t next = end + 1;
            if (buffer_[end] == '\r' && next < buffer_.size() && buffer_[next] == '\n') ++next;
            pos_ = next;
            return line;
        }
        scanned = buffer_.size() - pos_;
        if (!Fill()) {
            std::string line = SanitizeUtf8(std::string_view(buffer_).substr(pos_));
            pos_ = buffer_.size();
            return line;
        }
    }
}

std::string TextInputStream::ReadAll() {
    while (Fill()) {
    }
    std::string rest = SanitizeUtf8(std::string_view(buffer_).substr(pos_));
    pos_ = buffer_.size();
    return rest;
}

}  // namespace platform
