/*
 * Decides which entries of a drive are music and walks the drive to collect them. WalkDrive asks
 * the name and type tests about the entry it stands on, then advances, noting folders that fail to
 * read, and lets the event loop run before the next one.
 */
#include "catalog/import/DriveDiscovery.h"

#include "catalog/FileDiscovery.h"
#include "platform/io/DirTree.h"
#include "platform/io/FolderItem.h"

namespace catalog {

bool IsAppleDoubleName(std::string_view fileName) { return fileName.rfind("._", 0) == 0; }

bool IsDriveMusicFile(const std::string& fullPath) {
    // The name tests come first, so the file system is asked only about entries with a fitting
    // name.
    if (!IsMediaFile(fullPath, false)) return false;
    const size_t slash = fullPath.rfind('/');
    if (IsAppleDoubleName(slash == std::string::npos ? fullPath : fullPath.substr(slash + 1)))
        return false;
    platform::Ref<platform::FolderItem> item = platform::FolderItem::TryFromPath(fullPath);
    return item && item->IsRegularFile();
}

bool IsDriveWasteFolder(std::string_view name) {
    for (std::string_view waste : {".Trashes", "$RECYCLE.BIN", "System Volume Information",
                                   ".Spotlight-V100", ".fseventsd"})
        if (name == waste) return true;
    // Matches by prefix, as the rest of the name varies: ".Trash-1000" is passed over.
    return name.rfind(".Trash-", 0) == 0;
}

DriveWalk WalkDrive(const std::string& folderPath, platform::Array<std::string>& list,
                    const ScanHooks& hooks) {
    DriveWalk result;
    platform::DirTree walk;
    walk.SetBaseDir(folderPath);
    walk.SetRecurse(true);
    if (!walk.BeginIterate()) return result;
    result.walked = true;
    int found = 0;
    while (!walk.DoneIterating() && !hooks.StopRequested()) {
        const std::string path = walk.FullPath();
        // The folder must be passed over before the advance below, which would otherwise enter it.
        if (walk.IsDirectory() && IsDriveWasteFolder(path.substr(path.rfind('/') + 1)))
            walk.PassOverFolder();
        else if (!walk.IsDirectory() && IsDriveMusicFile(path)) {
            list.Add(path);
            hooks.ProgressText("Discovering files " + std::to_string(++found));
        }
        // A folder that cannot be read is passed over; the walk goes on around it.
        while (!walk.AdvancePosition() && !walk.DoneIterating()) {
            const std::string at = walk.FullPath();
            // A false advance means either the end or a failed folder, and DoneIterating tells
            // them apart. Repeated failures at the same folder are noted once.
            if (result.skippedFolders.empty() || result.skippedFolders.back() != at)
                result.skippedFolders.push_back(at);
        }
        hooks.Yield();
    }
    // Reached after a stop as well, when list holds what was found so far and walked is still
    // true.
    hooks.CloseProgress();
    return result;
}

}  // namespace catalog
