#include "platform/io/FolderRemoval.h"

#include <cerrno>
#include <vector>

#include "platform/io/FolderHandle.h"
#include "platform/io/FolderItem.h"

namespace platform {

int DeleteEntireFolder(const Ref<FolderItem>& folder, bool keepGoing) {
    if (!folder) return 0;
    Ref<FolderItem> parent = folder->Parent();
    if (!parent) return EBUSY;  // "/" itself
    // A folder that cannot be reached is not there.
    const FolderHandle holder = FolderHandle::Open(parent->Path());
    if (!holder.IsOpen()) return 0;
    return DeleteEntireFolderIn(holder, folder->Name(), keepGoing);
}

int DeleteEntireFolderIn(const FolderHandle& parent, const std::string& name, bool keepGoing) {
    const FolderHandle folder = parent.Sub(name);
    if (!folder.IsOpen()) {
        switch (folder.Error()) {
            case ENOENT: return 0;
            // The entry is a link (only the link goes) or a file.
            case ELOOP:
            case ENOTDIR: return parent.DeleteFile(name);
            // A folder that cannot be entered goes only when it is empty.
            default: return parent.DeleteEmptyFolder(name);
        }
    }

    // Every entry is listed before anything goes. A folder that cannot be listed is taken as
    // empty: removing it then says why it stays.
    int unlisted = 0;
    std::vector<std::string> files, folders;
    for (FolderHandle::Entry& e : folder.Entries(unlisted))
        (e.folder ? folders : files).push_back(std::move(e.name));

    int remembered = 0;
    auto note = [&](int code) {
        if (code != 0 && remembered == 0) remembered = code;
        return code != 0 && !keepGoing;
    };
    for (const std::string& file : files) {
        const int code = folder.DeleteFile(file);
        if (note(code)) return code;
    }
    files.clear();
    for (const std::string& sub : folders) {
        const int code = DeleteEntireFolderIn(folder, sub, keepGoing);
        if (note(code)) return code;
    }
    if (remembered != 0) return remembered;
    return parent.DeleteEmptyFolder(name);
}

}  // namespace platform
