// The settings pages' set-up that the settings loader runs at start, empty until the
// settings pages provide it.
#include "mainwindow/MainWindow.h"

void MainWindow::SetMenuSwitches() {}
void MainWindow::SetMenuButtons() {}
void MainWindow::RefreshMenu1() {}
