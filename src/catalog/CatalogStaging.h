// The staging place of a full scan: the new covers and the new document are written to a
// folder inside the catalog folder and moved over the old catalog only when the scan has
// succeeded, so a scan that fails leaves the old catalog and its covers as they were.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

inline constexpr char kStagingFolderName[] = ".scan-staging";

class CatalogStaging {
  public:
    // programFolderPath ends with "/".
    explicit CatalogStaging(const std::string& programFolderPath);
    // Drops what was staged unless it was swapped in.
    ~CatalogStaging();
    CatalogStaging(const CatalogStaging&) = delete;
    CatalogStaging& operator=(const CatalogStaging&) = delete;

    // Makes an empty staging folder (emptying one left by an interrupted scan). The catalog
    // folder must exist: IOException otherwise, or when the folder cannot be made.
    void Prepare();
    // Stages the cover of a track. Failure: IOException, and nothing is staged for it.
    void WriteCover(int trackId, const std::string& jpeg);
    // Stages the document. Failure: XmlException.
    void SaveDocument(const platform::XmlDocument& doc);
    // Moves the staged covers, then the document, into the catalog folder, then deletes every
    // other file there but the fallback cover and the document (sub-folders stay). Failure:
    // IOException.
    void SwapIn();
    // Removes the staging folder and what it holds; the catalog folder is not touched.
    void Discard() noexcept;

    platform::Ref<platform::FolderItem> CatalogFolder() const { return catalogFolder_; }
    platform::Ref<platform::FolderItem> StagingFolder() const { return stagingFolder_; }

  private:
    platform::Ref<platform::FolderItem> catalogFolder_;
    platform::Ref<platform::FolderItem> stagingFolder_;
    std::vector<std::string> covers_;  // file names staged
    bool documentStaged_ = false;
    bool prepared_ = false;
};

}  // namespace catalog
