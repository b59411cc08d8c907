// Temporary files made beside the file they will replace, so the final rename stays on one
// file system.
#pragma once

#include <string>

namespace platform::internal {

// Creates a new file (mode 0600, close-on-exec) in target's folder, named after target.
// Returns its descriptor and sets tmpPath, or -1 with errno set.
int CreateTempBeside(const std::string& target, std::string& tmpPath);

// Flushes a folder's entries to disk after a rename into it; failures are ignored.
void SyncFolderOf(const std::string& path) noexcept;

}  // namespace platform::internal
