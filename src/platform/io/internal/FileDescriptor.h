// A file descriptor that closes itself, a write loop that survives short writes, and a copy loop.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <vector>

namespace platform::internal {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& o) noexcept {
        if (this != &o) {
            Close();
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    ~FileDescriptor() { Close(); }

    int Get() const noexcept { return fd_; }
    // Gives the descriptor up without closing it.
    int Release() noexcept {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    explicit operator bool() const noexcept { return fd_ >= 0; }
    // 0 on success, -1 with errno set (as close(2)); closing twice is harmless.
    int Close() noexcept {
        if (fd_ < 0) return 0;
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// Writes every byte; 0 on success, else errno.
inline int WriteAll(int fd, const char* data, size_t size) noexcept {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// Copies from one open file to another until the end, chunk bytes at a time, calling
// betweenChunks (if any) after each chunk written; 0 on success, else errno.
inline int CopyAll(int from, int to, size_t chunk,
                   const std::function<void()>& betweenChunks = nullptr) {
    std::vector<char> buf(chunk);
    for (;;) {
        ssize_t n = ::read(from, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (int err = WriteAll(to, buf.data(), static_cast<size_t>(n))) return err;
        if (betweenChunks) betweenChunks();
    }
}

}  // namespace platform::internal
