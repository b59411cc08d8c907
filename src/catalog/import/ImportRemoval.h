// The removal of imported albums, without a window: the question, and what follows its "Yes"
// on any thread (a job's worker). What it came to tells the import page and the import's room
// question apart a removal that failed, and carries the catalog the window swaps in.
#pragma once

#include <optional>
#include <string>

#include "catalog/GenreList.h"
#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

enum class RemovalOutcome { Declined, Removed, Failed };

struct RemovalSettings {
    std::string importGenre;        // the preference "UpdateAlbumName"
    std::string musicFolderPath;    // the preference "TrackSource": the music folder, ending "/"
    std::string programFolderPath;  // ends with "/"
};

struct RemovalResult {
    RemovalOutcome outcome = RemovalOutcome::Declined;
    int kept = 0;  // files and folders left where they are: they lie beyond a link
    bool saved = false;  // the catalog file no longer lists the removed tracks
    // Saved: the catalog as the file now holds it, parsed on the removal's thread, and the first
    // track of each of its genres; the window only swaps them in.
    platform::Ref<platform::XmlDocument> catalog{};
    std::optional<GenreFirstTracks> genres{};
};

// The operator is asked, on the main thread; true for "Yes".
bool AskToRemoveImportedAlbums();

// What follows the "Yes", on any thread. catalog is only read (the window's, unchanged): a
// copy of it loses the import genre's tracks below "Imported" and is saved, then their files go
// (RemoveImportedAlbums).
RemovalResult RunImportRemoval(const platform::XmlDocument& catalog,
                               const RemovalSettings& settings);

// The same on doc itself, saved to catalogFile: what an earlier removal cut off left is
// finished first; the import genre's tracks whose files lie below the music folder's "Imported"
// leave doc; the files and album folders to go are noted in the journal beside catalogFile;
// doc is saved; then the files and folders go (a file only when no folder from "Imported" down
// to it is a link), and the journal. A music folder that is no full path of a folder, a journal
// that cannot be written or a failed save leave doc, the file and the disk as they were.
RemovalResult RemoveImportedAlbums(platform::XmlDocument& doc, const std::string& importGenre,
                                   const std::string& musicFolder,
                                   const platform::Ref<platform::FolderItem>& catalogFile);

// The banner after a removal that went through: "Finished", or how many were kept.
std::string RemovalBanner(int kept);

}  // namespace catalog
