// The settings pages' and coin-op page's set-up that the settings loader runs at start, empty
// until the settings pages and credits and coin-op provide them.
#include "mainwindow/MainWindow.h"

void MainWindow::SetMenuSwitches() {}
void MainWindow::SetMenuButtons() {}
void MainWindow::RefreshMenu1() {}
void MainWindow::SetPercentLabels() {}
