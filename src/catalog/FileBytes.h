// Whole-file copy to a new name: the platform's FolderItem copies only under the file's own
// name, and the genre list files a track folder's picture under the genre's name.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
}

namespace catalog {

// Copies source's bytes to target, replacing it in one step. Failure: IOException.
void CopyFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target);

}  // namespace catalog
