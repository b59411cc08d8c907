// The staging place of a full scan: the new covers and the new document are written to a
// folder inside the catalog folder and moved over the old catalog only when the scan has
// succeeded, so a scan that fails leaves the old catalog and its covers as they were.
#pragma once

#include <cstddef>
#include <functional>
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
// Folders beside the catalog folder (in the program folder, or where a link to it leads) that
// hold the files a swap is taking out of it: while the staged document has not moved in, they
// are the old catalog's own.
inline constexpr char kOldFilesPrefix[] = ".catalog-old-";
// Folders of old files a finished swap left, being deleted in the background.
inline constexpr char kTrashPrefix[] = ".catalog-trash-";

// Puts the catalog folder right after a swap that was cut off (a kill, a power cut) at any
// instant: while the staged document is still in the staging folder (it moves last), the old
// files go back into the catalog folder, replacing same-named ones; otherwise they are
// deleted. Then the staging folder is emptied and removed. Run at start and before a scan.
void RecoverInterruptedSwap(const std::string& programFolderPath) noexcept;

// Tests: called after each step of a swap (step names the step) to stop it there; an empty
// hook removes it.
void SetSwapStepHook(std::function<void(const std::string& step)> hook);

class CatalogStaging {
  public:
    // programFolderPath ends with "/".
    explicit CatalogStaging(const std::string& programFolderPath);
    // Drops what was staged unless it was swapped in.
    ~CatalogStaging();
    CatalogStaging(const CatalogStaging&) = delete;
    CatalogStaging& operator=(const CatalogStaging&) = delete;

    // Makes an empty staging folder after putting right what an interrupted scan or swap left
    // (RecoverInterruptedSwap). The catalog folder must exist: IOException otherwise, or when
    // the folder cannot be made.
    void Prepare();
    // Stages the cover of the work list's entry index before its track number is known, and
    // returns the staged file's name. Any thread. Failure: IOException, nothing is staged.
    std::string StageCover(std::size_t index, const std::string& jpeg) const;
    // The staged cover becomes the cover of track trackId when the catalog is swapped in. A
    // staged cover adopted by several tracks moves in under the first one's number and is the
    // same file under the others' (a second name: every writer of cover files replaces them
    // rather than writing into them; a copy where the file system has no such names).
    void AdoptCover(const std::string& stagedName, int trackId);
    // Stages the document. Failure: XmlException.
    void SaveDocument(const platform::XmlDocument& doc);
    // Flushes what was staged to disk; takes every file of the catalog folder but the fallback
    // cover and the document out of it (sub-folders stay) into an old-files folder; moves (or
    // links) the adopted covers in under their tracks' numbers, then the document; the old files are then
    // deleted in the background. A cover that cannot be moved in puts the old files back.
    // Failure: IOException.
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
