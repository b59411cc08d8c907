#include "catalog/CatalogStaging.h"

#include <unordered_set>

#include "catalog/CatalogFolder.h"
#include "catalog/FileNames.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/UnsyncedFile.h"

namespace catalog {
namespace {

void DeleteFilesIn(const platform::Ref<platform::FolderItem>& folder) noexcept {
    try {
        for (const auto& item : folder->Children()) {
            if (!item->IsFolder()) item->Delete();
        }
    } catch (...) {
    }
}

}  // namespace

CatalogStaging::CatalogStaging(const std::string& programFolderPath)
    : catalogFolder_(platform::FolderItem::FromPath(programFolderPath + kCatalogFolderName)),
      stagingFolder_(catalogFolder_->Child(kStagingFolderName)) {}

CatalogStaging::~CatalogStaging() { Discard(); }

void CatalogStaging::Prepare() {
    if (!catalogFolder_->IsFolder())
        throw platform::IOException("The catalog folder " + catalogFolder_->Path() +
                                    " is missing.");
    stagingFolder_->CreateFolder();
    if (!stagingFolder_->IsFolder())
        throw platform::IOException("Cannot make the folder " + stagingFolder_->Path() + ".",
                                    stagingFolder_->LastErrorCode());
    prepared_ = true;
    DeleteFilesIn(stagingFolder_);  // left by a scan that was cut off
}

std::string CatalogStaging::StageCover(std::size_t index, const std::string& jpeg) const {
    // Not flushed one by one: the staging folder is flushed once, before it is swapped in.
    std::string name = "entry" + std::to_string(index) + ".jpg";
    platform::WriteFileUnsynced(stagingFolder_->Child(name), jpeg);
    return name;
}

void CatalogStaging::AdoptCover(const std::string& stagedName, int trackId) {
    covers_.emplace_back(stagedName, CoverFileName(trackId));
}

void CatalogStaging::SaveDocument(const platform::XmlDocument& doc) {
    doc.SaveXml(stagingFolder_->Child(kCatalogFileName));
    documentStaged_ = true;
}

void CatalogStaging::SwapIn() {
    if (!documentStaged_) throw platform::IOException("No catalog document was staged.");
    // Everything staged is on disk before the first file moves, and the covers stand under
    // their new names before the document that names them does.
    platform::SyncFolderTree(stagingFolder_);
    std::unordered_set<std::string> fresh;
    for (const auto& [staged, cover] : covers_) {
        MoveFileAs(stagingFolder_->Child(staged), catalogFolder_->Child(cover));
        fresh.insert(cover);
    }
    covers_.clear();
    platform::SyncFolderTree(catalogFolder_);
    stagingFolder_->Child(kCatalogFileName)->MoveTo(catalogFolder_);
    documentStaged_ = false;
    for (const auto& item : catalogFolder_->Children()) {
        if (!item->Exists() || item->IsFolder()) continue;
        const std::string name = item->DisplayName();
        if (IsKeptCatalogFile(name) || fresh.count(name)) continue;
        item->Delete();  // one that cannot be deleted stays; a later cover may replace it
    }
    Discard();
}

void CatalogStaging::Discard() noexcept {
    if (!prepared_) return;
    prepared_ = false;
    covers_.clear();
    documentStaged_ = false;
    DeleteFilesIn(stagingFolder_);
    stagingFolder_->Delete();
}

}  // namespace catalog
