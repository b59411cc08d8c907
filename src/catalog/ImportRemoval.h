// The removal of imported albums after the operator's "Yes": what it came to, so that the
// import page and the import's room question can tell a removal that failed.
#pragma once

#include <string>

#include "platform/core/Ref.h"

class MainWindow;

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

enum class RemovalOutcome { Declined, Removed, Failed };

struct RemovalResult {
    RemovalOutcome outcome = RemovalOutcome::Declined;
    int kept = 0;  // files and folders left where they are: they lie beyond a link
    bool saved = false;  // the catalog file no longer lists the removed tracks
};

// Asks, and on "Yes" removes the import genre's tracks below "Imported" and their files. A file
// is deleted only when no folder from "Imported" down to it is a link.
RemovalResult AskAndRemoveImportedAlbums(MainWindow& w);

// What follows the "Yes", in one go: the import genre's tracks whose files lie below the music
// folder's "Imported" leave doc, doc is saved to catalogFile, then their files and album
// folders go. A music folder that is no full path of a folder, or a failed save, leaves doc,
// the file and the disk as they were.
RemovalResult RemoveImportedAlbums(platform::XmlDocument& doc, const std::string& importGenre,
                                   const std::string& musicFolder,
                                   const platform::Ref<platform::FolderItem>& catalogFile);

// The banner after a removal that went through: "Finished", or how many were kept.
std::string RemovalBanner(int kept);

}  // namespace catalog
