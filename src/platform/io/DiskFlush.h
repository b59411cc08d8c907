// Flushing a file's bytes to the disk, which waits as long as the disk takes: tests watch
// which thread does it, so that the window's thread is never the one that waits.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Told the path of each file flushed from now on, on the thread that flushes it; an empty
// watch ends the watching.
using DiskFlushWatch = std::function<void(const std::string& path)>;
void SetDiskFlushWatch(DiskFlushWatch watch);

namespace internal {
// fsync of fd, the file at path: 0 or errno.
int FlushToDisk(int fd, const std::string& path);
}  // namespace internal

}  // namespace platform
