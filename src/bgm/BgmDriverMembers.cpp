// The background-music driver's action, empty until background music provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::Gx0nSFauaN_Action(platform::Timer*) {}
