// The window's popular-list members, empty until the popular list provides them.
#include "mainwindow/MainWindow.h"

void MainWindow::GetPopular() {}
