// The drive watch's action, empty until the catalog import provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::UpdateTimer_Action(platform::Timer*) {}
