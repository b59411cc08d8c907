#include "platform/io/DiskFlush.h"

#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace platform {
namespace {
std::mutex g_watchMutex;
DiskFlushWatch g_watch;
}  // namespace

void SetDiskFlushWatch(DiskFlushWatch watch) {
    std::lock_guard lock(g_watchMutex);
    g_watch = std::move(watch);
}

namespace internal {
int FlushToDisk(int fd, const std::string& path) {
    DiskFlushWatch watch;
    {
        std::lock_guard lock(g_watchMutex);
        watch = g_watch;
    }
    if (watch) watch(path);
    return ::fsync(fd) == 0 ? 0 : errno;
}
}  // namespace internal

}  // namespace platform
