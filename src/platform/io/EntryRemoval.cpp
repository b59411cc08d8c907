#include "platform/io/EntryRemoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"

namespace platform {

int RemoveEntry(const std::string& path, EntryKind kind) noexcept {
    try {
        const std::string tidy = pathtext::Tidy(path);
        const std::string name = pathtext::LastComponent(tidy);
        if (name.empty() || name == "." || name == "..") return 0;
        const std::string parent = pathtext::ParentPath(tidy);
        const std::string folder = parent.empty() ? std::string(".") : parent;
        internal::FileDescriptor dir(
            ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!dir) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? 0 : errno;
        // unlinkat keeps to the kind: a file's removal refuses a folder, a folder's anything else.
        if (::unlinkat(dir.Get(), name.c_str(), kind == EntryKind::Folder ? AT_REMOVEDIR : 0) == 0)
            return 0;
        const int err = errno;
        switch (err) {
            case ENOENT:
            case EISDIR:
            case ENOTDIR:
            case ENOTEMPTY:
            case EEXIST:
                return 0;
            default:
                return err;
        }
    } catch (...) {
        return ENOMEM;
    }
}

int PutBackEntry(const std::string& from, const std::string& to) noexcept {
    try {
        const std::string tidyFrom = pathtext::Tidy(from), tidyTo = pathtext::Tidy(to);
        const std::string folder = pathtext::ParentPath(tidyFrom);
        if (folder.empty() || folder != pathtext::ParentPath(tidyTo)) return EINVAL;
        const std::string fromName = pathtext::LastComponent(tidyFrom);
        const std::string toName = pathtext::LastComponent(tidyTo);
        internal::FileDescriptor dir(
            ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!dir) return errno == ENOENT ? 0 : errno;
        struct stat st;
        if (::fstatat(dir.Get(), fromName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISREG(st.st_mode)) return EINVAL;
        return ::renameat(dir.Get(), fromName.c_str(), dir.Get(), toName.c_str()) == 0 ? 0 : errno;
    } catch (...) {
        return ENOMEM;
    }
}

void SyncFolder(const std::string& path) noexcept {
    internal::FileDescriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.Get());
}

}  // namespace platform
