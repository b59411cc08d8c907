// The settings menu's buttons, the interface style page, the card settings page's back button
// and switch and the menu editor's switches: the buttons' faces; what a touch does comes with
// the settings pages.
#include "app/NamedPictures.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

void MainWindow::ScanButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FolderMusic800());
}
bool MainWindow::ScanButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::FullscreenButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FullScreen800());
}
bool MainWindow::FullscreenButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::ImportButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FlashDrive800());
}
bool MainWindow::ImportButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TitleCardsButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::titlecards800());
}
bool MainWindow::TitleCardsButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::ModeButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Display800());
}
bool MainWindow::ModeButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::EnableConfirmButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Confirm800());
}
bool MainWindow::EnableConfirmButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::CoinOpButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::CoinOp800());
}
bool MainWindow::CoinOpButton_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::Backbtn5_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn5_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn6_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn6_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn7_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn7_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::ExitButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::power800());
}
bool MainWindow::ExitButton_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::HomeToggleButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::HomeToggleButton_MouseButtonUp(FlatToggleButton*) {}
void MainWindow::JukeboxToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::JukeboxToggleButton_MouseButtonUp(FlatToggleButton*) {}
void MainWindow::Backbtn9_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn9_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn10_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn10_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::NavToggleButton_ValueChanged(FlatToggleSwitch*) {}

void MainWindow::ShowJukeboxModeButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxTitleCardsButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxImportButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxFullscreenButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxScanButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxBgmButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeBgmButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeScanButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeFullscreenButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeImportButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeTitleCardsButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeModeButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomePinButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxPinButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeEnablePinButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxEnablePinButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeEnableConfirmButton_ValueChanged(FlatToggleSwitch*) {}
