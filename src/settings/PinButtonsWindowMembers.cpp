// The settings menu's PIN buttons and the menu editor's button: their faces, and a press acts
// at once through the PIN lock.
#include "app/NamedPictures.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "pin/PinLock.h"
#include "platform/ui/DesktopCanvas.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

void MainWindow::ChangePinButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Pin800());
}
bool MainWindow::ChangePinButton_MouseDown(DesktopUIControl*, int, int) {
    pin::ChangePin(*this, "Pin");
    return true;
}
void MainWindow::EnablePinButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Enable800());
}
bool MainWindow::EnablePinButton_MouseDown(DesktopUIControl*, int, int) {
    pin::SwitchRequirePin(*this);
    return true;
}
void MainWindow::MenuEditorButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::menu800());
}
bool MainWindow::MenuEditorButton_MouseDown(DesktopUIControl*, int, int) {
    pin::OpenMenuEditor(*this);
    return true;
}
