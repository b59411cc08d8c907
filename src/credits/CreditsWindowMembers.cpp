// The window's key handling, empty until credits and coin-op provide it.
#include "mainwindow/MainWindow.h"

bool MainWindow::Event_KeyDown(const std::string&) { return false; }
