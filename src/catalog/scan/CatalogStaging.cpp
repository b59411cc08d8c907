#include "catalog/scan/CatalogStaging.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <filesystem>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "catalog/CatalogFolder.h"
#include "catalog/FileNames.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/UnsyncedFile.h"

namespace catalog {
namespace {

using platform::FolderItem;
using platform::Ref;

void DeleteFilesIn(const platform::Ref<platform::FolderItem>& folder) noexcept {
    try {
        for (const auto& item : folder->Children()) {
            if (!item->IsFolder()) item->Delete();
        }
    } catch (...) {
    }
}

// Deleting many files is slow where freeing their blocks is (a flash card, a disk with
// discard): once out of the catalog's way they go on a thread of their own.
void RemoveInBackground(std::string path) {
    std::thread([path = std::move(path)] {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }).detach();
}

std::string NewFolderName(const char* prefix) {
    static std::atomic<int> serial{0};
    return std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(++serial);
}

std::mutex g_hookMutex;
std::function<void(const std::string&)> g_stepHook;

void Step(const std::string& step) {
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_stepHook;
    }
    if (hook) hook(step);
}

bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// A folder of old files goes out of the way at once (a rename) and is deleted behind it.
void Trash(const Ref<FolderItem>& folder) noexcept {
    try {
        Ref<FolderItem> trash = folder->Parent()->Child(NewFolderName(kTrashPrefix));
        MoveFileAs(folder, trash);
        RemoveInBackground(trash->Path());
    } catch (...) {
        RemoveInBackground(folder->Path());
    }
}

// The folder the catalog folder really stands in: where the owner's link to it leads, so that
// its old files move aside on its own file system (a move to another one deletes them).
Ref<FolderItem> FolderHoldingCatalog(const Ref<FolderItem>& catalog) {
    if (!catalog->IsLink()) return catalog->Parent();
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(catalog->Path(), ec);
    if (ec || !real.has_parent_path()) return catalog->Parent();
    return FolderItem::FromPath(real.parent_path().string());
}

}  // namespace

void SetSwapStepHook(std::function<void(const std::string& step)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_stepHook = std::move(hook);
}

void RecoverInterruptedSwap(const std::string& programFolderPath) noexcept {
    try {
        Ref<FolderItem> program = FolderItem::FromPath(programFolderPath);
        Ref<FolderItem> catalog = program->Child(kCatalogFolderName);
        Ref<FolderItem> staging = catalog->Child(kStagingFolderName);
        // A link there is no staging of ours: only the link goes, never what it leads to.
        const bool linked = staging->IsLink();
        const bool unfinished = !linked && staging->Child(kCatalogFileName)->Exists();
        std::vector<Ref<FolderItem>> holders{program};
        std::error_code same;
        if (Ref<FolderItem> real = FolderHoldingCatalog(catalog);
            !std::filesystem::equivalent(real->Path(), program->Path(), same) && !same)
            holders.push_back(real);
        for (const Ref<FolderItem>& holder : holders) {
            if (!holder->IsFolder()) continue;
            for (const auto& item : holder->Children()) {
                const std::string name = item->DisplayName();
                if (!item->IsFolder()) continue;
                if (StartsWith(name, kTrashPrefix)) {
                    RemoveInBackground(item->Path());
                } else if (StartsWith(name, kOldFilesPrefix)) {
                    // A link is none of ours: it goes (Trash deletes no link's target).
                    if (unfinished && catalog->IsFolder() && !item->IsLink()) {
                        for (const auto& old : item->Children()) {
                            if (old->IsFolder()) continue;
                            try {
                                MoveFileAs(old, catalog->Child(old->DisplayName()));
                            } catch (const platform::IOException&) {
                            }
                        }
                        platform::SyncFolderTree(catalog);
                    }
                    Trash(item);
                }
            }
        }
        if (linked) {
            staging->Delete();
        } else if (staging->IsFolder()) {
            DeleteFilesIn(staging);
            staging->Delete();
        }
    } catch (...) {
    }
}

