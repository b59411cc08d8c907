// Removing the imported albums: every track of the import genre leaves the catalog, which is
// stored, and each album's folder directly inside "Imported" is deleted, links never followed.
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/DriveImportRun.h"
#include "catalog/FolderRemoval.h"
#include "catalog/ImportRules.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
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

}  // namespace

bool MainWindow::DeleteUpdates() {
    // Another long work (a scan, or an import that did not ask) is running: nothing is asked.
    if (DesktopApplication::LongWorkInProgress() && !catalog::ImportRunning()) return false;
    Ref<MainWindow> keep = SelfAs<MainWindow>();
    RemovalGuard guard;

    auto dialog = platform::New<platform::MessageDialog>();
    dialog->SetIcon(platform::MessageDialog::Icons::Caution);
    dialog->SetMessage("Delete imported album's to make room for new ones ?\n");
    dialog->SetExplanation("WARNING, this will delete the files from your computer");
    dialog->ActionButton()->SetCaption("Yes");
    dialog->AlternateActionButton()->SetVisible(true);
    dialog->AlternateActionButton()->SetCaption("No");
    dialog->CancelButton()->SetVisible(false);
    if (dialog->ShowModal() != dialog->ActionButton()) return false;

    try {
        const std::string importGenre =
            (*PreferencesModule::Preferences())["UpdateAlbumName"].StringValue();
        Ref<platform::XmlNode> root = Doc->DocumentElement();
        if (!root) throw platform::NilObjectException("The catalog has no root element.");
        // The tracks whose Genre equals the import genre exactly, as the query on @Genre finds
        // them, without an XPath expression made from the preference's text.
        std::vector<Ref<platform::XmlNode>> tracks;
        for (int i = 0; i < root->ChildCount(); ++i) {
            Ref<platform::XmlNode> node = root->Child(i);
            if (node->Name() == catalog::kTrackElement &&
                node->GetAttribute("Genre") == importGenre)
                tracks.push_back(node);
        }
        auto albums = platform::New<platform::Dictionary>();
        for (const Ref<platform::XmlNode>& track : tracks) {
            const std::string album = track->GetAttribute("Album");
            if (!albums->HasKey(album)) albums->SetValue(album, 1);
            root->RemoveChild(track);
        }
        const std::string programFolder = platform::ProgramFolder()->NativePath();
        Doc->SaveXml(FolderItem::FromPath(programFolder + catalog::kCatalogFilePath));

        const std::string imported =
            (*PreferencesModule::Preferences())["TrackSource"].StringValue() + "Imported/";
        for (int i = 0; i < albums->KeyCount(); ++i) {
            const std::string name = albums->Key(i).StringValue();
            if (!catalog::IsSingleFolderName(name)) continue;
            catalog::DeleteEntireFolder(FolderItem::FromPath(imported + name), true);
        }
        if (!IsClosed()) LoadCatalog();
    } catch (const std::exception&) {
        // The removal stops at the failing step; the operator still said Yes.
    }
    return true;
}
