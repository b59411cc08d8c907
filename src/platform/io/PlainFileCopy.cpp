#include "platform/io/PlainFileCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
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

// The folder's own entries reach the disk: a rename into it survives a power cut.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    internal::FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.Get());
}

}  // namespace

bool PlainCopyResult::NotRegular() const noexcept { return error == ELOOP || error == EINVAL; }
bool PlainCopyResult::TargetTaken() const noexcept { return error == EEXIST; }
bool PlainCopyResult::OutOfRoom() const noexcept {
    return error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO;
}

PlainCopyResult CopyPlainFile(const std::string& source, const std::string& target,
                              CopyOver over, const std::function<void()>& betweenChunks) {
    PlainCopyResult r;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then turns it away.
    internal::FileDescriptor from(
        ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!from) {
        r.error = errno;
        return r;
    }
    struct stat st;
    if (::fstat(from.Get(), &st) != 0) {
        r.error = errno;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = EINVAL;
        return r;
    }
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
    SyncFolderOf(target);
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

PlainCopyResult CopyPlainFileAside(const std::string& source, const std::string& target,
                                   CopyOver over, const std::function<void()>& whileWaiting) {
    // Once the first chunk is written the worker waits for the caller to have been served:
    // every copy that writes anything gives the caller a turn while it is under way.
    std::promise<void> underWay, served;
    std::future<void> underWayNow = underWay.get_future();
    std::future<void> servedNow = served.get_future();
    bool first = true;
    bool released = false;
    auto release = [&] {
        if (released) return;
        released = true;
        served.set_value();
    };
    std::future<PlainCopyResult> copy = std::async(std::launch::async, [&] {
        return CopyPlainFile(source, target, over, [&] {
            if (!first) return;
            first = false;
            underWay.set_value();
            servedNow.wait();
        });
    });
    try {
        while (copy.wait_for(std::chrono::milliseconds(kPlainCopyWaitMs)) !=
               std::future_status::ready) {
            if (whileWaiting) whileWaiting();
            if (!released && underWayNow.wait_for(std::chrono::seconds(0)) ==
                                 std::future_status::ready) {
                if (whileWaiting) whileWaiting();
                release();
            }
        }
    } catch (...) {
        release();
        copy.wait();
        throw;
    }
    release();
    return copy.get();
}

}  // namespace platform
