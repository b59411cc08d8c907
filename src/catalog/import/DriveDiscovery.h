// The import's walk of a drive. A stranger's stick may hold anything, so unlike the full scan
// of the owner's folder it takes only regular files (a link, FIFO, device or socket named like
// music is passed over, never opened), passes over the "._" twins other systems leave beside
// each file, and goes on past a folder it cannot read, noting it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/ScanHooks.h"
#include "platform/core/Array.h"

namespace catalog {

// A name another system's metadata twin has ("._song.mp3").
bool IsAppleDoubleName(std::string_view fileName);

// A walked entry the import takes as a music file: named ".mp3" or ".mp4" (any case), not a
// "._" twin, and itself a regular file.
bool IsDriveMusicFile(const std::string& fullPath);

// A folder the walk does not enter: another system's waste bin or index.
bool IsDriveWasteFolder(std::string_view name);

struct DriveWalk {
    bool walked = false;                     // false: the drive's own folder could not be read
    std::vector<std::string> skippedFolders;  // folders below it that could not be read
};

// Appends the drive's music files to list in the walk's order, telling the count found so far,
// serving the event loop after every entry and closing the progress window at the end. A stop
// asked through the hooks ends the walk at its next entry.
DriveWalk WalkDrive(const std::string& folderPath, platform::Array<std::string>& list,
                    const ScanHooks& hooks);

}  // namespace catalog