CatalogStaging::CatalogStaging(const std::string& programFolderPath)
    : catalogFolder_(platform::FolderItem::FromPath(programFolderPath + kCatalogFolderName)),
      stagingFolder_(catalogFolder_->Child(kStagingFolderName)) {}

CatalogStaging::~CatalogStaging() { Discard(); }

void CatalogStaging::Prepare() {
    if (!catalogFolder_->IsFolder())
        throw platform::IOException("The catalog folder " + catalogFolder_->Path() +
                                    " is missing.");
    RecoverInterruptedSwap(catalogFolder_->Parent()->Path() + "/");
    stagingFolder_->CreateFolder();
    if (!stagingFolder_->IsFolder())
        throw platform::IOException("Cannot make the folder " + stagingFolder_->Path() + ".",
                                    stagingFolder_->LastErrorCode());
    prepared_ = true;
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
    Step("staged");
    // The old covers and stray files make way first, into a folder beside the catalog's that
    // is emptied later; where there is none, they are deleted here.
    Ref<FolderItem> old =
        FolderHoldingCatalog(catalogFolder_)->Child(NewFolderName(kOldFilesPrefix));
    old->CreateFolder();
    const bool aside = old->IsFolder();
    Step("old files folder");
    std::vector<std::string> movedAside;
    for (const auto& item : catalogFolder_->Children()) {
        if (!item->Exists() || item->IsFolder()) continue;
        const std::string name = item->DisplayName();
        if (IsKeptCatalogFile(name)) continue;
        try {
            if (!aside) throw platform::IOException("no folder to move it to");
            MoveFileAs(item, old->Child(name));
            movedAside.push_back(name);
            Step("moved aside " + name);
        } catch (const platform::IOException&) {
            item->Delete();  // one that cannot be deleted stays; a later cover may replace it
        }
    }
    // Staged name to the cover it moved in as; what moved in, in turn (a link: no staged name).
    std::map<std::string, std::string> movedAs;
    std::vector<std::pair<std::string, std::string>> movedIn;
    try {
        for (const auto& [staged, cover] : covers_) {
            auto first = movedAs.find(staged);
            if (first == movedAs.end()) {
                MoveFileAs(stagingFolder_->Child(staged), catalogFolder_->Child(cover));
                movedAs.emplace(staged, cover);
                movedIn.emplace_back(staged, cover);
            } else {
                platform::ShareFileUnsynced(catalogFolder_->Child(first->second),
                                            catalogFolder_->Child(cover));
                movedIn.emplace_back(std::string(), cover);
            }
            Step("moved in " + cover);
        }
    } catch (const platform::IOException&) {
        // The old catalog goes back as it was.
        for (auto it = movedIn.rbegin(); it != movedIn.rend(); ++it) {
            const auto& [staged, cover] = *it;
            if (staged.empty()) {
                catalogFolder_->Child(cover)->Delete();
                continue;
            }
            try {
                MoveFileAs(catalogFolder_->Child(cover), stagingFolder_->Child(staged));
            } catch (const platform::IOException&) {
            }
        }
        for (const std::string& name : movedAside) {
            try {
                MoveFileAs(old->Child(name), catalogFolder_->Child(name));
            } catch (const platform::IOException&) {
            }
        }
        if (aside) Trash(old);
        throw;
    }
    covers_.clear();
    platform::SyncFolderTree(catalogFolder_);
    Step("covers in");
    // The document moves last: from here on the new catalog stands.
    stagingFolder_->Child(kCatalogFileName)->MoveTo(catalogFolder_);
    try {
        platform::SyncFolderTree(catalogFolder_);  // before the old files go for good
    } catch (const platform::IOException&) {
    }
    Step("document in");
    documentStaged_ = false;
    Discard();
    Step("staging removed");
    if (aside) Trash(old);
    Step("old files trashed");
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
