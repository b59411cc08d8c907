// The menu editor's PIN button: its face, and a press sets the menu-editor PIN ("Pin2").
#include "app/NamedPictures.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "pin/PinLock.h"

void MainWindow::ChangePinButton2_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                        const platform::PaintAreas&) {
    mainwindow::DrawFace(g, Pictures::Pin());
}
bool MainWindow::ChangePinButton2_MouseDown(platform::DesktopUIControl*, int, int) {
    pin::ChangePin(*this, "Pin2");
    return true;
}
