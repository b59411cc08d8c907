// The drive watch: an import starts when the chosen drive comes in after having been out.
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopApplication.h"

void MainWindow::UpdateTimer_Action(platform::Timer*) {
    auto& prefs = PreferencesModule::Preferences();
    if (!prefs) return;  // before start-up has made the store
    // While another long work runs the tick changes nothing, so an insertion seen meanwhile
    // is taken up once that work is over.
    if (platform::DesktopApplication::LongWorkInProgress()) return;
    const std::string path = (*prefs)["UpdateDrive"].StringValue();
    // An empty choice would name the program's folder, which is always there: no drive.
    platform::Ref<platform::FolderItem> drive =
        path.empty() ? nullptr : platform::FolderItem::FromPath(path);
    if (!drive || !drive->Exists()) {
        DriveInserted = false;
        UpdateInProgress = false;
        return;
    }
    DriveInserted = true;
    if (UpdateInProgress) return;
    UpdateInProgress = true;
    UpdateCatalog(drive);
}
