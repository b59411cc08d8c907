// Opening and reading files whose path comes from outside (settings, dialogs): the open never
// waits (a FIFO or a device is refused, not waited on), only a regular file is read, and no
// more than a limit is taken in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/internal/FileDescriptor.h"

namespace platform {

class FolderHandle;

// The file opened for reading without waiting, when it is a regular file. A folder: IOException
// with EISDIR; a FIFO, device or socket: IOException with EINVAL; missing or unreadable:
// IOException with errno.
internal::FileDescriptor OpenRegularFile(const std::string& path);

// The whole file when it holds at most limit bytes; longer: IOException with EFBIG (nothing
// past the limit is read). The other failures as OpenRegularFile.
std::string ReadRegularFile(const std::string& path, std::size_t limit);
// The same for the entry name of a folder held open; a link there is not followed (IOException
// with ELOOP).
std::string ReadRegularFileIn(const FolderHandle& folder, const std::string& name,
                              std::size_t limit);

// What tells one version of a file from another: a file replaced by rename has another device
// or inode, one written over in place another size or other times.
struct FileVersion {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileVersion&) const = default;
};
// The version of the file at path now; nothing when it cannot be looked at. Never raises.
std::optional<FileVersion> VersionOfFile(const std::string& path) noexcept;

}  // namespace platform
