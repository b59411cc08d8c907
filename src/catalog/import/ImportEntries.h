// One copy's catalog entry, on the import's own thread: its tags read, the catalog's genre and
// album written back into it before it gets its own name, its cover thumbnail, and the values
// of its Track element. The catalog itself is not touched here.
#pragma once

#include <atomic>
#include <set>
#include <string>

#include "catalog/CatalogDocument.h"
#include "catalog/import/ImportAlbum.h"
#include "catalog/import/ImportCopies.h"

namespace catalog {

class ImportFiles;

struct EntrySettings {
    AlbumDecision album;
    std::string importGenre;        // the preference "UpdateAlbumName"
    std::string programFolderPath;  // ends with "/": the thumbnails go to its "Catalog"
};

struct Entry {
    bool entered = false;  // false: the copy was taken back, and the file counts as skipped
    TrackFields fields;
};

// Enters copy as track number trackId. A write-back that fails leaves the copy with the
// drive's bytes, named on standard error; a thumbnail that cannot be written leaves the track
// with the fallback cover. Only a copy that cannot be made whole is not entered.
Entry EnterCopy(const PendingCopy& copy, const EntrySettings& settings, int trackId,
                std::set<std::string>& takenThisRun, ImportFiles& made,
                const std::atomic<bool>& stop);

}  // namespace catalog
