#include "platform/io/PlainFileCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <vector>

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
    if (to.Close() != 0) return fail(errno);
    if (int err = Place(tmp, target, over)) {
        ::unlink(tmp.c_str());
        r.error = err;
    }
    return r;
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
