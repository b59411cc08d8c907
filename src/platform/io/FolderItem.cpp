// FolderItem over POSIX calls: stat at every query, nothing cached but a folder's listing.
#include "platform/io/FolderItem.h"

#include <sys/stat.h>

#include "platform/core/Exceptions.h"
#include "platform/io/internal/PathText.h"

namespace platform {

FolderItem::FolderItem(std::string absolutePath, bool trueItem)
    : path_(pathtext::Tidy(absolutePath)), trueItem_(trueItem) {}

Ref<FolderItem> FolderItem::FromPath(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw IOException("A path may not contain a NUL character.", EINVAL);
    if (!path.empty() && path.front() == '/') return New<FolderItem>(path, false);
    Ref<FolderItem> base = ProgramFolder();
    return New<FolderItem>(pathtext::Join(base->path_, path), false);
}

Ref<FolderItem> FolderItem::TryFromPath(const std::string& path) noexcept {
    try {
        return FromPath(path);
    } catch (...) {
        return nullptr;
    }
}

std::string FolderItem::NativePath() const {
    if (path_ == "/") return path_;
    return IsFolder() ? path_ + "/" : path_;
}

std::string FolderItem::Name() const { return pathtext::LastComponent(path_); }

bool FolderItem::Exists() const noexcept {
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) return true;
    return trueItem_ && ::lstat(path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const noexcept {
    struct stat st;
    int rc = trueItem_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st);
    return rc == 0 && S_ISDIR(st.st_mode);
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
    if (name.find('\0') != std::string::npos)
        throw IOException("A name may not contain a NUL character.", EINVAL);
    return New<FolderItem>(pathtext::Join(path_, name), false);
}

Ref<FolderItem> FolderItem::Parent() const {
    std::string parent = pathtext::ParentPath(path_);
    if (parent.empty()) return nullptr;
    return New<FolderItem>(parent, false);
}

}  // namespace platform
