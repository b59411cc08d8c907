// Reaching an entry that outside text names (a journal's line, a saved list) below a root
// folder of the program's, to change it there: the path counts only when, made lexically
// normal, it is absolute and lies below the root, and each folder on the way down is entered
// with FolderHandle::Sub, so a link anywhere below the root leads nowhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/io/FolderHandle.h"

namespace platform {

// The components of path below root, both made lexically normal; nothing when either is
// relative or path does not lie strictly below root ("/m/Imported/../x" is not below
// "/m/Imported/").
std::optional<std::vector<std::string>> ComponentsBelow(const std::string& root,
                                                        const std::string& path);

enum class Reach {
    Reached,  // the folder holding the entry is open (the entry itself may be missing)
    Missing,  // the root or a folder on the way is not there, or is no folder
    Outside,  // relative, or not below the root
    Link,     // a folder on the way is a link: not followed
    Failed,   // a folder on the way could not be entered (error)
};

struct ReachedEntry {
    Reach reach = Reach::Failed;
    FolderHandle holder;  // Reached: the folder holding the entry
    std::string name;     // the entry's name in holder
    int error = 0;        // Failed: the errno of the step that failed
};

// The root is opened as the caller's own path (links on the way to it are followed); every
// folder below it is entered without following a link.
ReachedEntry ReachBelow(const std::string& root, const std::string& path) noexcept;

}  // namespace platform
