// Temporary sibling files: a short hidden name, so even a target with a name at the length
// limit gets one.
#include "platform/io/internal/TempFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"

namespace platform::internal {

int CreateTempBeside(const std::string& target, std::string& tmpPath) {
    const std::string tidy = pathtext::Tidy(target);
    std::string folder = pathtext::ParentPath(tidy);
    if (folder != "/") folder += '/';  // "" (no parent) becomes "/" too
    std::string name = pathtext::LastComponent(tidy).substr(0, 200);
    std::string tmpl = folder + "." + name + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd >= 0) tmpPath = tmpl;
    return fd;
}

void SyncFolderOf(const std::string& path) noexcept {
    std::string folder = pathtext::ParentPath(pathtext::Tidy(path));
    if (folder.empty()) return;
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.Get());
}

}  // namespace platform::internal
