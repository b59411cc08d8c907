#include "platform/io/PlainFileCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/io/DiskFlush.h"
#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/TempFile.h"

namespace platform {
namespace {

// Puts the finished temporary file at target; without replacing, a taken name stays as it is.
int Place(const std::string& tmp, const std::string& target, CopyOver over) {
    if (over == CopyOver::Replace) return ::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system without that rename: a hard link is made only where no name is.
    if (::link(tmp.c_str(), target.c_str()) == 0) {
        ::unlink(tmp.c_str());
        return 0;
    }
    return errno;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The source when it is a regular file: O_NONBLOCK, since opening a FIFO must not wait for a
// writer (fstat then turns it away). 0 or errno (EINVAL: no regular file).
int OpenRegularSource(const std::string& source, internal::FileDescriptor& from, struct stat& st) {
    from = internal::FileDescriptor(
        ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!from) return errno;
    if (::fstat(from.Get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    return 0;
}

// Chunk by chunk to the end; a stop is looked at before each chunk.
int CopyChunks(int from, int to, const std::atomic<bool>* stop) {
    std::vector<char> buf(kPlainCopyChunk);
    for (;;) {
        if (stop && stop->load(std::memory_order_relaxed)) return ECANCELED;
        const ssize_t n = ::read(from, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (int err = internal::WriteAll(to, buf.data(), static_cast<size_t>(n))) return err;
    }
}

}  // namespace

PlainCopyResult CopyPlainFileAs(const std::string& source, const std::string& path,
                                const std::atomic<bool>* stop) {
    PlainCopyResult r;
    internal::FileDescriptor from;
    struct stat st;
    if ((r.error = OpenRegularSource(source, from, st)) != 0) return r;
    internal::FileDescriptor to(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!to) {
        r.error = errno;
        return r;
    }
    auto fail = [&](int err) {
        to.Close();
        ::unlink(path.c_str());
        r.error = err;
        return r;
    };
    if (int err = CopyChunks(from.Get(), to.Get(), stop)) return fail(err);
    // Plain permission bits only: a set-user-ID file from a drive must not become one of ours.
    if (::fchmod(to.Get(), st.st_mode & 0777) != 0) return fail(errno);
    if (int err = internal::FlushToDisk(to.Get(), path)) return fail(err);
    if (to.Close() != 0) return fail(errno);
    return r;
}

int WriteNewFile(const std::string& path, std::string_view bytes) {
    internal::FileDescriptor to(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!to) return errno;
    int err = internal::WriteAll(to.Get(), bytes.data(), bytes.size());
    if (!err) err = internal::FlushToDisk(to.Get(), path);
    if (!err && to.Close() != 0) err = errno;
    if (err) {
        to.Close();
        ::unlink(path.c_str());
    }
    return err;
}

int PlaceFile(const std::string& from, const std::string& to, CopyOver over) {
    if (int err = Place(from, to, over)) return err;
    SyncFolder(FolderOf(to));
    return 0;
}

bool PlainCopyResult::NotRegular() const noexcept { return error == ELOOP || error == EINVAL; }
bool PlainCopyResult::TargetTaken() const noexcept { return error == EEXIST; }
bool PlainCopyResult::OutOfRoom() const noexcept {
    return error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO;
}

PlainCopyResult CopyPlainFile(const std::string& source, const std::string& target,
                              CopyOver over, const std::function<void()>& betweenChunks) {
    PlainCopyResult r;
    internal::FileDescriptor from;
    struct stat st;
    if ((r.error = OpenRegularSource(source, from, st)) != 0) return r;
    if (over == CopyOver::Never && ::access(target.c_str(), F_OK) == 0) {
        r.error = EEXIST;
        return r;
    }
    std::string tmp;
    internal::FileDescriptor to(internal::CreateTempBeside(target, tmp));
    if (!to) {
        r.error = errno;
        return r;
    }
    auto fail = [&](int err) {
        to.Close();
        ::unlink(tmp.c_str());
        r.error = err;
        return r;
    };
    if (int err = internal::CopyAll(from.Get(), to.Get(), kPlainCopyChunk, betweenChunks))
        return fail(err);
    // Plain permission bits only: a set-user-ID file from a drive must not become one of ours.
    if (::fchmod(to.Get(), st.st_mode & 0777) != 0) return fail(errno);
    // On the disk before anything (a catalog) can list it: after a power cut no empty copy.
    if (int err = internal::FlushToDisk(to.Get(), target)) return fail(err);
    if (to.Close() != 0) return fail(errno);
    if (int err = Place(tmp, target, over)) {
        ::unlink(tmp.c_str());
        r.error = err;
        return r;
    }
    SyncFolder(FolderOf(target));
    return r;
}

namespace {

internal::FileDescriptor OpenPlainForReading(const std::string& path, struct stat& st) {
    internal::FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd && (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))) fd.Close();
    return fd;
}

// Fills buf as far as the file goes; the count read, -1 on an error.
ssize_t ReadFull(int fd, char* buf, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

bool SyncFileToDisk(const std::string& path) {
    internal::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return fd && internal::FlushToDisk(fd.Get(), path) == 0;
}

bool SameFileBytes(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    internal::FileDescriptor fa = OpenPlainForReading(a, sa);
    internal::FileDescriptor fb = OpenPlainForReading(b, sb);
    if (!fa || !fb || sa.st_size != sb.st_size) return false;
    std::vector<char> ba(kPlainCopyChunk), bb(kPlainCopyChunk);
    for (;;) {
        const ssize_t na = ReadFull(fa.Get(), ba.data(), ba.size());
        const ssize_t nb = ReadFull(fb.Get(), bb.data(), bb.size());
        if (na < 0 || na != nb) return false;
        if (na == 0) return true;
        if (!std::equal(ba.begin(), ba.begin() + na, bb.begin())) return false;
    }
}

}  // namespace platform
