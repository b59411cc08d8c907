// Removing a folder with everything below it, files before sub-folders at each level, the
// folder last. A link is removed as a link: what it points to is never entered or deleted.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
}

namespace catalog {

// 0 when the folder is gone (or was Nil or missing); else the first error code met. keepGoing
// false stops at the first entry that cannot be deleted.
int DeleteEntireFolder(const platform::Ref<platform::FolderItem>& folder, bool keepGoing);

}  // namespace catalog
