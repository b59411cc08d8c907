// The menu editor's PIN button, empty until the PIN lock provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::ChangePinButton2_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                        const platform::PaintAreas&) {}
bool MainWindow::ChangePinButton2_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
