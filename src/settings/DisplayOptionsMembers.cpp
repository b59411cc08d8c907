// The handlers of the display options page, its arrows and the menu editor's confirm and
// coin-op switches, empty until the settings pages provide them.
#include "mainwindow/MainWindow.h"

void MainWindow::ShowJukeboxEnableConfirmButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowHomeCoinOpButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowJukeboxCoinOpButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::CloseButtonShutsdown_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowCloseButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowRejectButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowAdsButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowVideoButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::ShowBackImageButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::SelectBackImageButton_Pressed(platform::DesktopButton*) {}
void MainWindow::ShowLogoButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::SelectLogoImageButton_Pressed(platform::DesktopButton*) {}
void MainWindow::Backbtn12_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::Backbtn12_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn13_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::Backbtn13_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
