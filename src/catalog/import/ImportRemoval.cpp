// Removing the imported albums: the import genre's tracks whose files lie below "Imported"
// leave the catalog, which is stored; then their album folders go, or only their own files
// where a track that stays shares the folder. Links are never followed.
// Removing the imported albums: the import genre's tracks whose files lie below "Imported"
// leave the catalog, which is stored once the journal names what goes; then their album folders
// go, or only their own files where a track that stays shares the folder. Links are never
// followed. No window: the window's side is ImportRemovalJob.
#include "catalog/import/ImportRemoval.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/import/ImportRemovalDeletion.h"
#include "catalog/import/ImportRemovalJournal.h"
#include "catalog/import/ImportRemovalPlan.h"
#include "catalog/import/ImportSteps.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/MessageDialog.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// The music folder, when it is an absolute folder that is there.
bool MusicFolderUsable(const std::string& source) {
    if (source.empty() || source.front() != '/') return false;
    Ref<FolderItem> folder = FolderItem::TryFromPath(source);
    return folder && folder->IsFolder();
}

}  // namespace

namespace catalog {

bool AskToRemoveImportedAlbums() {
    auto dialog = platform::New<platform::MessageDialog>();
    dialog->SetIcon(platform::MessageDialog::Icons::Caution);
    dialog->SetMessage("Delete imported album's to make room for new ones ?\n");
    dialog->SetExplanation("WARNING, this will delete the files from your computer");
    dialog->ActionButton()->SetCaption("Yes");
    dialog->AlternateActionButton()->SetVisible(true);
    dialog->AlternateActionButton()->SetCaption("No");
    dialog->CancelButton()->SetVisible(false);
    return dialog->ShowModal() == dialog->ActionButton();
}

RemovalResult RunImportRemoval(const platform::XmlDocument& catalog,
                               const RemovalSettings& settings) {
    try {
        // The window's catalog is only read meanwhile: the removal works on its own copy.
        auto copy = platform::New<platform::XmlDocument>();
        copy->LoadXml(catalog.ToString());
        RemovalResult result =
            RemoveImportedAlbums(*copy, settings.importGenre, settings.musicFolderPath,
                                 FolderItem::FromPath(settings.programFolderPath + kCatalogFilePath));
        if (!result.saved) return result;
        result.catalog = copy;
        try {
            result.genres = FirstTrackOfEachGenre(*copy);
        } catch (const std::exception&) {
            // The window's genre list finds out what is wrong.
        }
        return result;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zelvora: removal: %s\n", e.what());
        return {RemovalOutcome::Failed};
    }
}

RemovalResult RemoveImportedAlbums(platform::XmlDocument& doc, const std::string& importGenre,
                                   const std::string& musicFolder,
                                   const Ref<FolderItem>& catalogFile) {
    // A music folder that is not there, or not given as a full path, names no "Imported"
    // of ours: nothing is touched.
    if (!MusicFolderUsable(musicFolder)) return {RemovalOutcome::Failed};
    const std::string catalogFolder = catalogFile->Parent()->Path();
    // What a removal cut off after its save left goes first; while it cannot, nothing more.
    if (FinishInterruptedRemoval(catalogFolder, musicFolder) == RemovalRecovery::Stuck)
        return {RemovalOutcome::Failed};
    Ref<platform::XmlNode> root = doc.DocumentElement();
    if (!root) return {RemovalOutcome::Failed};

    std::vector<Ref<platform::XmlNode>> nodes;
    std::vector<CatalogTrackPlace> places;
    // Sibling by sibling: a child by its index is a walk from the first child.
    for (Ref<platform::XmlNode> node = root->FirstChild(); node; node = node->NextSibling()) {
        if (node->Name() != kTrackElement) continue;
        places.push_back({node->GetAttribute("Genre"), catalog::TrackFilePath(*node)});
        nodes.push_back(node);
    }
    const ImportRemovalPlan plan = PlanImportRemoval(places, importGenre, musicFolder);
    const std::string before = doc.ToString();
    for (size_t i : plan.removedTracks) root->RemoveChild(nodes[i]);
    std::optional<RemovalJournal> journal;
    try {
        journal.emplace(catalogFolder, plan);
        ImportStep(import_step::kRemovalNoted);
        doc.SaveXml(catalogFile);
    } catch (const std::exception& e) {
        // The file still lists the tracks: their files stay, and so do they in memory.
        std::fprintf(stderr, "Zelvora: removal: nothing is deleted (%s)\n", e.what());
        if (journal) journal->Remove();
        doc.LoadXml(before);
        return {RemovalOutcome::Failed};
    }
    ImportStep(import_step::kRemovalSaved);
    const PlannedDeletion deleted = DeletePlanned(plan);
    // A removal that ran to its end keeps no journal, whatever it could not delete (that is
    // told).
    ImportStep(import_step::kRemovalDone);
    journal->Remove();
    RemovalResult result{deleted.ok ? RemovalOutcome::Removed : RemovalOutcome::Failed,
                         deleted.kept};
    result.saved = true;
    return result;
}

std::string RemovalBanner(int kept) {
    if (kept <= 0) return "Finished";
    return "Finished: " + std::to_string(kept) + (kept == 1 ? " file kept" : " files kept");
}

}  // namespace catalog
