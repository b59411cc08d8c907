// The window's layout for its current size, empty until the window's resizing provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::WindowResized() {}
