// The import page's drive list: the mount points from the block-device listing.
#include "catalog/ImportRules.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/Shell.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopListBox.h"

void MainWindow::GetDrives() {
    platform::Ref<MainWindow> keep = SelfAs<MainWindow>();  // the wait serves events
    try {
        DriveListBox()->RemoveAllRows();
        auto shell = platform::New<platform::Shell>();
        shell->SetMode(platform::ShellMode::Asynchronous);
        shell->Execute("lsblk -o MOUNTPOINT");
        do {
            shell->Poll();
            platform::DesktopApplication::DoEvents(2);
        } while (shell->IsRunning());
        platform::Ref<platform::DesktopListBox> list = DriveListBox();
        for (const std::string& row : catalog::DriveListRows(shell->ReadAll())) list->AddRow(row);
    } catch (const std::exception&) {
        // The list keeps the rows it has; the page shows no error.
    }
}
