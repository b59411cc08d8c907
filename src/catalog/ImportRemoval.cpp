// Removing the imported albums: the import genre's tracks whose files lie below "Imported"
// leave the catalog, which is stored; then their album folders go, or only their own files
// where a track that stays shares the folder. Links are never followed.
#include "catalog/ImportRemoval.h"

#include <string>
#include <vector>

#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/DriveImportRun.h"
#include "catalog/ImportRemovalDeletion.h"
#include "catalog/ImportRemovalPlan.h"
#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/MessageDialog.h"

using platform::DesktopApplication;
using platform::FolderItem;
using platform::Ref;

namespace {

// Holds the long work while the question is open, so neither a scan nor an import starts
// behind it; inside an import the import's own hold covers it.
class RemovalGuard {
  public:
    RemovalGuard() { DesktopApplication::BeginLongWork(); }
    ~RemovalGuard() { DesktopApplication::EndLongWork(); }
    RemovalGuard(const RemovalGuard&) = delete;
    RemovalGuard& operator=(const RemovalGuard&) = delete;
};

bool Ask() {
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

// The music folder, when it is an absolute folder that is there.
bool MusicFolderUsable(const std::string& source) {
    if (source.empty() || source.front() != '/') return false;
    Ref<FolderItem> folder = FolderItem::TryFromPath(source);
    return folder && folder->IsFolder();
}

}  // namespace

namespace catalog {

RemovalResult AskAndRemoveImportedAlbums(MainWindow& w) {
    // Another long work (a scan, or an import that did not ask) is running: nothing is asked.
    if (DesktopApplication::LongWorkInProgress() && !catalog::ImportRunning())
        return {RemovalOutcome::Declined};
    Ref<MainWindow> keep = w.SelfAs<MainWindow>();
    RemovalGuard guard;
    // A way out of the program that came while the question was open answers it No.
    if (!Ask() || DesktopApplication::CloseOrQuitHeld()) return {RemovalOutcome::Declined};

    try {
        auto& prefs = *PreferencesModule::Preferences();
        const std::string importGenre = prefs["UpdateAlbumName"].StringValue();
        const std::string source = prefs["TrackSource"].StringValue();
        if (!MainWindow::Doc) return {RemovalOutcome::Failed};
        const std::string programFolder = platform::ProgramFolder()->NativePath();
        const RemovalResult result =
            RemoveImportedAlbums(*MainWindow::Doc, importGenre, source,
                                 FolderItem::FromPath(programFolder + kCatalogFilePath));
        // A removal that stopped before its save left the catalog as it was.
        if (result.saved && !w.IsClosed()) w.LoadCatalog();
        return result;
    } catch (const std::exception&) {
        return {RemovalOutcome::Failed};
    }
}

RemovalResult RemoveImportedAlbums(platform::XmlDocument& doc, const std::string& importGenre,
                                   const std::string& musicFolder,
                                   const Ref<FolderItem>& catalogFile) {
    // A music folder that is not there, or not given as a full path, names no "Imported"
    // of ours: nothing is touched.
    if (!MusicFolderUsable(musicFolder)) return {RemovalOutcome::Failed};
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
    try {
        doc.SaveXml(catalogFile);
    } catch (const std::exception&) {
        // The file still lists the tracks: their files stay, and so do they in memory.
        doc.LoadXml(before);
        return {RemovalOutcome::Failed};
    }
    const PlannedDeletion deleted = DeletePlanned(plan);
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

bool MainWindow::DeleteUpdates() {
    return catalog::AskAndRemoveImportedAlbums(*this).outcome != catalog::RemovalOutcome::Declined;
}
