#include "platform/io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/io/FolderHandle.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
    throw IOException(std::string(what) + " \"" + path + "\": " + std::strerror(err), err);
}

// at: a folder's descriptor or AT_FDCWD; path: relative to it. extra: more open flags.
internal::FileDescriptor OpenRegularAt(int at, const std::string& path, int extra) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    internal::FileDescriptor fd(
        ::openat(at, path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | extra));
    if (!fd) Fail("Cannot open", path, errno);
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) Fail("Cannot open", path, errno);
    if (S_ISDIR(st.st_mode)) Fail("Cannot open", path, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail("Not a regular file:", path, EINVAL);
    // Reads of a regular file never wait anyway; blocking mode as any other descriptor.
    int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::string ReadWhole(const internal::FileDescriptor& fd, const std::string& path,
                      std::size_t limit) {
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) Fail("Cannot read", path, errno);
    if (static_cast<unsigned long long>(st.st_size) > limit) Fail("Too long:", path, EFBIG);
    // The byte past the size meets the end without growing; one more than the limit tells a
    // file that grew past it since fstat.
    std::string bytes(std::min(static_cast<std::size_t>(st.st_size), limit) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > limit) Fail("Too long:", path, EFBIG);
            bytes.resize(std::min(limit + 1, std::max<std::size_t>(bytes.size() * 2, 65536)));
        }
        ssize_t n = ::read(fd.Get(), bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > limit) Fail("Too long:", path, EFBIG);
    bytes.resize(have);
    return bytes;
}

}  // namespace

internal::FileDescriptor OpenRegularFile(const std::string& path) {
    return OpenRegularAt(AT_FDCWD, path, 0);
}

std::string ReadRegularFile(const std::string& path, std::size_t limit) {
    return ReadWhole(OpenRegularFile(path), path, limit);
}

std::string ReadRegularFileIn(const FolderHandle& folder, const std::string& name,
                              std::size_t limit) {
    if (!folder.IsOpen()) Fail("Cannot open", name, EBADF);
    if (name.empty() || name.find('/') != std::string::npos) Fail("Cannot open", name, EINVAL);
    return ReadWhole(OpenRegularAt(folder.Descriptor(), name, O_NOFOLLOW), name, limit);
}

std::optional<FileVersion> VersionOfFile(const std::string& path) noexcept {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    return FileVersion{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                       static_cast<uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

}  // namespace platform
