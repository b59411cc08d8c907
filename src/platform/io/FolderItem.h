// FolderItem: a file or folder named by its native path. Creating one never touches the disk;
// every query looks at the disk at the call. Relative paths are taken from the program folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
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

    // Use FromPath; public only so that New<FolderItem> can build one. trueItem: look at a
    // link itself rather than at what it points to.
    FolderItem(std::string absolutePath, bool trueItem);

    // The absolute path; a folder's ends with "/". Links are not resolved.
    std::string NativePath() const;
    // The last component.
    std::string Name() const;
    std::string DisplayName() const { return Name(); }
    // The path without the trailing "/" of a folder.
    const std::string& Path() const noexcept { return path_; }

    // Never throws: false when a component is missing or the name is too long.
    bool Exists() const noexcept;
    // Follows links, except for an item from TrueItem, which looks at the link itself.
    bool IsFolder() const noexcept;
    bool Directory() const noexcept { return IsFolder(); }
    // The item is a symbolic link (whatever it points to).
    bool IsLink() const noexcept;
    // The item itself is a regular file: not a link (to anything), folder, FIFO, device or
    // socket.
    bool IsRegularFile() const noexcept;
    bool IsTrueItem() const noexcept { return trueItem_; }
    bool IsReadable() const noexcept;
    bool IsWriteable() const noexcept;
    // Size in bytes; 0 when missing.
    int64_t Length() const noexcept;
    // Last modification as seconds since the Unix epoch (with fraction); 0 when missing.
    double ModificationTime() const noexcept;
    // Last modification as local date and time; nothing when the item is missing.
    std::optional<DateTime> ModificationDateTime() const noexcept;

    // The name joined below this item (the name may contain "/").
    Ref<FolderItem> Child(const std::string& name) const;
    // The containing folder; Nil for "/".
    Ref<FolderItem> Parent() const;

    // Direct entries in the system's order (hidden ones included, no "." or ".."). Count and
    // Children take a fresh listing; Item and TrueItem index the last one (1-based) and give
    // Nil past its end. TrueItem's entries look at links themselves.
    int Count() const;
    Ref<FolderItem> Item(int index) const;
    Ref<FolderItem> TrueItem(int index) const;
    std::vector<Ref<FolderItem>> Children() const;

    // Makes this folder, one level under an existing parent. Reports no failure (see
    // LastErrorCode) and leaves an existing folder alone. mode: permission bits (before umask).
    void CreateFolder() { CreateFolder(0777); }
    void CreateFolder(int mode);
    void CreateAsFolder() { CreateFolder(); }
    // Sets the permission bits (e.g. 0700, 0600); false on failure, see LastErrorCode.
    bool SetPermissions(int mode);

    // Copies this file into folder under its own name, replacing a file there. The copy is made
    // beside the target and renamed over it, so a failed copy leaves the old file whole.
    // Failure: IOException with errno.
    void CopyTo(const Ref<FolderItem>& folder) const;
    // Moves this item into folder under its own name (replacing a file there); the item then
    // names the new place. Failure: IOException with errno.
    void MoveTo(const Ref<FolderItem>& folder);

    // Unlinks a file or a link (never what it points to), or removes an empty folder.
    // Never raises: LastErrorCode is 0 on success, else errno.
    void Delete() noexcept;
    void Remove() noexcept { Delete(); }
    int LastErrorCode() const noexcept { return lastError_; }

private:
    std::vector<std::string> List() const;

    std::string path_;
    bool trueItem_;
    int lastError_ = 0;
    mutable std::vector<std::string> listing_;
    mutable bool listed_ = false;
};

}  // namespace platform

#include "platform/io/ProgramFolder.h"
