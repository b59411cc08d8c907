// Temporary files made beside the file they will replace, so the final rename stays on one
// file system.
#pragma once

#include <string>

namespace platform::internal {

// Creates a new file (mode 0600, close-on-exec) in target's folder, named after target.
// Returns its descriptor and sets tmpPath, or -1 with errno set.
int CreateTempBeside(const std::string& target, std::string& tmpPath);

// The file a path names once its symbolic links are followed (relative ones against the
// link's folder); the path itself when it is no link. A link to nothing gives the missing file
// it names.
std::string FollowLinks(const std::string& path);

// Removes the files that CreateTempBeside made for target and nothing renamed away: left by a
// process that was killed while writing.
void RemoveTempsBeside(const std::string& target) noexcept;

}  // namespace platform::internal
