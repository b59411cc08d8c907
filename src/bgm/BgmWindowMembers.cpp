// The window's background-music members, empty until the background music provides them.
#include "mainwindow/MainWindow.h"

void MainWindow::GetBgmList() {}
