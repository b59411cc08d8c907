// The window's settings members bound by the first control group, empty until the settings
// pages and the settings loader provide them.
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"

using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

void MainWindow::TrackHeightUpButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TrackHeightUpButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TrackHeightUpButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::TrackHeightDownButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TrackHeightDownButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TrackHeightDownButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::TrackWidthUpButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TrackWidthUpButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TrackWidthUpButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::TrackWidthDownButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TrackWidthDownButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TrackWidthDownButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::TileSpacingUpButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TileSpacingUpButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TileSpacingUpButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::TrackSpacingDownButton_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}
bool MainWindow::TrackSpacingDownButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::TrackSpacingDownButton_MouseUp(DesktopUIControl*, int, int) {}
void MainWindow::trackHeightBar_ValueChenged(FlatValueBar*) {}
void MainWindow::TrackWidthBar_ValueChenged(FlatValueBar*) {}
void MainWindow::TileSpacingBar_ValueChenged(FlatValueBar*) {}
void MainWindow::TileRowsButton_ValueChanged(FlatSelectionButton*) {}
void MainWindow::AutoManToggleButton_ValueChanged(FlatToggleSwitch*) {}
