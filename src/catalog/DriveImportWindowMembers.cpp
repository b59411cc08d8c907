// The window's drive list, empty until the catalog import provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::GetDrives() {}
