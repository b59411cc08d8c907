// The import page's buttons: choosing, refreshing and clearing the watched drive, and the
// removal of the imported albums.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/MessageContainer.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopListBox.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

// The drive list's rows are drawn the list's own way.
bool MainWindow::DriveListBox_PaintCellBackground(platform::DesktopListBox*, Graphics&, int, int) {
    return false;
}
bool MainWindow::DriveListBox_PaintCellText(platform::DesktopListBox*, Graphics&, int, int, int,
                                            int) {
    return false;
}

void MainWindow::SelectDriveButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::SelectBlue());
}
namespace {
void Banner(MainWindow& w, const std::string& text) {
    w.MessageContainer1()->SetMessage(text);
    w.MessageContainer1()->ShowMessage();
}
}  // namespace

bool MainWindow::SelectDriveButton_MouseDown(DesktopUIControl*, int, int) {
    auto list = DriveListBox();
    if (list->SelectedRowCount() == 0) return true;
    const std::string row = list->SelectedRowValue();
    if (row.empty()) return true;
    platform::Ref<platform::FolderItem> drive = platform::FolderItem::FromPath(row);
    if (!drive->Exists()) return true;
    const std::string path = drive->NativePath();
    if (path.empty()) return true;
    // The drive is in now: it is taken up once it has been out and back.
    UpdateInProgress = true;
    (*PreferencesModule::Preferences())["UpdateDrive"] = path;
    Banner(*this, "Saved, remove drive now");
    return true;
}

void MainWindow::RefreshButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Refresh());
}
bool MainWindow::RefreshButton_MouseDown(DesktopUIControl*, int, int) {
    GetDrives();
    return false;
}

void MainWindow::ClearDriveButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::DeselectRed());
}
bool MainWindow::ClearDriveButton_MouseDown(DesktopUIControl*, int, int) {
    (*PreferencesModule::Preferences())["UpdateDrive"] = std::string();
    Banner(*this, "Drive cleared");
    return false;
}

void MainWindow::DeleteUpdatesButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Garbage());
}
bool MainWindow::DeleteUpdatesButton_MouseDown(DesktopUIControl*, int, int) {
    // While an import (or any long work) runs, a removal would take the run's own fresh
    // copies; the press does nothing. The removal's end shows the banner.
    if (platform::DesktopApplication::LongWorkInProgress()) return false;
    DeleteUpdates();
    return false;
}
