// Flushing a file's bytes or a folder's entries to the disk, which waits as long as the disk
// takes: tests watch which thread does it and what is flushed when, so every flush goes through
// here.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Told the path of each file flushed from now on, on the thread that flushes it; an empty
// watch ends the watching.
using DiskFlushWatch = std::function<void(const std::string& path)>;
void SetDiskFlushWatch(DiskFlushWatch watch);

// Flushes the entries of the folder at path (after a file was made, renamed or removed in it),
// so that the change survives a power cut. 0 or errno (the folder cannot be opened or synced).
int SyncFolder(const std::string& path) noexcept;

namespace internal {
// fsync of fd, the file at path: 0 or errno.
int FlushToDisk(int fd, const std::string& path);
// syncfs of the file system holding fd, the folder at path: 0 or errno.
int FlushFileSystem(int fd, const std::string& path);
}  // namespace internal

}  // namespace platform
