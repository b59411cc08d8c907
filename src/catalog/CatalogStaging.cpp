#include "catalog/CatalogStaging.h"

#include <unordered_set>

#include "catalog/CatalogFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"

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

void CatalogStaging::WriteCover(int trackId, const std::string& jpeg) {
    std::string name = CoverFileName(trackId);
    platform::WriteFileAtomically(stagingFolder_->Child(name), jpeg);
    covers_.push_back(std::move(name));
}

void CatalogStaging::SaveDocument(const platform::XmlDocument& doc) {
    doc.SaveXml(stagingFolder_->Child(kCatalogFileName));
    documentStaged_ = true;
}

void CatalogStaging::SwapIn() {
    if (!documentStaged_) throw platform::IOException("No catalog document was staged.");
    std::unordered_set<std::string> fresh(covers_.begin(), covers_.end());
    for (const std::string& name : covers_) stagingFolder_->Child(name)->MoveTo(catalogFolder_);
    covers_.clear();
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
