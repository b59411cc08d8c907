// The import's work on the drive's files, on the import's own thread: which files hold music
// (read only, never through a link), their copies into the album folder under temporary names
// of the run, the album cover, and the advert pictures of a drive without music. Each step is
// told a progress callback and a stop flag, seen between files and between a copy's chunks.
#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "catalog/import/ImportAlbum.h"
#include "platform/core/Ref.h"

namespace platform {
class Picture;
class XmlNode;
}

namespace catalog {

class ImportFiles;

// The progress line ("Copying files %") with its percentage.
using ImportProgress = std::function<void(const std::string& line, int percent)>;

// Named on standard error: "Zelvora: import: PATH WHAT".
void ImportNote(const std::string& path, const std::string& what);

// The drive's files that hold something to play, with their genre and album tags. A file the
// tag reader cannot open, or one without audio (a text or an empty file named ".mp3"), is
// skipped, named and counted.
struct PlayableFiles {
    std::vector<std::string> paths;
    std::vector<GenreAlbum> tags;
    int skipped = 0;
};
PlayableFiles LookAtDriveFiles(const std::vector<std::string>& found,
                               const std::atomic<bool>& stop);

// One drive file copied into the album folder under a temporary name of the run, waiting for
// its tags and its own name.
struct PendingCopy {
    std::string source;     // on the drive
    std::string temporary;  // the copy
    std::string folder;     // the album folder, ending "/"
    std::string ownName;    // the drive file's name
    int number = 1;         // the name it is to have: ownName, numbered from 2 ("01 (2).mp3")
    bool adopts = false;    // that name: an earlier import's unlisted copy of the same bytes
    std::string Name() const;
};

struct CopyResult {
    std::vector<PendingCopy> copies;
    std::string albumFolder;  // "" when no copy was made
    int skipped = 0;          // left out, for a reason the operator is told
    bool stopped = false;     // a stop was seen: the copying ended early
};

// Copies every file of files into importFolder + album ("/" added), made when missing, telling
// "Copying files %" before each file; total: the files found on the drive. listed: the
// lexically normal paths the catalog lists there (or anywhere below importFolder).
CopyResult CopyIntoAlbum(const std::vector<std::string>& files, int total,
                         const std::string& importFolder, const std::string& album,
                         const std::set<std::string>& listed, ImportFiles& made,
                         const ImportProgress& progress, const std::atomic<bool>& stop);

// Gives a copy its own name in its folder, numbered ("01 (2).mp3") where the name is taken;
// its full path, or "" when none could be had (the copy is then discarded).
std::string PlaceCopy(const PendingCopy& copy, std::set<std::string>& takenThisRun,
                      ImportFiles& made);

// The album cover: the first ".jpg" beside the drive's first music file under its own name,
// or else the built-in picture newAlbum as "New.jpg" (JPEG). A file of that name in the album
// folder is the owner's and stays.
void PlaceCover(const std::string& firstFile, const std::string& albumFolder,
                const platform::Ref<platform::Picture>& newAlbum, ImportFiles& made,
                const std::atomic<bool>& stop);

struct AdvertCopies {
    int found = 0, copied = 0;
};
// A drive without music: its top-level pictures go to the advert folder (ending "/"), every
// one that can be copied. A link or a FIFO named like a picture is no picture, nor is a "._"
// twin.
AdvertCopies CopyAdvertPictures(const std::string& drive, const std::string& adverts,
                                const std::atomic<bool>& stop);

}  // namespace catalog
