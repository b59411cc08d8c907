// The staging place of a full scan: the new covers and the new document are written to a
// folder inside the catalog folder and moved over the old catalog only when the scan has
// succeeded, so a scan that fails leaves the old catalog and its covers as they were.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

inline constexpr char kStagingFolderName[] = ".scan-staging";
// Folders in the program folder that hold the files a swap took out of the catalog folder
// until they are deleted in the background.
inline constexpr char kOldFilesPrefix[] = ".catalog-old-";

class CatalogStaging {
  public:
    // programFolderPath ends with "/".
    explicit CatalogStaging(const std::string& programFolderPath);
    // Drops what was staged unless it was swapped in.
    ~CatalogStaging();
    CatalogStaging(const CatalogStaging&) = delete;
    CatalogStaging& operator=(const CatalogStaging&) = delete;

    // Makes an empty staging folder (emptying one left by an interrupted scan, and deleting
    // old files an earlier swap left behind). The catalog folder must exist: IOException
    // otherwise, or when the folder cannot be made.
    void Prepare();
    // Stages the cover of the work list's entry index before its track number is known, and
    // returns the staged file's name. Any thread. Failure: IOException, nothing is staged.
    std::string StageCover(std::size_t index, const std::string& jpeg) const;
    // The staged cover becomes the cover of track trackId when the catalog is swapped in.
    void AdoptCover(const std::string& stagedName, int trackId);
    // Stages the document. Failure: XmlException.
    void SaveDocument(const platform::XmlDocument& doc);
    // Flushes what was staged to disk; takes every file of the catalog folder but the fallback
    // cover and the document out of it (sub-folders stay) to be deleted in the background;
    // moves the adopted covers in under their tracks' numbers, then the document. A cover that
    // cannot be moved in puts the old files back. Failure: IOException.
    void SwapIn();
    // Removes the staging folder and what it holds; the catalog folder is not touched.
    void Discard() noexcept;

    platform::Ref<platform::FolderItem> CatalogFolder() const { return catalogFolder_; }
    platform::Ref<platform::FolderItem> StagingFolder() const { return stagingFolder_; }

  private:
    platform::Ref<platform::FolderItem> catalogFolder_;
    platform::Ref<platform::FolderItem> stagingFolder_;
    std::vector<std::pair<std::string, std::string>> covers_;  // staged name, cover name
    bool documentStaged_ = false;
    bool prepared_ = false;
};

}  // namespace catalog
