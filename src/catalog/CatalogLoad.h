// Loading the catalog document at start and after every scan or import: a missing file and a
// file that cannot be read are outcomes with a message for the window to show, so that the
// loaded catalog stays in use; every other error goes on to the caller.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "catalog/GenreList.h"
#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

// Heading, a blank line, explanation.
extern const std::string kCatalogNotFoundMessage;
extern const std::string kCatalogUnreadableMessage;

enum class LoadStatus { Loaded, NotFound, Unreadable };

struct LoadOutcome {
    LoadStatus status = LoadStatus::Loaded;
    std::string message;  // what the window shows; empty when loaded
    std::string cause;    // Unreadable: why, as it goes to standard error
    bool Loaded() const noexcept { return status == LoadStatus::Loaded; }
};

// Reads "Catalog/Catalog.xml" of the program folder into a new document and hands it to
// install, which takes it as the catalog and rebuilds what hangs off it (Doc, the genre list,
// the background-music list, the genre tiles). A file that cannot be parsed or read (or holds
// more than XmlDocument::kLoadLimit bytes), or an XML error raised by install, gives
// Unreadable; a missing file gives NotFound. install is called only with a parsed document,
// its tag texts cut as a scan cuts them (CutTagTexts). Other errors pass on.
// install gets the document read ahead (below) when it is of this file and the file is still
// the version that was read; the file is read again otherwise.
LoadOutcome LoadCatalogDocument(
    const platform::Ref<platform::FolderItem>& programFolder,
    const std::function<void(platform::Ref<platform::XmlDocument>)>& install);
// The same, install also getting the first track of each genre when the reading ahead found
// them on its thread (nullptr otherwise: the genres are to be found in the document).
LoadOutcome LoadCatalogDocument(
    const platform::Ref<platform::FolderItem>& programFolder,
    const std::function<void(platform::Ref<platform::XmlDocument>, const GenreFirstTracks*)>&
        install);

// Starts reading and parsing "Catalog/Catalog.xml" of programFolder on a thread of its own, so
// that the load at start finds it parsed while the window was being made. Replaces an earlier
// reading not taken. Without a thread to be had, nothing is read ahead. A file missing, unreadable or not parsed leaves nothing: the load then
// finds out why, as without it.
void ReadCatalogAhead(const platform::Ref<platform::FolderItem>& programFolder);
// Whether a document read ahead waits to be taken by a load (after waiting for the reading).
bool CatalogReadAheadHeld();

// For tests: called on the thread that parses the catalog file, each time one does.
void SetCatalogParseWatch(std::function<void()> watch);

}  // namespace catalog
