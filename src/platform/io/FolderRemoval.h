// Removing a folder with everything below it, files before sub-folders at each level, the
// folder last. A link is removed as a link: what it points to is never entered or deleted.
// Each folder is held open while its entries go, so a folder swapped for a link meanwhile is
// not followed.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {

class FolderHandle;
class FolderItem;

// 0 when the folder is gone (or was Nil or missing); else the first error code met. keepGoing
// false stops at the first entry that cannot be deleted.
int DeleteEntireFolder(const Ref<FolderItem>& folder, bool keepGoing);
// The same for the entry `name` of a folder held open: a link or a file there goes alone.
int DeleteEntireFolderIn(const FolderHandle& parent, const std::string& name, bool keepGoing);

}  // namespace platform
