// Copying and moving a file to a new name: the platform's FolderItem copies and moves only
// under the file's own name, while the genre list files a track folder's picture under the
// genre's name and the scan gives each staged cover its track's number.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
}

namespace catalog {

// Copies source's bytes to target, replacing it in one step. Failure: IOException.
void CopyFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target);
// Renames source to target on the same file system, replacing target in one step. Failure:
// IOException with errno.
void MoveFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target);

}  // namespace catalog
