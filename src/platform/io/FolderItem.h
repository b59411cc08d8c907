// FolderItem: a file or folder named by its native path. Creating one never touches the disk;
// every query looks at the disk at the call. Relative paths are taken from the program folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class FolderItem : public Object {
public:
    // "/..." is that full path; any other text ("" included) is relative to the program folder.
    // An embedded NUL raises IOException.
    static Ref<FolderItem> FromPath(const std::string& path);
    // The same, but Nil instead of raising.
    static Ref<FolderItem> TryFromPath(const std::string& path) noexcept;

    // Use FromPath; public only so that New<FolderItem> can build one.
    FolderItem(std::string absolutePath, bool trueItem);

    // The absolute path; a folder's ends with "/". Links are not resolved.
    std::string NativePath() const;
    // The last component.
    std::string Name() const;
    std::string DisplayName() const { return Name(); }

    // Never throws: false when a component is missing or the name is too long.
    bool Exists() const noexcept;
    // Follows links, except for an item from TrueItem, which looks at the link itself.
    bool IsFolder() const noexcept;
    bool Directory() const noexcept { return IsFolder(); }

    // The name joined below this item (the name may contain "/").
    Ref<FolderItem> Child(const std::string& name) const;
    // The containing folder; Nil for "/".
    Ref<FolderItem> Parent() const;

    // The path as given, without the trailing "/" of a folder.
    const std::string& Path() const noexcept { return path_; }
    bool IsTrueItem() const noexcept { return trueItem_; }

private:
    std::string path_;
    bool trueItem_;
};

}  // namespace platform

#include "platform/io/ProgramFolder.h"
