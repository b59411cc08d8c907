/*
 * Flushes files, file systems and folders, first telling the path to a process-wide watch if one
 * is set. The watch is shared by all threads and guarded by a mutex.
 */
#include "platform/io/DiskFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/io/internal/FileDescriptor.h"

namespace platform {
namespace {
std::mutex g_watchMutex;
DiskFlushWatch g_watch;
}  // namespace

void SetDiskFlushWatch(DiskFlushWatch watch) {
    std::lock_guard lock(g_watchMutex);
    g_watch = std::move(watch);
}

namespace {
void Tell(const std::string& path) {
    DiskFlushWatch watch;
    {
        // Copied under the lock but called after it is released, so a watch may itself call
        // SetDiskFlushWatch without deadlock.
        std::lock_guard lock(g_watchMutex);
        watch = g_watch;
    }
    if (watch) watch(path);
}
}  // namespace

namespace internal {
int FlushToDisk(int fd, const std::string& path) {
    Tell(path);
    return ::fsync(fd) == 0 ? 0 : errno;
}

int FlushFileSystem(int fd, const std::string& path) {
    Tell(path);
    return ::syncfs(fd) == 0 ? 0 : errno;
}
}  // namespace internal

int SyncFolder(const std::string& path) noexcept {
    try {
        internal::FileDescriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir) return errno;
        return internal::FlushToDisk(dir.Get(), path);
    } catch (...) {
        // An exception, even one from the watch, becomes an error code here.
        return ENOMEM;
    }
}

}  // namespace platform
