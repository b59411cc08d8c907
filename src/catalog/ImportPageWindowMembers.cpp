// The import page's buttons: their faces; what a press does comes with the catalog import.
#include "app/NamedPictures.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

// DrawFace receives only the graphics and the picture, so the face is drawn the same way whichever
// areas need repainting, and no pressed state reaches it.
void MainWindow::SelectDriveButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::SelectBlue());
}
bool MainWindow::SelectDriveButton_MouseDown(DesktopUIControl*, int, int) { return false; }

// The picture is asked for at each paint; this handler keeps no copy of its own.
void MainWindow::RefreshButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Refresh());
}
bool MainWindow::RefreshButton_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::ClearDriveButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::DeselectRed());
}
bool MainWindow::ClearDriveButton_MouseDown(DesktopUIControl*, int, int) { return false; }

// Only draws: the removal runs through MainWindow::DeleteUpdates, which opens a modal question and
// so does not belong in a paint handler.
void MainWindow::DeleteUpdatesButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Garbage());
}
bool MainWindow::DeleteUpdatesButton_MouseDown(DesktopUIControl*, int, int) { return false; }
