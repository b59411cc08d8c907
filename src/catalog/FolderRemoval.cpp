/*
 * Deletes a folder tree by recursion, passing error codes upward; a folder itself is deleted only
 * when no entry below it reported an error.
 */
#include "catalog/FolderRemoval.h"

#include <vector>

#include "platform/io/FolderItem.h"

namespace catalog {

using platform::FolderItem;
using platform::Ref;

int DeleteEntireFolder(const Ref<FolderItem>& folder, bool keepGoing) {
    if (!folder) return 0;
    // The folder named may itself be a link: only the link goes.
    if (folder->IsLink()) {
        auto self = platform::New<FolderItem>(folder->Path(), true);
        self->Delete();
        return self->LastErrorCode();
    }
    if (!folder->Exists()) return 0;

    // Sorted completely before the first deletion, since removing entries while walking by index
    // could shift the later ones.
    std::vector<Ref<FolderItem>> files, folders;
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        Ref<FolderItem> entry = folder->TrueItem(i);
        if (!entry) continue;
        (entry->IsFolder() && !entry->IsLink() ? folders : files).push_back(entry);
    }

    int remembered = 0;
    auto note = [&](int code) {
        // With keepGoing, codes 0, 13, 2 leave 13 remembered; without it the first non-zero code
        // ends the walk.
        if (code != 0 && remembered == 0) remembered = code;
        return code != 0 && !keepGoing;
    };
    for (const Ref<FolderItem>& file : files) {
        file->Delete();
        if (note(file->LastErrorCode())) return file->LastErrorCode();
    }
    files.clear();
    for (const Ref<FolderItem>& sub : folders) {
        const int code = DeleteEntireFolder(sub, keepGoing);
        if (note(code)) return code;
    }
    // An entry below failed, so deleting the folder is not tried.
    if (remembered != 0) return remembered;
    folder->Delete();
    return folder->LastErrorCode();
}

}  // namespace catalog
