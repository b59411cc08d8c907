// Writes are gathered in memory and handed to the file in large pieces.
#include "platform/io/TextOutputStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/io/internal/FileDescriptor.h"

namespace platform {
namespace {

constexpr size_t kFlushAt = 64 * 1024;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " \"" + path + "\": " + std::strerror(err), err);
}

}  // namespace

Ref<TextOutputStream> TextOutputStream::Create(const Ref<FolderItem>& file) {
    const std::string& path = file->Path();
    // O_TRUNC empties the old file here, before a byte is written; the umask narrows 0666.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail("Cannot create", path, errno);
    return New<TextOutputStream>(fd, path);
}

Ref<TextOutputStream> TextOutputStream::CreateAtomic(const Ref<FolderItem>& file, int mode) {
    return New<TextOutputStream>(std::make_unique<AtomicFile>(file->Path(), mode));
}

TextOutputStream::TextOutputStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

// atomic_ is declared before path_, so it is set first and path_ can be read from it; the
// parameter is already moved from by then.
TextOutputStream::TextOutputStream(std::unique_ptr<AtomicFile> atomic)
    : atomic_(std::move(atomic)), path_(atomic_->Path()) {}

TextOutputStream::~TextOutputStream() {
    if (closed_) return;
    if (atomic_) {
        atomic_->Discard();
        return;
    }
    if (fd_ >= 0) {
        internal::WriteAll(fd_, buffer_.data(), buffer_.size());
        ::close(fd_);
    }
}

void TextOutputStream::Flush() {
    if (buffer_.empty()) return;
    // Emptied before the write, so the bytes of a failed Flush are not sent again by a later Flush
    // or Close.
    std::string pending;
    pending.swap(buffer_);
    if (atomic_) {
        atomic_->Write(pending);
    } else if (int err = internal::WriteAll(fd_, pending.data(), pending.size())) {
        Fail("Cannot write", path_, err);
    }
}

void TextOutputStream::Write(std::string_view text) {
    if (closed_) Fail("Cannot write to a closed stream for", path_, EBADF);
    buffer_.append(text);
    // 65,535 bytes stay in memory; one more makes 65,536 and sends them all.
    if (buffer_.size() >= kFlushAt) Flush();
}

void TextOutputStream::WriteLine(std::string_view text) {
    Write(text);
    Write("\n");
}

void TextOutputStream::Close() {
    if (closed_) return;
    // Set before the work that can fail, so after an exception a second Close returns at once and
    // the destructor leaves the descriptor and the atomic file alone.
    closed_ = true;
    if (atomic_) {
        try {
            Flush();
            atomic_->Commit();
        } catch (...) {
            atomic_->Discard();
            throw;
        }
        return;
    }
    int err = 0;
    if (!buffer_.empty()) err = internal::WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    // close can report a late write error; an earlier error is kept, since it came first. The
    // descriptor is given up either way.
    if (::close(fd_) != 0 && !err) err = errno;
    fd_ = -1;
    if (err) Fail("Cannot write", path_, err);
}

}  // namespace platform
