// The settings menu's language button, empty until the language file provides it.
#include "mainwindow/MainWindow.h"

void MainWindow::LanguageButton_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::LanguageButton_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
