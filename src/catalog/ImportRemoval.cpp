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

// Every folder from "Imported" down to path's own folder is a real folder: a link on the way
// leads out of "Imported", and nothing there is ours. A part that is not there is no link.
bool ThroughRealFolders(const std::string& imported, const std::string& path) {
    std::string at = imported;
    size_t from = imported.size();
    for (;;) {
        auto part = platform::New<FolderItem>(at, true);
        if (part->IsLink()) return false;
        const size_t slash = path.find('/', from + 1);
        if (slash == std::string::npos) return true;
        at = path.substr(0, slash);
        from = slash;
    }
}

struct Deletion {
    bool ok = true;  // every planned file and folder is gone, but for those kept
    int kept = 0;    // refused, as they lie beyond a link
};

Deletion DeleteAsPlanned(const catalog::ImportRemovalPlan& plan) {
    const std::string& imported = plan.importedFolder;
    Deletion d;
    auto refuse = [&](const std::string& path) {
        std::fprintf(stderr, "Zelvora: removal: %s lies beyond a link; kept\n", path.c_str());
        ++d.kept;
    };
    for (const std::string& folder : plan.wholeFolders) {
        // The folder itself may be a link (removed as the link); "Imported" may not.
        if (!ThroughRealFolders(imported, folder)) {
            refuse(folder);
            continue;
        }
        if (catalog::DeleteEntireFolder(FolderItem::FromPath(folder), true) != 0) {
            std::fprintf(stderr, "Zelvora: removal: %s could not be deleted whole\n",
                         folder.c_str());
            d.ok = false;
        }
    }
    for (const std::string& file : plan.singleFiles) {
        if (!ThroughRealFolders(imported, file)) {
            refuse(file);
            continue;
        }
        // The entry itself: a link goes as a link.
        auto item = platform::New<FolderItem>(file, true);
        item->Delete();
        if (item->LastErrorCode() != 0 && item->LastErrorCode() != ENOENT) {
            std::fprintf(stderr, "Zelvora: removal: %s could not be deleted\n", file.c_str());
            d.ok = false;
        }
    }
    return d;
}

}  // namespace

namespace catalog {

RemovalResult AskAndRemoveImportedAlbums(MainWindow& w) {
    // Another long work (a scan, or an import that did not ask) is running: nothing is asked.
    if (DesktopApplication::LongWorkInProgress() && !catalog::ImportRunning())
        return {RemovalOutcome::Declined};
    Ref<MainWindow> keep = w.SelfAs<MainWindow>();
    RemovalGuard guard;
    if (!Ask()) return {RemovalOutcome::Declined};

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
    const Deletion deleted = DeleteAsPlanned(plan);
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
