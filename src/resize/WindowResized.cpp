// The window's layout for its current size.
#include "mainwindow/MainWindow.h"

void MainWindow::WindowResized() {}
