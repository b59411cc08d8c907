// Removing the imported albums: the import genre's tracks whose files lie below "Imported"
// leave the catalog, which is stored; then their album folders go, or only their own files
// where a track that stays shares the folder. Links are never followed.
#include "catalog/ImportRemoval.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/DriveImportRun.h"
#include "catalog/FolderRemoval.h"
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

// True when every planned file and folder is gone.
bool DeleteAsPlanned(const catalog::ImportRemovalPlan& plan) {
    bool ok = true;
    for (const std::string& folder : plan.wholeFolders) {
        if (catalog::DeleteEntireFolder(FolderItem::FromPath(folder), true) != 0) {
            std::fprintf(stderr, "Zelvora: removal: %s could not be deleted whole\n",
                         folder.c_str());
            ok = false;
        }
    }
    for (const std::string& file : plan.singleFiles) {
        // The entry itself: a link goes as a link.
        auto item = platform::New<FolderItem>(file, true);
        // A folder on the way that is a link leads out of "Imported": nothing there is ours.
        if (Ref<FolderItem> parent = item->Parent(); parent && parent->IsLink()) continue;
        item->Delete();
        if (item->LastErrorCode() != 0 && item->LastErrorCode() != ENOENT) {
            std::fprintf(stderr, "Zelvora: removal: %s could not be deleted\n", file.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

namespace catalog {

RemovalOutcome AskAndRemoveImportedAlbums(MainWindow& w) {
    // Another long work (a scan, or an import that did not ask) is running: nothing is asked.
    if (DesktopApplication::LongWorkInProgress() && !catalog::ImportRunning())
        return RemovalOutcome::Declined;
    Ref<MainWindow> keep = w.SelfAs<MainWindow>();
    RemovalGuard guard;
    if (!Ask()) return RemovalOutcome::Declined;

    try {
        auto& prefs = *PreferencesModule::Preferences();
        const std::string importGenre = prefs["UpdateAlbumName"].StringValue();
        const std::string source = prefs["TrackSource"].StringValue();
        // A music folder that is not there, or not given as a full path, names no "Imported"
        // of ours: nothing is touched.
        if (!MusicFolderUsable(source) || !MainWindow::Doc) return RemovalOutcome::Failed;
        Ref<platform::XmlNode> root = MainWindow::Doc->DocumentElement();
        if (!root) return RemovalOutcome::Failed;

        std::vector<Ref<platform::XmlNode>> nodes;
        std::vector<CatalogTrackPlace> places;
        for (int i = 0; i < root->ChildCount(); ++i) {
            Ref<platform::XmlNode> node = root->Child(i);
            if (node->Name() != kTrackElement) continue;
            nodes.push_back(node);
            places.push_back({node->GetAttribute("Genre"), catalog::TrackFilePath(*node)});
        }
        const ImportRemovalPlan plan = PlanImportRemoval(places, importGenre, source);
        const std::string before = MainWindow::Doc->ToString();
        for (size_t i : plan.removedTracks) root->RemoveChild(nodes[i]);
        const std::string programFolder = platform::ProgramFolder()->NativePath();
        try {
            MainWindow::Doc->SaveXml(FolderItem::FromPath(programFolder + kCatalogFilePath));
        } catch (const std::exception&) {
            // The file still lists the tracks: their files stay, and so do they in memory.
            MainWindow::Doc->LoadXml(before);
            return RemovalOutcome::Failed;
        }
        const bool deleted = DeleteAsPlanned(plan);
        if (!w.IsClosed()) w.LoadCatalog();
        return deleted ? RemovalOutcome::Removed : RemovalOutcome::Failed;
    } catch (const std::exception&) {
        return RemovalOutcome::Failed;
    }
}

}  // namespace catalog

bool MainWindow::DeleteUpdates() {
    return catalog::AskAndRemoveImportedAlbums(*this) != catalog::RemovalOutcome::Declined;
}
